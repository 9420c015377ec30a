#include "app/launch.h"

#include <cstdlib>
#include <future>
#include <optional>

#include "app/app_delegate.h"
#include "app/start_failure.h"
#include "core/bridge.h"
#include "engine/services/audio.h"
#include "engine/services/settings.h"
#include "engine/window.h"

namespace game {

namespace fs = std::filesystem;

namespace {

/// The folder itself, or the nearest folder above it, where the path meets something that is there but is no folder.
std::optional<files::Path> fileInTheWay(const files::Path& folder) {
    std::error_code error;
    for (files::Path part = folder; part.has_relative_path(); part = part.parent_path()) {
        if (fs::exists(part, error) && !fs::is_directory(part, error)) return part;
    }
    return std::nullopt;
}

/// No disk space nor permission helps here, so the player is told what stands in the way.
StartFailure notAFolder(const files::Path& folder, const files::Path& file) {
    const bool itself = file == folder;
    const std::runtime_error error(
        fmt::format("cannot use the data folder {}: {} is a file, not a folder (see --data-dir)", folder.string(),
                    itself ? "it" : file.string()));
    return {error,
            fmt::format("无法在数据目录 {} 中保存游戏数据：{}是一个文件，不是目录。\n请移走这个文件，或用 --data-dir "
                        "指定另一个目录。",
                        folder.string(), itself ? "它" : file.string() + " "),
            EXIT_FAILURE};
}

}  // namespace

files::Path defaultDataFolder() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return files::Path(value ? value : "");
    };
    const files::Path data = variable("XDG_DATA_HOME");
    return (data.is_absolute() ? data : variable("HOME") / ".local/share") / "gamehall";
}

void useDataFolder(const files::Path& folder) {
    if (const auto file = fileInTheWay(folder)) throw notAFolder(folder, *file);
    std::error_code error;
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    const files::Path probe = folder / "writable";
    if (!files::writeAtomically(probe, "yes")) {
        throw std::runtime_error(fmt::format(
            "cannot write to the data folder {}: it is full or not writable (see --data-dir)", folder.string()));
    }
    fs::remove(probe, error);
    files::setWritablePath(fs::canonical(folder));
}

void runGame(Size windowSize, const Callback<>& beforeLaunch, const Callback<>& afterEnd) {
    srand48(std::random_device()());
    // Opening the window takes the graphics driver a while, and what needs none is read meanwhile.
    auto readingAhead = std::async(std::launch::async, &AppDelegate::readAhead);
    Window window(kWindowTitle, windowSize);
    readingAhead.get();
    audio().openDevice();
    beforeLaunch();
    AppDelegate application;
    window.run(application);
    // What the player leaves behind is kept first, so that whatever ends the game after it loses nothing.
    cancleVoiceRecognition();
    settings().flush();
    afterEnd();
    audio().closeDevice();
}

}  // namespace game
