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

    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;
};

}  // namespace game
