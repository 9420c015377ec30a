/*
 * Shows a picture at a widget's size through face_, a plain sprite or, in Slice mode, a nine-slice
 * that is rebuilt for each picture. The setters choose the face, and draw gives it scale, tint and
 * position anew each time. Plates are painted pixel by pixel into a small image whose texture is
 * shared by views with equal plates.
 */
#include "engine/ui/image_view.h"

#include <algorithm>
#include <map>

#include "engine/gfx/pictures.h"

namespace engine::ui {
namespace {

constexpr float kRimWidth = 1.5f;

// The margin of 3 keeps the curve and the softened rim out of the stretched middle. A radius of 8
// gives a corner of 11 and a side of 24.
int cornerOf(const Plate& plate) {
    return plate.radius + 3;
}

/// The four corners of a plate, with two pixels between them to stretch.
Image paintPlate(const Plate& plate) {
    const int side = 2 * cornerOf(plate) + 2;
    Image image{side, side};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // How far a pixel's centre lies beyond the straight part of a side: with radius 8,
            // column 0 gives 11.5 - 4 = 7.5 and column 8 gives -0.5.
            const auto pastStraight = [&](int at) {
                return std::abs(at + 0.5f - side / 2.f) - (side / 2.f - plate.radius);
            };
            const Vec2 past{pastStraight(x), pastStraight(y)};
            // Distance inside the outline. Only in a corner, where both are positive, is it
            // measured from the circle's centre.
            const float depth = plate.radius - (past.x > 0 && past.y > 0 ? past.length() : std::max(past.x, past.y));
            const float covered = std::clamp(depth + 0.5f, 0.f, 1.f);
            const float rim = (covered - std::clamp(depth - kRimWidth + 0.5f, 0.f, 1.f)) * plate.rimOpacity / 255;
            const float fill = (covered - rim) * plate.fillOpacity / 255;
            // Colours are weighted by coverage like the alpha, so the pixels are premultiplied.
            const auto mix = [&](int ofFill, int ofRim) {
                return static_cast<std::uint8_t>(ofFill * fill + ofRim * rim);
            };
            image.pixels.insert(image.pixels.end(), {mix(plate.fill.r, plate.rim.r), mix(plate.fill.g, plate.rim.g),
                                                     mix(plate.fill.b, plate.rim.b), mix(255, 255)});
        }
    }
    return image;
}

Picture platePicture(const Plate& plate) {
    // Weak, so a texture is freed with its last user and painted again when next wanted.
    static std::map<decltype(plate.key()), std::weak_ptr<Texture>> shared;
    const Size size{2 * cornerOf(plate) + 2, 2 * cornerOf(plate) + 2};
    auto texture = shared[plate.key()].lock();
    if (!texture)
        shared[plate.key()] = texture = std::make_shared<Texture>(size, [plate] { return paintPlate(plate); });
    return {texture, {{}, size}};
}

}  // namespace

ImageView::ImageView(std::string_view picture) : face_(make<Sprite>()) {
    setPicture(picture);
}

void ImageView::setPicture(std::string_view picture) {
    if (scaling_.mode == Scaling::Mode::Slice) {
        const std::string name(picture);  // It may be the old face's own.
        sliceFace(pictures::get(name), scaling_.corner);
        face_->setPicture(name);
    } else {
        face_->setPicture(picture);
    }
    if (scaling_.mode == Scaling::Mode::Natural && face_->hasPicture()) setSize(face_->size());
}

void ImageView::scaleTo(Size size, Scaling scaling) {
    const std::string picture = pictureName();
    // Mode and size come before setPicture, which branches on the one and slices to the other.
    scaling_ = scaling;
    face_ = make<Sprite>();
    setSize(size);
    setPicture(picture);
}

void ImageView::setPlate(const Plate& plate) {
    scaling_ = {Scaling::Mode::Slice};
    sliceFace(platePicture(plate), static_cast<float>(cornerOf(plate)));
}

void ImageView::sliceFace(const Picture& picture, float corner) {
    std::optional<Rect> middle;
    if (corner > 0) {
        const Size whole = picture.size();
        // At least 2 points stay to stretch: a corner of 20 on a width of 24 becomes 11.
        const Vec2 kept{std::min(corner, whole.width / 2 - 1), std::min(corner, whole.height / 2 - 1)};
        middle = Rect{kept, {whole.width - 2 * kept.x, whole.height - 2 * kept.y}};
    }
    face_ = make<NineSlice>("", size(), middle);
    face_->setPicture(picture);
}

void ImageView::draw(Canvas& canvas, const Affine& transform, float alpha) {
    if (!face_->hasPicture()) return;
    const Size natural = face_->picture().size();
    Vec2 scale{width() / natural.width, height() / natural.height};
    if (scaling_.mode == Scaling::Mode::Fit) scale.x = scale.y = std::min(scale.x, scale.y);
    if (scaling_.mode == Scaling::Mode::Slice) {
        face_->setSize(size());
        scale = {1, 1};
    }
    face_->setScale({flipped_ ? -scale.x : scale.x, scale.y});
    face_->setPosition(size().center());
    face_->setColor(tint());
    face_->visit(canvas, transform, alpha);
}

}  // namespace engine::ui
