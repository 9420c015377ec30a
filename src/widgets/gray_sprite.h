#pragma once

#include "core/prelude.h"

namespace game {

/// A picture in shades of grey, whatever its tint and opacity.
class GraySprite : public Sprite {
public:
    explicit GraySprite(std::string_view picture);

    /// Null when the picture cannot be loaded.
    static Own<GraySprite> create(std::string_view picture);
};

}  // namespace game
