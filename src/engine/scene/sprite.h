#pragma once

#include "engine/gfx/canvas.h"
#include "engine/scene/node.h"

namespace engine {

/// Shows a picture, anchored at its centre. Without one (or with a missing one) it is a holder that draws nothing.
class Sprite : public Node {
public:
    /// By a frame's name, a resource file's name or an absolute path; see `pictures::get`.
    explicit Sprite(std::string_view picture = {});
    explicit Sprite(Picture picture);

    /// Also takes the picture's size.
    void setPicture(std::string_view picture);
    void setPicture(Picture picture);

    bool hasPicture() const { return static_cast<bool>(picture_); }
    const Picture& picture() const { return picture_; }
    const std::string& pictureName() const { return pictureName_; }

    /// Scales the sprite so that its picture has exactly that size.
    void stretchTo(Size size);
    void setFlipX(bool flipped) { paint_.flipX = flipped; }
    void setAdditive(bool additive) { paint_.additive = additive; }
    void setShader(const Shader* shader) { paint_.shader = shader; }

protected:
    void draw(Canvas& canvas, const Affine& transform, float alpha) override;
    Paint paint(float alpha) const;
    /// Runs when the picture has changed.
    virtual void fitPicture() { Node::setSize(picture_.size()); }

private:
    // What drawing reads first.
    Picture picture_;
    Paint paint_;
    std::string pictureName_;
};

/// A picture stretched to the node's size with its corners kept as they are.
class NineSlice : public Sprite {
public:
    /// `middle` is the part that stretches, in pixels from the picture's top left; by default its middle third.
    NineSlice(std::string_view picture, Size size, std::optional<Rect> middle = {});

protected:
    void draw(Canvas& canvas, const Affine& transform, float alpha) override;
    /// It keeps its size whatever its picture.
    void fitPicture() override {}

private:
    std::optional<Rect> middle_;
};

/// Shows a share of a picture: a bar that grows from one edge, or a sector that sweeps from twelve o'clock.
class Progress : public Sprite {
public:
    enum class Fill { Rightwards, Leftwards, Upwards, Downwards, Clockwise, Anticlockwise };

    Progress(std::string_view picture, Fill fill, float percent = 0);

    float percent() const { return percent_; }
    /// Clamped to 0..100.
    void setPercent(float percent);

protected:
    void draw(Canvas& canvas, const Affine& transform, float alpha) override;

private:
    Fill fill_;
    float percent_ = 0;
};

}  // namespace engine
