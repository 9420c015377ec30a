#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <future>

#include "app/app_delegate.h"
#include "app/launch.h"
#include "core/deployment.h"
#include "engine/window.h"
#include "host/desktop/desktop_host.h"
#include "host/desktop/process_settings.h"
#include "net/md5.h"
#include "practice_server.h"

namespace {

using namespace game;

constexpr int kBadUsage = 2;

Deployment deploymentOf(const server::PracticeServer& practice) {
    const server::ClientSettings settings = practice.clientSettings();
    return {.apiUrl = settings.apiUrl,
            .imageUrl = settings.imageUrl,
            .voiceUrl = settings.voiceUrl,
            .signKey = settings.signKey,
            .scrambleByte = settings.scrambleByte,
            // A new database has a new key, and must not be offered an account that only the old one knew.
            .stableName = "practice-" + MD5::MD5Str(settings.signKey)};
}

/// `practiceOptions` holds what the command line set for the built-in practice server.
void play(const std::optional<files::Path>& configFile, const files::Path& dataFolder,
          server::Options practiceOptions) {
    if (configFile) setDeployment(loadDeployment(*configFile));
    useDataFolder(dataFolder);

    std::optional<server::PracticeServer> practice;
    auto serverStarted = std::async(std::launch::async, [&] {
        if (configFile) return;
        practiceOptions.dataDir = files::writablePath() / "practice";
        practiceOptions.resourceDir = files::resourceRoot();
        practiceOptions.onStorageFault = files::reportWriteFailure;
        practice.emplace(std::move(practiceOptions));
    });

    std::optional<DesktopHost> host;
    const auto launch = [&] {
        serverStarted.get();
        if (practice) setDeployment(deploymentOf(*practice));
        host.emplace();
    };
    // Once the settings are saved and the practice server has closed its database, nothing is left to keep: the
    // process ends there, and waits for no thread, driver or device to wind down.
    const auto quit = [&] {
        practice.reset();
        std::fflush(nullptr);
        std::_Exit(EXIT_SUCCESS);
    };
    runGame(kDesignSize, launch, quit);
}

/// Whoever started the game from a desktop's menu sees no error stream: the sentence goes to a message window too.
int fail(const std::exception& error, int status) {
    fmt::print(stderr, "gamehall: {}\n", error.what());
    engine::Window::showMessage(kWindowTitle, error.what());
    return status;
}

}  // namespace

int main(int argc, char** argv) try {
    useDesktopProcessSettings();
    std::optional<files::Path> configFile;
    files::Path dataFolder = defaultDataFolder();
    server::Options practice;

    CLI::App app("Game Hall: cards and casino tables, played for virtual gold.", "gamehall");
    app.set_version_flag("--version", GAMEHALL_VERSION);
    app.add_option("--config", configFile, "An operator's servers (default: the built-in practice server)")
        ->type_name("FILE");
    app.add_option("--data-dir", dataFolder, "Where settings and caches are kept (default: the XDG data folder)")
        ->type_name("DIR");
    app.add_option("--offer-update", practice.updateOffer,
                   "Let the built-in practice server announce a newer version that may or must be installed")
        ->transform(CLI::CheckedTransformer(server::kUpdateOfferNames))
        ->type_name("optional|forced|install")
        ->excludes("--config");
    app.add_option("--out-of-service", practice.outage,
                   "Let the built-in practice server say at the update check or at sign-in that it is closed")
        ->transform(CLI::CheckedTransformer(server::kOutageNames))
        ->type_name("update-check|sign-in")
        ->excludes("--config");
    app.add_option("--ban-account", practice.bannedAccounts,
                   "Let the built-in practice server answer every sign-in to this account as banned")
        ->type_name("NAME")
        ->allow_extra_args(false)
        ->excludes("--config");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? EXIT_SUCCESS : kBadUsage;
    }

    play(configFile, dataFolder, std::move(practice));
    return EXIT_SUCCESS;
} catch (const DeploymentError& error) {
    return fail(error, kBadUsage);
} catch (const std::exception& error) {
    return fail(error, EXIT_FAILURE);
}
