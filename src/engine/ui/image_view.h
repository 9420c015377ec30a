#pragma once

#include "engine/ui/widget.h"

namespace engine::ui {

/// How a picture is brought to its widget's size.
struct Scaling {
    enum class Mode { Natural, Stretch, Fit, Slice };

    Mode mode = Mode::Natural;  ///< Natural: the widget takes the picture's size instead.
    float corner = 0;           ///< For Slice, the points kept at each edge; 0 keeps a third.
};

/// A rounded rectangle that needs no picture file.
struct Plate {
    Color fill;
    int fillOpacity = 0;
    Color rim;
    int rimOpacity = 0;
    int radius = 0;

    auto key() const {
        return std::tuple(fill.r, fill.g, fill.b, fillOpacity, rim.r, rim.g, rim.b, rimOpacity, radius);
    }
};

/// A widget that shows a picture behind its children.
class ImageView : public Widget {
public:
    explicit ImageView(std::string_view picture = {});

    void setPicture(std::string_view picture);
    const std::string& pictureName() const { return face_->pictureName(); }
    /// Fixes the widget's size, whatever pictures it shows from now on.
    void scaleTo(Size size, Scaling scaling);
    /// Shows a plate of the widget's size in place of a picture.
    void setPlate(const Plate& plate);
    void setFlipX(bool flipped) { flipped_ = flipped; }

protected:
    void draw(Canvas& canvas, const Affine& transform, float alpha) override;
    /// The colour that the picture is multiplied by.
    virtual Color tint() const { return color(); }

private:
    void sliceFace(const Picture& picture, float corner);

    Own<Sprite> face_;
    Scaling scaling_;
    bool flipped_ = false;
};

}  // namespace engine::ui
