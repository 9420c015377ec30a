#pragma once

#include "core/prelude.h"

namespace game {

/// Shows its children only inside its own rectangle, which starts at its position.
class ClipLayer : public ScissorNode {
public:
    using ScissorNode::ScissorNode;
};

}  // namespace game
