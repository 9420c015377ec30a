#include "app/launch.h"

#include <cstdlib>
#include <future>

#include "app/app_delegate.h"
#include "core/bridge.h"
#include "engine/services/audio.h"
#include "engine/services/settings.h"
#include "engine/window.h"

namespace game {

namespace fs = std::filesystem;

files::Path defaultDataFolder() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return files::Path(value ? value : "");
    };
    const files::Path data = variable("XDG_DATA_HOME");
    return (data.is_absolute() ? data : variable("HOME") / ".local/share") / "gamehall";
}

void useDataFolder(const files::Path& folder) {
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
