/*
 * Builds the betting row from one table that ties each action code to its pictures and to the
 * Buttons flag that enables it. A press goes straight to the callback given at construction, and
 * the game answers through enable, hideBetBtn and showCallAll. The call-all button is kept apart
 * from the row, and the quick-chat strip comes and goes independently of both.
 */
#include "tables/threecard/action_bar.h"

#include "core/model.h"
#include "tables/threecard/protocol.h"

namespace game::threecard {
namespace {

struct Slot {
    int code;
    const char* word;
    // The flag of Buttons that this button follows; enable reads it through the pointer, so a new
    // button needs no code there.
    bool Buttons::*live;
};

// The order here is the order on screen, from left to right.
constexpr Slot kRow[] = {
    {ActionCode::Compare, "compare", &Buttons::compare},
    {ActionCode::Fold, "fold", &Buttons::fold},
    {ActionCode::See, "see", &Buttons::see},
    {ActionCode::Raise, "raise", &Buttons::raise},
    {ActionCode::AllIn, "allin", &Buttons::allIn},
    {ActionCode::Call, "call", &Buttons::call},
};

constexpr Size kButton{172, 68};
constexpr Size kCallAll{162, 68};
constexpr float kStep = 184;
constexpr float kRowY = 5;
constexpr int kStripZ = 10;

}  // namespace

ActionBar::ActionBar(int roomType, const BarLook& look, Callback<int> onAction)
    : roomType_(roomType), onAction_(std::move(onAction)) {
    Vec2 at{look.left, kRowY};
    for (const auto& [code, word, live] : kRow) {
        // Skipping before the step closes the gap, while a missing fold or all-in still takes its
        // step. With `left` at 100, raise stands at 652, or at 468 without see.
        if (code == ActionCode::See && !look.hasSee) continue;
        if (look.hasFoldAndAllIn || (code != ActionCode::Fold && code != ActionCode::AllIn)) {
            const auto face = [&](int number) { return fmt::format("room-{}{:02}.png", word, number); };
            buttons_.push_back({addAction(code, {.at = at, .anchor = anchor::kBottomLeft, .name = word},
                                          {face(1), face(2), face(3)}, kButton),
                                live});
        }
        at.x += kStep;
    }
    // `at` is now one step past the row, at left + 1104 when all six places are taken.
    callAll_ =
        addAction(ActionCode::CallAll, {.at = at, .anchor = anchor::kBottomLeft, .name = "callAll"}, {}, kCallAll);
    showCallAll(false);
    enable({});
}

MyButton* ActionBar::addAction(int code, const Place& where, const Faces& faces, Size size, ButtonSound sound) {
    return addButton(
        *this, where, faces, size, [this, code] { onAction_(code); }, sound);
}

void ActionBar::enable(const Buttons& buttons) {
    enabled_ = buttons;
    for (const auto& [button, live] : buttons_) button->setEnabled(enabled_.*live);
}

void ActionBar::hideBetBtn(bool hidden) {
    // Only showing is refused to a spectator, whose mySeat is -1; hiding still works.
    if (!hidden && model().mySeat == -1) return;
    for (const BetButton& each : buttons_) each.button->setVisible(!hidden);
    // Call-all is not in `buttons_`, so it has to be hidden by name, and enable does not touch it.
    callAll_->setVisible(!hidden);
}

void ActionBar::showCallAll(bool on) {
    callAll_->setItemBySprite(on ? "room-callall02.png" : "room-callall01.png");
}

void ActionBar::setChatType(ChatType type) {
    // The old strip goes first, since `strip_` can hold only one and the other could no longer be
    // removed.
    hideChatShow();
    strip_ = add<QuickChatStrip>({.at = {width() / 2, 0}, .anchor = anchor::kBottom, .z = kStripZ}, roomType_, type);
}

void ActionBar::hideChatShow() {
    if (strip_) strip_->remove();
}

}  // namespace game::threecard
