#pragma once

#include "core/prelude.h"

namespace game {

/// The busy indicator. While it shows, nothing else takes a touch.
class Loading : public Layer {
public:
    static constexpr int kTag = 222222;

    Loading();

    /// Shows it on the running scene, unless it is there already.
    static void startLoading();
    static void stopLoading();
};

}  // namespace game
