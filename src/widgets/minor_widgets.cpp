/*
 * Small controls that share little but their touch handling. Those that read Level do so once,
 * when they are built or, for the text field, when it enters the scene, so the depth must be set
 * before that. Taps are reported through a stored callback after the widget has updated its own
 * state.
 */
#include "widgets/minor_widgets.h"

#include <algorithm>
#include <utility>

#include "core/sound.h"
#include "widgets/level.h"

namespace game {
namespace {

constexpr float kCursorFadeSeconds = 0.25f;

/// How far a touch may wander and still be a tap.
constexpr float kTapSlack = 20;

constexpr Color kPressedTint{100, 100, 100};

constexpr float kCountSeconds = 0.07f;
constexpr std::uint64_t kCountSteps = 15;

/// Unsigned, so that no two amounts are too far apart.
std::uint64_t apart(std::int64_t a, std::int64_t b) {
    // The subtraction is done unsigned because the signed one can overflow: from the lowest to the
    // highest 64-bit number is 2^64 - 1.
    const auto ua = static_cast<std::uint64_t>(a);
    const auto ub = static_cast<std::uint64_t>(b);
    return a > b ? ua - ub : ub - ua;
}

}  // namespace

// --- RadioButton

RadioButton::RadioButton(const Faces& faces, Size size) : faces_(faces), button_(add<MyButton>({}, size)) {
    setAnchor(anchor::kCenter);
    button_->setItem(faces_);
    button_->setSelector({this, &RadioButton::toggle});
    setSize(button_->size());
    button_->setPosition(this->size().center());
}

// Changes the face without calling onToggled_, so code can set the state without hearing its own
// change. The ticked look borrows the disabled face while the button stays enabled.
void RadioButton::setStatus(bool ticked) {
    ticked_ = ticked;
    button_->setItem({ticked ? faces_.whenDisabled() : faces_.normal, faces_.whenPressed()});
}

void RadioButton::toggle() {
    setStatus(!ticked_);
    onToggled_(ticked_);
}

// --- CursorTextField

CursorTextField::CursorTextField(Size size, const TextStyle& style) : TextField(size, style) {
    setOpensOnStillTap(true);
    setCaretFade(kCursorFadeSeconds);
}

void CursorTextField::onEnter() {
    // At depth 200 this is -230, ahead of the -201 of the controls.
    listenForTouches(Level::inputPriority());
}

// --- MyTableView

MyTableView::MyTableView(Size size, Size cell, ui::Axis axis) : ScrollView(size, axis), cell_(cell) {
    listenForTouches(Level::controlPriority());
}

void MyTableView::reloadData(int count, const std::function<void(Node&, int)>& fillCell) {
    clear();
    for (int index = 0; index < count; ++index) {
        auto* cell = content()->add<Node>({.tag = index});
        // Sized before it is filled, so that fillCell can lay things out by the cell's size. The
        // tag set above is the index that a tap reports.
        cell->setSize(cell_);
        fillCell(*cell, index);
    }
    arrange();
}

void MyTableView::handleTouch(ui::TouchPhase phase, const Touch& touch) {
    ScrollView::handleTouch(phase, touch);
    if (phase == ui::TouchPhase::Began) {
        const auto cells = content()->children();
        const auto hit = std::ranges::find_if(cells, [&](const Node* cell) { return cell->covers(touch.start); });
        pressedCell_ = hit == cells.end() ? nullptr : *hit;
        return;
    }
    // The pressed cell is forgotten on each later phase and put back only by a move that is still
    // close to the start. A finger that strays 21 along one axis has lost its tap, even if it
    // comes back. It is also cleared before the callback runs.
    Node* cell = std::exchange(pressedCell_, nullptr);
    const Vec2 moved = touch.position - touch.start;
    const bool still = std::abs(moved.x) <= kTapSlack && std::abs(moved.y) <= kTapSlack;
    if (phase == ui::TouchPhase::Moved) {
        if (still) pressedCell_ = cell;
    } else if (phase == ui::TouchPhase::Ended && cell && still) {
        onCellTouched_(cell->tag());
    }
}

// --- TRButton

TRButton::TRButton(std::string_view picture) : Sprite(picture) {
    listenForTouches(Level::controlPriority());
}

bool TRButton::onTouchBegan(const Touch& touch) {
    if (!isShown() || !covers(touch.position)) return false;
    pressedAt_ = touch.position;
    setColor(kPressedTint);
    return true;
}

void TRButton::onTouchMoved(const Touch& touch) {
    setColor(covers(touch.position) ? kPressedTint : kWhite);
}

void TRButton::onTouchEnded(const Touch& touch) {
    setColor(kWhite);
    // Only the end point counts, so a finger may stray and return. The distance is a straight
    // line, unlike the table's: 15 across and 15 up is about 21.2 and no tap, while a table cell
    // would accept it. A button hidden during the press stays silent.
    if (!isShown() || !covers(touch.position) || (touch.position - pressedAt_).length() > kTapSlack) return;
    sound().playGameEffect(GameEffectId::Click);
    onTap_(tag());
}

void TRButton::onTouchCancelled(const Touch&) {
    setColor(kWhite);
}

// --- EXDynamicLabel

EXDynamicLabel::EXDynamicLabel(std::int64_t number, const TextStyle& style) : Label({}, style) {
    setNumber(number);
}

void EXDynamicLabel::setNumber(std::int64_t number) {
    // A count still running would overwrite the new number at its next step.
    cancel(&EXDynamicLabel::countOn);
    target_ = number;
    show(number);
}

void EXDynamicLabel::countTo(std::int64_t target) {
    target_ = target;
    const std::uint64_t gap = apart(target_, number_);
    // Counting from 0 to 1000 takes strides of 66: fifteen reach 990, and the sixteenth step lands
    // on 1000. A gap of 7 divides to 0, so the stride is raised to 1 or the count would stand
    // still. The gap starts from the number now shown, so a new target in mid-count carries on
    // from there.
    stride_ = std::max<std::uint64_t>(gap / kCountSteps, 1);
    // The target may be the number now shown while a count towards another is under way; that one
    // has to stop.
    if (gap == 0) return cancel(&EXDynamicLabel::countOn);
    every(kCountSeconds, &EXDynamicLabel::countOn);
}

void EXDynamicLabel::countOn() {
    // The last step goes straight to the target, so the count cannot overshoot and swing back.
    if (apart(target_, number_) <= stride_) {
        cancel(&EXDynamicLabel::countOn);
        return show(target_);
    }
    // Fits, because the stride is at most a fifteenth of the unsigned range.
    const auto stride = static_cast<std::int64_t>(stride_);
    show(target_ > number_ ? number_ + stride : number_ - stride);
}

void EXDynamicLabel::show(std::int64_t number) {
    number_ = number;
    setText(std::to_string(number));
}

// --- NoTouchLayer

NoTouchLayer::NoTouchLayer() : Widget(screenSize()) {
    setAnchor(anchor::kBottomLeft);
    listenForTouches(kTouchPriority);
}

bool NoTouchLayer::onTouchBegan(const Touch& touch) {
    // The base class still handles the touch, but its answer is ignored: a touch that gets here is
    // claimed even if the widget would refuse it.
    Widget::onTouchBegan(touch);
    return true;
}

// --- MyColorLabel

MyColorLabel::MyColorLabel(const std::vector<ColorText>& parts, const TextStyle& style) : style_(style) {
    setAnchor(anchor::kCenter);
    setParts(parts);
}

void MyColorLabel::setParts(const std::vector<ColorText>& parts) {
    removeChildren();
    std::vector<Label*> labels;
    Size total;
    for (const auto& [text, color] : parts) {
        TextStyle style = style_;
        style.color = color;
        Label* label = labels.emplace_back(add<Label>({.anchor = anchor::kLeft}, text, style));
        total.width += label->width();
        total.height = std::max(total.height, label->height());
    }
    setSize(total);
    // A second pass, since the tallest label must be known before any can be centred. Labels of 30
    // by 20 and 50 by 28 give a size of 80 by 28 and stand at x = 0 and x = 30, both at y = 14. No
    // parts give an empty size.
    float x = 0;
    for (Label* label : labels) {
        label->setPosition({x, total.height / 2});
        x += label->width();
    }
}

}  // namespace game
