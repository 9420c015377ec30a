#pragma once

#include "engine/scene/node.h"

namespace engine {

/// A holder of the screen's size. It is placed by its lower left corner and scales about its centre, until it is
/// given an anchor.
class Layer : public Node {
public:
    Layer();
};

/// A rectangle of one colour, over the whole screen unless it is given a size.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color, int opacity = 255, std::optional<Size> size = {});

protected:
    void draw(Canvas& canvas, const Affine& transform, float alpha) override;
};

/// The root of what the director shows.
class Scene : public Layer {};

}  // namespace engine
