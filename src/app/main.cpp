#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <future>

#include "app/app_delegate.h"
#include "app/launch.h"
#include "app/start_failure.h"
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
    if (configFile) {
        setDeployment(startStep([&] { return loadDeployment(*configFile); },
                                fmt::format("设置文件 {} 有误，游戏无法启动。", configFile->string()), kBadUsage));
    }
    startStep([&] { useDataFolder(dataFolder); },
              fmt::format("无法在数据目录 {} 中保存游戏数据：磁盘已满或没有写入权限。\n"
                          "请清理磁盘空间，或用 --data-dir 指定另一个目录。",
                          dataFolder.string()));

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
        startStep([&] { serverStarted.get(); },
                  fmt::format("内置的练习服务器无法启动：它在 {} 中的数据已损坏或无法读取。",
                              (files::writablePath() / "practice").string()));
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
    engine::Window::showMessage(kWindowTitle, forPlayer, "确定");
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
