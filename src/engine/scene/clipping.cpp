/*
 * Draws a node's subtree through a clip on the canvas, a rectangle or a mask, by passing the base
 * class's drawing as a callback.
 */
#include "engine/scene/clipping.h"

#include "engine/gfx/canvas.h"

namespace engine {

ScissorNode::ScissorNode(Size size) {
    Node::setSize(size);
}

void ScissorNode::drawSubtree(Canvas& canvas, const Affine& transform, float alpha) {
    canvas.clipped(transform.apply(Rect{{}, size()}), [&] { Node::drawSubtree(canvas, transform, alpha); });
}

StencilNode::StencilNode(Own<Node> stencil, float alphaThreshold)
    : stencil_(std::move(stencil)), alphaThreshold_(alphaThreshold) {}

void StencilNode::drawSubtree(Canvas& canvas, const Affine& transform, float alpha) {
    // The stencil is drawn at full alpha, so fading the node does not move the mask's edge.
    canvas.masked([&] { stencil_->visit(canvas, transform, 1); }, alphaThreshold_,
                  [&] { Node::drawSubtree(canvas, transform, alpha); });
}

}  // namespace engine
