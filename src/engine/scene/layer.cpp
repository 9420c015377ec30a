/*
 * Gives a layer the design size at the time it is built, which a later setDesignSize does not
 * change, and fills colour layers with their colour.
 */
#include "engine/scene/layer.h"

#include "engine/gfx/canvas.h"
#include "engine/scene/director.h"

namespace engine {

Layer::Layer() {
    Node::setSize(screenSize());
    pivotAtCenter();
}

ColorLayer::ColorLayer(Color color, int opacity, std::optional<Size> size) {
    Node::setColor(color);
    Node::setOpacity(opacity);
    if (size) Node::setSize(*size);
}

void ColorLayer::draw(Canvas& canvas, const Affine& transform, float alpha) {
    canvas.fill({{}, size()}, transform, {color(), alpha});
}

}  // namespace engine
