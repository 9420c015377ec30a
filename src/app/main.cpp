#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <future>

#include "app/app_delegate.h"
#include "app/launch.h"
#include "app/start_failure.h"
#include "base/database.h"
#include "core/deployment.h"
#include "engine/window.h"
#include "host/desktop/desktop_host.h"
#include "host/desktop/message_window.h"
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

/// Nothing can be written in the folder.
std::string unwritable(std::string_view what, const files::Path& folder) {
    return fmt::format(
        "{} {} 中保存游戏数据：磁盘已满或没有写入权限。\n请清理磁盘空间，或用 --data-dir 指定另一个目录。", what,
        folder.string());
}

/// What the player is told of a practice server that did not start, by what stopped it.
StartFailure practiceFailure(const std::exception& error, const files::Path& dataFolder) {
    using Cause = server::DatabaseError::Cause;
    const auto* database = dynamic_cast<const server::DatabaseError*>(&error);
    const files::Path folder = files::writablePath() / "practice";
    switch (database ? database->cause : Cause::Other) {
        case Cause::Storage: return {error, unwritable("内置的练习服务器无法在", folder), EXIT_FAILURE};
        case Cause::Held:
            return {error,
                    fmt::format("游戏已经在数据目录 {} 中运行。\n请先关闭正在运行的游戏，或用 --data-dir "
                                "指定另一个目录。",
                                dataFolder.string()),
                    EXIT_FAILURE};
        case Cause::Damaged:
            return {error, fmt::format("内置的练习服务器无法启动：它在 {} 中的数据已损坏或无法读取。", folder.string()),
                    EXIT_FAILURE};
        case Cause::Other: break;
    }
    return {error, "内置的练习服务器无法启动。", EXIT_FAILURE};
}

/// `practiceOptions` holds what the command line set for the built-in practice server.
void play(const std::optional<files::Path>& configFile, const files::Path& dataFolder,
          server::Options practiceOptions) {
    if (configFile) {
        try {
            setDeployment(loadDeployment(*configFile));
        } catch (const DeploymentError& error) {
            throw StartFailure(error, error.forPlayer + "，游戏无法启动。", kBadUsage);
        }
    }
    startStep([&] { useDataFolder(dataFolder); }, unwritable("无法在数据目录", dataFolder));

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
        try {
            serverStarted.get();
        } catch (const std::exception& error) {
            throw practiceFailure(error, dataFolder);
        }
        if (practice) setDeployment(deploymentOf(*practice));
        host.emplace();
    };
    // Once the settings are saved and the practice server has let go of its database, nothing is left to keep: the
    // process ends there, and waits for no thread, driver or device to wind down.
    const auto quit = [&] {
        if (practice) practice->closeForExit();
        std::fflush(nullptr);
        std::_Exit(EXIT_SUCCESS);
    };
    try {
        runGame(kDesignSize, launch, quit);
    } catch (const engine::NoDisplay& error) {
        throw StartFailure(error, "无法打开游戏窗口：没有可用的显示器，或显示器不支持 OpenGL ES 2.0。", EXIT_FAILURE);
    }
}

/// Whoever started the game from a desktop's menu sees no error stream: the player's sentence goes to a message
/// window too, while the log keeps the English one.
int fail(const std::exception& error, const std::string& forPlayer, int status) {
    fmt::print(stderr, "gamehall: {}\n", error.what());
    showMessageWindow(kWindowTitle, forPlayer, "确定");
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
} catch (const StartFailure& failure) {
    return fail(failure, failure.forPlayer, failure.status);
} catch (const std::exception& error) {
    return fail(error, "游戏出错，已经停止。", EXIT_FAILURE);
}
