#pragma once

#include "core/prelude.h"

namespace game {

constexpr Size kDesignSize{1280, 720};

/// The game as the engine sees it: its launch, and its going to the background and coming back.
/// The deployment settings, the writable folder and the host are in place before the launch.
class AppDelegate : public Application {
public:
    AppDelegate();
    ~AppDelegate() override;

    /// Reads the shared sheets' frame lists and starts to decode the first scene's picture. It needs no window, so
    /// it can run on another thread while one opens; the launch does it if it has not been done.
    static void readAhead();

    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;
};

}  // namespace game
