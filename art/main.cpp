/*
 * Turns the command line into resource files, contact sheets or both. main parses the options;
 * generate then describes every area, writes the chosen ones, the hand-written files and the fonts
 * in that order, and updates the manifest at the end. An error on the way ends the run with a
 * failure code and leaves in place what was already written.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <set>

#include "generator/fonts.h"
#include "generator/hand_written.h"
#include "generator/writer.h"

namespace {

namespace fs = std::filesystem;

struct Options {
    // In this struct an empty list or path means that the option was not given.
    std::vector<std::string> areas;
    std::vector<fs::path> fontTexts;
    fs::path out, handWritten, contact, manifest;
};

art::Catalogs describeAreas() {
    art::Catalogs catalogs;
    for (const art::Area& area : art::Area::all()) area.describe(catalogs[area.name]);
    art::checkNames(catalogs);
    return catalogs;
}

/// Lists what this run wrote, and deletes what the last one wrote that nothing makes any more.
void updateManifest(const Options& options, const std::vector<std::string>& written, std::set<std::string> current) {
    // `current` arrives with the names of every area, so making a single area spares the files of
    // the others. Hand-written files and fonts count only if this run wrote them.
    current.insert(written.begin(), written.end());
    std::ifstream previous(options.manifest);
    for (std::string name; std::getline(previous, name);) {
        // The old list must be read before it is overwritten below; a missing one reads as empty.
        // A run that wrote nothing leaves a blank line, and joining an empty name to `out` would
        // give the folder itself.
        if (!name.empty() && !current.contains(name)) fs::remove(options.out / name);
    }
    art::writeFile(options.manifest, fmt::format("{}\n", fmt::join(written, "\n")));
}

void generate(Options options) {
    const art::Catalogs catalogs = describeAreas();
    const bool everyArea = options.areas.empty() && options.handWritten.empty() && options.fontTexts.empty();
    std::set<std::string> generated;
    for (const auto& [area, catalog] : catalogs) {
        // Gathers names from all areas, even if only some are made, for the clash check and the
        // manifest.
        for (const std::string& name : catalog.files()) generated.insert(name);
        if (everyArea) options.areas.push_back(area);
    }

    std::vector<std::string> written;
    for (const std::string& area : options.areas) {
        if (!catalogs.contains(area)) throw std::runtime_error("no area is called " + area);
        const art::Catalog& catalog = catalogs.at(area);
        if (!options.contact.empty()) art::writeContactSheet(catalog, options.contact / ("art-" + area + ".png"));
        // With contact sheets alone there is no folder to write resources into.
        if (options.out.empty()) continue;
        art::writeCatalog(catalog, options.out);
        std::ranges::copy(catalog.files(), std::back_inserter(written));
    }
    if (!options.handWritten.empty()) {
        for (const auto& [name, content] : art::readHandWritten(options.handWritten)) {
            if (generated.contains(name)) throw std::runtime_error(name + ": is both generated and hand-written");
            art::writeFile(options.out / name, content);
            written.push_back(name);
        }
    }
    if (!options.fontTexts.empty()) {
        std::ranges::copy(art::writeFonts(options.fontTexts, options.out), std::back_inserter(written));
    }
    // Comes last, so that a failure above deletes nothing and keeps the old list.
    if (!options.manifest.empty()) updateManifest(options, written, generated);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Draws Game Hall's pictures and synthesises its sounds.");
    app.add_option("areas", options.areas, "The areas to make; all of them if no input is named");
    // At least one of the two outputs must be given, and the options marked with `needs` work only
    // with --out.
    auto* target = app.add_option_group("Output")->require_option();
    auto* out = target->add_option("--out", options.out, "Write the resources into this folder");
    target->add_option("--contact", options.contact, "Write a contact sheet for each area into this folder");
    app.add_option("--hand-written", options.handWritten, "Copy this folder's files and merge its texts")->needs(out);
    app.add_option("--fonts", options.fontTexts, "Cut the fonts down to the characters of the texts in these folders")
        ->needs(out);
    app.add_option("--manifest", options.manifest, "Keep the list of written files here; delete stale ones")
        ->needs(out);
    // Returns from main by itself on a bad option or a request for help.
    CLI11_PARSE(app, argc, argv);

    try {
        generate(options);
    } catch (const std::exception& error) {
        std::istringstream lines(error.what());
        // A message may span several lines, and each gets its own prefix.
        for (std::string line; std::getline(lines, line);) fmt::print(stderr, "error: {}\n", line);
        return EXIT_FAILURE;
    }
}
