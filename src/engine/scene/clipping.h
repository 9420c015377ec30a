#pragma once

#include "engine/scene/node.h"

namespace engine {

/// Confines its children to its own upright rectangle. Anchored at its lower left.
class ScissorNode : public Node {
public:
    explicit ScissorNode(Size size);

protected:
    void drawSubtree(Canvas& canvas, const Affine& transform, float alpha) override;
};

/// Confines its children to where the stencil, placed like one of them, has more alpha than the threshold.
class StencilNode : public Node {
public:
    explicit StencilNode(Own<Node> stencil, float alphaThreshold = 0.5f);

    Node& stencil() const { return *stencil_; }

protected:
    void drawSubtree(Canvas& canvas, const Affine& transform, float alpha) override;

private:
    Own<Node> stencil_;
    float alphaThreshold_;
};

}  // namespace engine
