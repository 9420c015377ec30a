/*
 * Draws the new-player pack from one configuration entry and offers it in a pop-up. The view
 * places its parts around its own origin, so its owner decides where it stands. Its button asks
 * for the payment and then runs the owner's callback, which for the pop-up means closing.
 */
#include "economy/rewards/new_player.h"

#include "core/model.h"
#include "economy/reward_parts.h"
#include "widgets/my_button.h"

namespace game {
namespace {

// From the middle of the view.
constexpr Vec2 kFormerPrice{-83, 52};
constexpr Vec2 kPrice{150, 52};
constexpr Vec2 kGoldIcon{-40, -42};
constexpr Vec2 kDiamondIcon{110, -42};
constexpr Vec2 kAmountFromIcon{0, -46};
constexpr Vec2 kCaptionFromButton{50, 0};

constexpr Vec2 kPopupButton{0, -164};
constexpr Vec2 kCloseFromCorner{-26, -48};
constexpr TextStyle kCaption{.size = 32, .color = {113, 0, 52}, .bold = true, .fitWidth = 84};

}  // namespace

NewPlayerPackView::NewPlayerPackView(std::string_view picture, Vec2 buttonAt, Callback<> afterPress) {
    const JsonView pack = gameConfig()["new_gift"]["config"]["6"];
    // The names are the wrong way round: "ori_price" is what the player pays.
    const int price = pack["ori_price"].asInt();
    const int formerPrice = pack["price"].asInt();

    add<Sprite>({}, picture);
    for (const auto& [at, yuan] : {std::pair{kFormerPrice, formerPrice}, {kPrice, price}}) {
        add<AtlasLabel>({.at = at, .anchor = anchor::kCenter}, std::to_string(yuan), "NewEvent/shuzi_3.png",
                        Size{23, 33}, '0');
    }
    add<Sprite>({.at = kGoldIcon}, "newevent1.png");
    add<Sprite>({.at = kDiamondIcon}, "newevent2.png");
    addText(*this, kGoldIcon + kAmountFromIcon, std::to_string(pack["money"].asInt()), 26, ink::kAmount);
    addText(*this, kDiamondIcon + kAmountFromIcon, std::to_string(pack["rmb"].asInt()), 26, ink::kAmount);

    // The price and the callback are captured by value, because the press comes long after the
    // constructor's locals are gone.
    addButton(*this, {.at = buttonAt}, {"event_btn1.png", "event_btn2.png"}, {210, 75}, [price, afterPress] {
        // With a price of 0 or less no payment is requested, yet afterPress still runs, so the
        // pop-up closes either way.
        if (price > 0) {
            model().payKind = PayKind::NewPlayerPack;
            model().requestCZ(0, -1, static_cast<float>(price));
        }
        afterPress();
    });
    // The captions sit on either side of the button's middle: for the pop-up's button at x 0, the
    // former price is at -50 and the price at 50.
    add<Label>({.at = buttonAt - kCaptionFromButton}, fmt::format("原价{}", formerPrice), kCaption);
    add<Label>({.at = buttonAt + kCaptionFromButton}, fmt::format("={}元", price), kCaption);
    add<Sprite>({.at = buttonAt, .scale = 2}, "NewEvent/xian.png");
}

NewPlayer::NewPlayer() : Popup({.depth = 90, .dim = 100, .touchPriority = -60}) {
    Sprite& panel = *addPanel("newRes/newPlayerGift/newplauer_bg.png");
    // The pack goes on the pop-up itself at the screen's centre, not on the panel, whose
    // coordinates the close button uses.
    add<NewPlayerPackView>({.at = screenCenter()}, "newRes/newPlayerGift/ui.png", kPopupButton, [this] { close(); });
    addButton(
        panel, {.at = panel.size().at(anchor::kTopRight) + kCloseFromCorner}, kCloseFaces, {}, [this] { close(); },
        ButtonSound::Close);
}

}  // namespace game
