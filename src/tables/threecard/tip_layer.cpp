/*
 * Puts short-lived pictures over the table and clears them away again. The ready marks are built
 * once and merely shown or hidden, while hints, hand types and bubbles end in an action that
 * removes them. The all-in glow and the countdown have no fixed end, so handles keep hold of them
 * for replacement or removal. Places are looked up by screen position, not by seat id.
 */
#include "tables/threecard/tip_layer.h"

#include "core/model.h"
#include "core/utils.h"
#include "tables/kit/effects.h"

namespace game::threecard {
namespace {

// Position 0 stays empty because showHint returns before it would be read.
constexpr Places kHints{{{}, {1046, 289}, {1046, 550}, {239, 550}, {239, 289}}};
// Indexed by the value of Hint, so both must keep the same order: Hint::Compare is 4 and picks
// "cmp".
constexpr std::array kHintWords{"raise", "call", "fold", "see", "cmp", "allin"};

// TipLayer::kBoxZ is one higher, which keeps an opened box in front of these pictures.
constexpr int kCardTypeZ = 100000;
constexpr int kAllInZ = 1000000;
constexpr int kCountdownZ = 10000000;
constexpr float kShowdownSeconds = 3.5f;

Action goAfterShowdown() {
    return act::sequence(act::delay(kShowdownSeconds), act::removeSelf());
}

}  // namespace

TipLayer::TipLayer(const TipLook& look) : look_(look) {
    for (int position = 0; position < kSeats; ++position) {
        ready_[position] =
            add<Sprite>({.at = look.ready[position], .scale = look.readyScale, .visible = false}, "room_tip_ready.png");
    }
}

void TipLayer::hideAllReady() {
    for (Sprite* mark : ready_) mark->setVisible(false);
}

int TipLayer::readyCount() const {
    int count = 0;
    for (int position = 0; position < kSeats; ++position) count += isReady(position) ? 1 : 0;
    return count;
}

void TipLayer::showHint(int position, Hint hint) {
    if (position == kOwnPosition) return;
    // Hint::Call at position 3 gives "room-tip-call-left.png".
    const std::string picture = fmt::format("room-tip-{}-{}.png", kHintWords[static_cast<int>(hint)],
                                            isOnTheRight(position) ? "right" : "left");
    add<Sprite>({.at = kHints[position]}, picture)
        ->run(
            act::sequence(act::parallel(act::easeIn(act::fadeOut(1), 3), act::moveBy(1, {0, 50})), act::removeSelf()));
}

void TipLayer::showFace(int position, int faceId) {
    effects::showFace(*this, look_.faces[position], faceId);
}

void TipLayer::showHallAllInAn(bool on) {
    // Removed even when switching on, so that a repeated call does not stack two glows.
    if (allIn_) allIn_->remove();
    if (!on) return;
    allIn_ = add<Sprite>({.at = screenCenter(), .z = kAllInZ, .scale = 2, .name = "allInGlow"});
    allIn_->run(act::forever(Utils::getAnimate("TX_quanya_%02d.png", 1, 10, 0.1f)));
}

void TipLayer::showAddMoney(int amount, int position) {
    XOLModel::showSomeAdd(GainKind::Gold, amount, portraitAt(position) + Vec2{0, 20});
}

void TipLayer::showzhongjiangNumber(int position, int amount) {
    XOLModel::showSomeAdd(GainKind::TurnCard, amount, portraitAt(position));
}

void TipLayer::showWinPlayerCardType(int cardType, int position, bool won) {
    add<Sprite>({.at = look_.cardTypes[position], .z = kCardTypeZ}, fmt::format("card_type_pt{}.png", cardType))
        ->run(goAfterShowdown());
    if (won) popIn(Utils::fillIn(look_.winTypePictures, {std::to_string(cardType)}), portraitAt(position));
}

void TipLayer::popIn(const std::string& picture, Vec2 at) {
    const auto step = [](float seconds, float scale) { return act::easeIn(act::scaleTo(seconds, scale), 0.2f); };
    auto* sprite = add<Sprite>({.at = at, .z = kCardTypeZ, .scale = 0}, picture);
    // Both actions start together: the spring takes 0.5 of the 3.5 seconds, so this picture leaves
    // along with the card type beside it.
    sprite->run(act::sequence(step(0.2f, 1.1f), step(0.1f, 0.9f), step(0.1f, 1.05f), step(0.1f, 1)));
    sprite->run(goAfterShowdown());
}

Sprite* TipLayer::startCountdown(int seconds, Vec2 at, const char* panel, const char* digits, float digitsInset) {
    stopCountdown();
    countdown_ = add<Sprite>({.at = at, .z = kCountdownZ}, panel);
    auto* label = countdown_->add<AtlasLabel>({.at = {countdown_->width() - digitsInset, countdown_->height() / 2},
                                               .anchor = anchor::kCenter,
                                               .name = "countdown"},
                                              std::to_string(seconds), digits, Size{48, 64}, '0');
    // The timer belongs to the panel and ends with it. From 3 the label goes to 2, then 1, and the
    // third tick removes the panel, so 0 is not displayed.
    countdown_->every(1, "countTime", [this, label, left = seconds]() mutable {
        left > 1 ? label->setText(std::to_string(--left)) : stopCountdown();
    });
    return countdown_;
}

void TipLayer::stopCountdown() {
    if (countdown_) countdown_->remove();
}

void TipLayer::lingerAndGo(Node& bubble) {
    bubble.setFadesChildren(true);
    bubble.run(act::sequence(act::delay(2), act::fadeTo(0.3f, 100), act::removeSelf()));
}

}  // namespace game::threecard
