/*
 * Draws a picture whole, in nine parts or as a share, with each class overriding `draw` and taking
 * its colour and alpha from `paint`. A new picture goes through `fitPicture`, which decides
 * whether the node's size follows it.
 */
#include "engine/scene/sprite.h"

#include <algorithm>

#include "engine/gfx/pictures.h"

namespace engine {
namespace {

/// Where a length is cut in three, with the two ends kept unless they do not fit.
std::array<float, 4> cuts(float length, float start, float end) {
    // Length 30 with ends of 10 gives 0, 10, 20, 30. Length 12 shrinks both ends by 0.6 and gives
    // 0, 6, 6, 12, with nothing left in the middle.
    const float shrink = start + end > length ? length / (start + end) : 1;
    return {0, start * shrink, length - end * shrink, length};
}

/// Where a clock hand at this many turns meets the edge of the unit square.
Vec2 handTip(float turns) {
    // Zero turns point up and positive ones go clockwise. Dividing by the larger component
    // stretches the hand to the edge: an eighth of a turn ends in the top right corner.
    const Vec2 direction{std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi)};
    return anchor::kCenter + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
}

}  // namespace

Sprite::Sprite(std::string_view picture) : Sprite(pictures::get(picture)) {
    pictureName_ = picture;
}

Sprite::Sprite(Picture picture) {
    setAnchor(anchor::kCenter);
    picture_ = std::move(picture);
    Node::setSize(picture_.size());
}

void Sprite::setPicture(std::string_view picture) {
    std::string name{picture};  // It may be a view of our own.
    setPicture(pictures::get(name));
    // Comes last, as the other overload clears the name.
    pictureName_ = std::move(name);
}

void Sprite::setPicture(Picture picture) {
    picture_ = std::move(picture);
    pictureName_.clear();
    fitPicture();
}

void Sprite::stretchTo(Size size) {
    // Replaces the scale and leaves the size: a width of 50 stretched to 100 gives a scale of 2.
    // An empty size has nothing to divide by.
    if (!this->size().empty()) setScale({size.width / width(), size.height / height()});
}

Paint Sprite::paint(float alpha) const {
    Paint result = paint_;
    result.color = color();
    result.alpha = alpha;
    return result;
}

void Sprite::draw(Canvas& canvas, const Affine& transform, float alpha) {
    canvas.draw(picture_, Rect{{}, size()}, transform, paint(alpha));
}

NineSlice::NineSlice(std::string_view picture, Size size, std::optional<Rect> middle)
    : Sprite(picture), middle_(middle) {
    Node::setSize(size);
}

void NineSlice::draw(Canvas& canvas, const Affine& transform, float alpha) {
    const Size whole = picture().size();
    // For a picture of 30 by 30 the default middle starts at 10, 10 and measures 10 by 10.
    const Rect middle = middle_.value_or(Rect{whole.center() * 2 / 3, whole * (1.f / 3)});
    const float rightEnd = whole.width - middle.right();
    const float bottomEnd = whole.height - middle.top();

    const auto fromX = cuts(whole.width, middle.x, rightEnd);
    const auto fromY = cuts(whole.height, middle.y, bottomEnd);
    const auto toX = cuts(width(), middle.x, rightEnd);
    const auto toY = cuts(height(), middle.y, bottomEnd);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const Rect from{fromX[col], fromY[row], fromX[col + 1] - fromX[col], fromY[row + 1] - fromY[row]};
            // Picture rows count down from the top, but the node's y counts up. With a height of
            // 100 and a top end of 10, row 0 lands at y 90.
            const Rect to{toX[col], height() - toY[row + 1], toX[col + 1] - toX[col], toY[row + 1] - toY[row]};
            // Parts vanish when the ends use up the whole length.
            if (!to.size().empty()) canvas.draw(picture().part(from), to, transform, paint(alpha));
        }
    }
}

Progress::Progress(std::string_view picture, Fill fill, float percent) : Sprite(picture), fill_(fill) {
    setPercent(percent);
}

void Progress::setPercent(float percent) {
    // Written as a comparison so that NaN also becomes 0.
    percent_ = percent > 0 ? std::min(percent, 100.f) : 0;
}

void Progress::draw(Canvas& canvas, const Affine& transform, float alpha) {
    const Affine unitSquare = transform * Affine{.a = width(), .d = height()};
    const auto drawBar = [&](float left, float bottom, float right, float top) {
        canvas.draw(picture(), {{{left, bottom}, {right, bottom}, {right, top}, {left, top}}}, unitSquare,
                    paint(alpha));
    };
    // A quarter at a time: from the centre to an edge's middle, its corner, and the next edge's middle.
    const auto drawSector = [&](float turns, float direction) {
        // A share of 0.375 takes two rounds. The second has tips at 2/8, 3/8 and 4/8, the last cut
        // back to 3/8, so its second half is flat. A share of 0 draws nothing.
        for (int quarter = 0; static_cast<float>(quarter) < turns * 4; ++quarter) {
            const auto tip = [&](int eighth) {
                return handTip(direction * std::min(turns, static_cast<float>(2 * quarter + eighth) / 8));
            };
            canvas.draw(picture(), {anchor::kCenter, tip(0), tip(1), tip(2)}, unitSquare, paint(alpha));
        }
    };

    const float share = percent_ / 100;
    switch (fill_) {
        case Fill::Rightwards: return drawBar(0, 0, share, 1);
        case Fill::Leftwards: return drawBar(1 - share, 0, 1, 1);
        case Fill::Upwards: return drawBar(0, 0, 1, share);
        case Fill::Downwards: return drawBar(0, 1 - share, 1, 1);
        case Fill::Clockwise: return drawSector(share, 1);
        case Fill::Anticlockwise: return drawSector(share, -1);
    }
}

}  // namespace engine
