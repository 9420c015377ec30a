/*
 * Turns catalogues into files. writeCatalog() draws all pictures in one round of parallel jobs and
 * packs, encodes and writes them in a second; writeContactSheet() draws them too, but lays them
 * out on a single labelled page. Drawn images are keyed by name, so names must be unique within a
 * catalogue, which checkNames() verifies along with clashes between areas.
 */
#include "generator/writer.h"

#include <fmt/format.h>

#include <atomic>
#include <thread>

#include "generator/formats.h"
#include "generator/packing.h"
#include "kit/shapes.h"

namespace art {
namespace {

constexpr int kWorkers = 4;  // The build also runs several areas at once.

struct Job {
    std::string name;
    std::function<void()> run;
};

/// Runs every job, then reports all that failed at once.
void runAll(const std::vector<Job>& jobs) {
    // One place per job, made in advance, lets the threads record failures without a lock.
    std::vector<std::string> failures(jobs.size());
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // The counter hands out each index once. A worker stops at the first index past the end:
        // with 5 jobs and 4 workers the counter finishes at 9.
        for (size_t i; (i = next++) < jobs.size();) {
            try {
                jobs[i].run();
            } catch (const std::exception& error) {
                // Jobs may throw only what derives from std::exception; anything else would leave
                // the thread's function and end the program.
                failures[i] = fmt::format("{}: {}", jobs[i].name, error.what());
            }
        }
    };
    std::vector<std::jthread> workers;
    for (int i = 0; i < kWorkers; ++i) workers.emplace_back(work);
    // Destroying a jthread joins it, so all jobs are finished before the failures are read.
    workers.clear();

    // Jobs that succeeded left an empty string; the rest stay in job order.
    std::erase(failures, "");
    if (!failures.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(failures, "\n")));
}

std::vector<Picture> allPictures(const Catalog& catalog) {
    std::vector<Picture> pictures = catalog.pictures();
    for (const Sheet& sheet : catalog.sheets()) {
        std::ranges::copy(sheet.frames.pictures(), std::back_inserter(pictures));
    }
    return pictures;
}

/// Draws every picture, by name.
std::map<std::string, Image> drawAll(const std::vector<Picture>& pictures) {
    std::map<std::string, Image> images;
    std::vector<Job> jobs;
    for (const Picture& picture : pictures) {
        // The map entry is created here, on the calling thread. Workers then fill only their own
        // image, and a std::map never moves its entries as it grows.
        jobs.push_back({picture.name, [&picture, &image = images[picture.name]] {
                            image = {picture.size, picture.brush};
                        }});
    }
    runAll(jobs);
    return images;
}

void writeSheet(const Sheet& sheet, const std::map<std::string, Image>& images, const std::filesystem::path& folder) {
    const std::vector<Picture>& frames = sheet.frames.pictures();
    std::vector<Size> sizes;
    for (const Picture& frame : frames) sizes.push_back(frame.size);
    const Packing packing = packSheet(sizes);

    const Image texture(packing.size);
    Dictionary list;
    for (size_t i = 0; i < frames.size(); ++i) {
        const Slot slot = packing.slots[i];
        placeFrame(texture, images.at(frames[i].name), slot);
        // Position and size without the padding: an 84 by 84 frame in the first slot reads "1 1 84
        // 84".
        list[frames[i].name] = fmt::format("{} {} {} {}", slot.x, slot.y, sizes[i].w, sizes[i].h);
    }
    const std::string png = encodePng(texture);
    const std::string plist = encodePropertyList(list);
    // The sheet is encoded once and the same bytes go out under its own name and each copy's.
    std::vector<std::string> names = sheet.copies;
    names.insert(names.begin(), sheet.name);
    for (const std::string& name : names) {
        writeFile(folder / (name + ".png"), png);
        writeFile(folder / (name + ".plist"), plist);
    }
}

}  // namespace

void checkNames(const Catalogs& catalogs) {
    std::map<std::string, std::string> owners;
    std::vector<std::string> clashes;
    for (const auto& [area, catalog] : catalogs) {
        std::vector<std::string> names = catalog.files();
        for (const Sheet& sheet : catalog.sheets()) {
            for (const Picture& frame : sheet.frames.pictures()) names.push_back(frame.name);
        }
        for (const std::string& name : names) {
            // On a clash emplace() keeps the first entry, so the message names the first owner. A
            // repeat within one area is a clash too.
            const auto [owner, fresh] = owners.emplace(name, area);
            if (!fresh) clashes.push_back(fmt::format("{}: made by {} and again by {}", name, owner->second, area));
        }
    }
    if (!clashes.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(clashes, "\n")));
}

void writeCatalog(const Catalog& catalog, const std::filesystem::path& folder) {
    const auto images = drawAll(allPictures(catalog));
    std::vector<Job> jobs;
    // The jobs capture by reference and run after these loops end, so the lists must live in the
    // catalogue and not be temporaries.
    for (const Sheet& sheet : catalog.sheets())
        jobs.push_back({sheet.name, [&] { writeSheet(sheet, images, folder); }});
    for (const Picture& loose : catalog.pictures()) {
        jobs.push_back({loose.name, [&] { writeFile(folder / loose.name, encodePng(images.at(loose.name))); }});
    }
    for (const SoundFile& sound : catalog.sounds()) {
        jobs.push_back({sound.name, [&] { writeFile(folder / sound.name, encodeMp3(sound.clip.render())); }});
    }
    // Written at once on this thread: a failure here throws before any job has started.
    for (const TextFile& file : catalog.textFiles()) writeFile(folder / file.name, file.content);
    runAll(jobs);
}

void writeContactSheet(const Catalog& catalog, const std::filesystem::path& file) {
    constexpr int kWidth = 1900;
    constexpr int kLabelHeight = 14;
    constexpr int kNarrowestCell = 84;
    constexpr double kLargestSide = 360;

    const std::vector<Picture> pictures = allPictures(catalog);
    if (pictures.empty()) return;
    const auto images = drawAll(pictures);
    std::vector<Size> cells;
    std::vector<Brush> exhibits;
    for (const auto& [name, size, brush] : pictures) {
        // Shrinks but never enlarges: 720 by 360 becomes 360 by 180. The lower bound of 1 below
        // keeps very thin pictures from vanishing.
        const double scale = std::min(1.0, kLargestSide / std::max(size.w, size.h));
        const int w = std::max(1.0, size.w * scale);
        const int h = std::max(1.0, size.h * scale);
        const Brush label = text(std::filesystem::path(name).stem(), {.size = 11, .bold = false, .condense = true});
        // Narrow pictures get a wider cell to leave room for the label beneath.
        cells.push_back({std::max(w, kNarrowestCell), h + kLabelHeight});
        exhibits.push_back(images.at(name).brush().sized(w, h).top(h) + label.bottom(kLabelHeight));
    }

    // Uses pack() directly, so the page may grow higher than the texture limit of packSheet().
    const Packing packing = pack(cells, kWidth, 4);
    const Image page(packing.size, fill(0x33303A));
    for (size_t i = 0; i < cells.size(); ++i) {
        // Slots count y down from the top while brushes count it upwards, hence the minus sign.
        page.paint(exhibits[i].left(cells[i].w).top(cells[i].h).moved(packing.slots[i].x, -packing.slots[i].y));
    }
    writeFile(file, encodePng(page));
}

}  // namespace art
