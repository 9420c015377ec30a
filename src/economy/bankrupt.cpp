/*
 * Builds a strip that slides in from beyond the right edge, shows the amount and price of a gold
 * pack from the model, and leaves by itself. Both buttons report to one handler that tells them
 * apart by tag: either press dismisses the strip, and the buy button sends a payment request
 * first. The price is read once on opening, so that label and payment agree.
 */
#include "economy/bankrupt.h"

#include "core/model.h"
#include "widgets/widgets.h"

namespace game {
namespace {

constexpr int kCloseButton = 1;
constexpr int kBuyButton = 2;
constexpr float kLifeSeconds = 5;
constexpr float kSlideSeconds = 0.3f;
constexpr float kBottom = 100;
constexpr float kTextX = 65;
constexpr TextStyle kOfferStyle{.size = 32, .color = ink::kAmount, .bold = true};

}  // namespace

Bankrupt::Bankrupt() : Popup({.depth = 50, .dim = 0}), price_(model().bankruptOfferPrice) {
    pictures::addSheet("newRes/bankrupt/bankrupt");
    const Vec2 shown{screenSize().width, kBottom};
    // One screen width to the right of the resting place, so a strip no wider than the screen is
    // out of sight.
    const Vec2 hidden{2 * screenSize().width, kBottom};
    Sprite* strip = addPanel("single_product_tips_bg.png", {.at = hidden, .anchor = anchor::kBottomRight});

    const float top = strip->height();
    const auto left = [](float x, float y) { return Place{.at = {x, y}, .anchor = anchor::kLeft}; };
    addButton(*strip, left(8, top / 2 + 3), {"single_product_tips_close.png"}, {45, 128},
              {this, &Bankrupt::buttonPressed})
        ->setTag(kCloseButton);
    // Without faces this button is a bare touch area over the strip's pictures and texts.
    addButton(*strip, left(52, top / 2 + 3), {}, {240, 142}, {this, &Bankrupt::buttonPressed})->setTag(kBuyButton);
    strip->add<Sprite>(left(kTextX, top - 26), "single_product_title_3.png");
    // Integer division keeps whole 万: 35000 gives 3万.
    strip->add<Label>(left(kTextX, top - 68), fmt::format("{}万", model().bankruptOfferGold / 10'000), kOfferStyle);
    strip->add<Label>(left(kTextX, top - 105), "金币", kOfferStyle);

    const Place badge{.at = {25, top - 20}};
    strip->add<Sprite>(badge, "single_product_price_bg.png");
    strip->add<Label>(badge, fmt::format("{}元", price_), TextStyle{.size = 30, .bold = true, .fitWidth = 66});

    animateIn(act::moveTo(kSlideSeconds, shown),
              act::sequence(act::moveTo(kSlideSeconds, hidden), act::delay(kSlideSeconds)));
    // The time runs from opening, so it includes the slide in.
    after(kLifeSeconds, [this] { dismiss(); });
}

void Bankrupt::buttonPressed(int tag) {
    // Presses while the strip moves are dropped, so one that is already leaving cannot order
    // again.
    if (isMoving()) return;
    if (tag == kBuyButton) {
        model().payKind = PayKind::BankruptOffer;
        model().requestCZ(1, -1, static_cast<float>(price_));
    }
    dismiss();
}

}  // namespace game
