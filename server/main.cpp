#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <csignal>
#include <fstream>

#include "practice_server.h"

namespace {

namespace fs = std::filesystem;

constexpr int kBadUsage = 2;

/// The conversion alone would take a number past 64 bits as the largest, and a negative one as a large one.
std::string wholeNumberOf64Bits(const std::string& text) {
    std::uint64_t number = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), number);
    return fault == std::errc{} && end == text.data() + text.size() ? "" : "must be a whole number from 0 to 2^64-1";
}

void writeClientConfig(const fs::path& file, const server::ClientSettings& settings) {
    std::ofstream out(file);
    if (!out) throw std::runtime_error(file.string() + ": cannot be written");
    // It holds the signing key.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    out << settings.configFileText();
    if (!out.flush()) throw std::runtime_error(file.string() + ": cannot be written");
}

void serveUntilStopped(const server::Options& options, const fs::path& configFile) {
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const server::PracticeServer practice(options);
    if (!configFile.empty()) writeClientConfig(configFile, practice.clientSettings());
    fmt::print("Serving {} until interrupted.\n", practice.clientSettings().apiUrl);
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
}

/// Beside the program, as it is built; or where `cmake --install` puts them, from the program's own folder.
fs::path resourceFolder() {
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path installed = program.parent_path() / "share" / "gamehall" / "resources";
    return !fs::is_directory(program / "resources") && fs::is_directory(installed) ? installed : program / "resources";
}

}  // namespace

int main(int argc, char** argv) try {
    server::Options options{.resourceDir = resourceFolder()};
    fs::path configFile;

    CLI::App app("Game Hall's practice server. It listens on loopback only.", "gamehall-server");
    app.set_version_flag("--version", GAMEHALL_VERSION);
    app.add_option("--data-dir", options.dataDir, "Where accounts and balances are kept")->type_name("DIR")->required();
    app.add_option("--seed", options.seed, "Seed for cards, dice and bots")->type_name("N")->check(wholeNumberOf64Bits);
    app.add_option("--write-config", configFile, "Write a file for gamehall --config")->type_name("FILE");
    app.add_option("--offer-update", options.updateOffer, "Announce a newer version that may or must be installed")
        ->transform(CLI::CheckedTransformer(server::kUpdateOfferNames))
        ->type_name("optional|forced|install");
    app.add_option("--out-of-service", options.outage,
                   "Tell clients at their update check or sign-in that it is closed")
        ->transform(CLI::CheckedTransformer(server::kOutageNames))
        ->type_name("update-check|sign-in");
    app.add_option("--ban-account", options.bannedAccounts, "Answer every sign-in to this account as banned")
        ->type_name("NAME")
        ->allow_extra_args(false);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? EXIT_SUCCESS : kBadUsage;
    }

    serveUntilStopped(options, configFile);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "gamehall-server: {}\n", error.what());
    return EXIT_FAILURE;
}
