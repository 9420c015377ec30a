#pragma once

#include "engine/engine.h"

namespace game::banker {

/// The clock in the top left corner, told again every half a minute.
class RoomMillion2InfoLayer : public Layer {
public:
    RoomMillion2InfoLayer();
};

}  // namespace game::banker
