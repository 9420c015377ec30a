// Currencies and prizes, the digits that count them, the level gift and the festival decorations.

#include "kit/kit.h"

namespace art {
namespace {

// Draws the icons for currencies and prizes, the digit strips that count them, the gifts for new
// players, the level gift and the festival decorations. kArea runs the four groups in turn, and
// they share no state but the two icon sizes. Large prizes and small icons often use the same
// brush at different sizes, so a currency looks alike wherever it appears.
constexpr Size kPrize{110, 110};
constexpr Size kSmallIcon{38, 38};

void currencies(Catalog& art) {
    art.picture("Common/jinbi.png", kPrize, coins(6));
    art.picture("Common/zuanshi.png", kPrize, diamond().inset(8));
    art.picture("Common/duijiangquan.png", kPrize, ticket());
    art.picture("Common/jiangchi.png", kPrize, emoji("💰").inset(4));
    art.picture("Common/jinbika.png", kPrize, propCard(emoji("🚫"), "禁比卡", kBlue));
    art.picture("Common/huanpaika.png", kPrize, propCard(cardFan({0x3D, 0x2E}), "换牌卡", kGreen));
    art.picture("Common/sibeika.png", kPrize, propCard(title("×4"), "四倍卡", kPurple));

    // The same coin is stored under three names, so a change to it reaches all of them.
    for (const char* name : {"common-money", "common-money2", "addjinbi"}) {
        art.picture(fmt::format("Common/{}.png", name), kSmallIcon, coin());
    }
    art.picture("Common/common-rmb.png", kSmallIcon, diamond());
    art.picture("Common/common-rmb2.png", kSmallIcon, diamond());
    art.picture("Common/common-jiangquan.png", kSmallIcon, ticket());
    art.picture("Common/addLottery.png", kSmallIcon, ticket());
    art.picture("Common/addredpackets.png", kSmallIcon, emoji("🧧"));
    // The inset of 5 at either side narrows the square icon to 28 by 38, nearer to the shape of a
    // card.
    art.picture("Common/addTurnCard.png", kSmallIcon, card(rules::kCardBack).inset(5, 0));
    art.picture("Common/addRich.png", kSmallIcon, emoji("💰"));
    art.picture("Common/addCharm.png", kSmallIcon, emoji("💖"));

    art.atlas("Common/nums.png", {38, 46}, "0123456789×");
    // The first character is the typographic minus sign, not the hyphen of the keyboard. Text set
    // with these digits has to use the same one.
    art.atlas("newRes/cardstype/addnums.png", {22, 28}, "−+0123456789");
}

void newPlayerGifts(Album& sheet) {
    sheet.button({"gift_get_a.png", "gift_get_b.png"}, {216, 70}, button("领 取"));
    // A single greyed picture and not a pair, so it has no second state.
    sheet.picture("gift_get_nest.png", {216, 70}, button("明日再来").greyed());
    sheet.picture("gift_money.png", kPrize, coins(6));
    sheet.picture("gift_rmb.png", kPrize, diamond().inset(8));
    sheet.picture("gift_coin.png", kPrize, ticket());
    // Draws just two files, for levels 2 and 3.
    sheet.series("gift_vip%d.png", 2, 3, kPrize,
                 [](int level) { return propCard(emoji("👑"), fmt::format("VIP{}", level), vipHue(level)); });
}

void levels(Catalog& art) {
    // The level's digits go between the two words, 20 points below the picture's middle; the panel stops short of
    // the picture's foot, so that they stand in the middle of its body.
    constexpr double kFoot = 36;
    // The words end at 144 and begin again at 260, which leaves 116 points between them. Three
    // digits of the strip below, at 36 each, take 108 and fit; a fourth would not.
    art.picture("newRes/levelGift/tip_bg.png", {420, 260},
                titledPanel("恭喜升级").inset(0, 0, 0, kFoot) + glow(kGoldLight.alpha(0.45)).at(200, 110, 240, 150) +
                    text("升到", 32, kCaption).at(104, 110, 80, 40) + text("级", 32, kCaption).at(282, 110, 44, 40));
    art.atlas("newRes/levelGift/nums.png", {36, 50}, "0123456789");
    // The dark disc covers 25.5 to 51.5 across and 4.5 to 26.5 up, the lower right corner of the
    // box.
    art.picture("newRes/levelGift/gift_box.png", {55, 51},
                emoji("🎁").inset(2) + fill(ellipse(), kRed.dark).at(38.5, 15.5, 26, 22));
    // The bubble carries no text, so the half turn that points it the other way leaves no writing
    // upside down.
    art.picture("newRes/levelGift/bg.png", {400, 130},
                bubble("", kWine, 0.8).turned(180).glowing(kGoldLight.alpha(0.7), 3).inset(3));
    art.sheet("newRes/levelGift/levelbox").frames("dengjilibao01_%02d.png", 1, 10, {50, 50}, [](double t) {
        return halo(t);
    });
    art.sheet("newRes/rewardEffect/reward_effect").frames("TX_lingjiangtishi_%d.png", 1, 15, {116, 116}, [](double t) {
        return neon(t, ellipse()).faded(0.6) + sparkles(t, 6);
    });
}

/// Lanterns are placed astride the edge of the screen, so each hangs in the inner half of its picture.
Brush lantern() {
    // The cord runs from 120 up to 200, the top of the picture. All parts are centred at 104,
    // right of the middle at 70; the right-hand lantern is this one mirrored, so its centre falls
    // at 36.
    return fill(vertical({kGoldLight.alpha(0), kGoldLight})).at(104, 160, 2, 80) +
           glow(Color(0xFF7030, 0.6)).at(104, 86, 72, 110) + emoji("🏮").at(104, 86, 88, 88);
}

Brush firecrackers() {
    // Crackers alternate sides and step down by 10: the first is at (16, 106), the second at (44,
    // 96), the tenth at (44, 16). The tilt changes sign with the side, so that they fan out from
    // the cord in pairs.
    const Brush crackers = each(10, [](int i) {
        const double side = i % 2 ? 1 : -1;
        const Brush cracker = fill(rounded(3), kRed.paint()) + fill(gold()).left(3) + fill(gold()).right(3);
        return cracker.turned(side * 28).at(30 + side * 14, 106 - i * 10, 26, 11);
    });
    // The cord is drawn first and the medal last, so the crackers cover the cord and the medal
    // covers its top.
    return fill(kGoldLight).sized(2, 140) + crackers + medal("福", kRed).top(40);
}

Brush snowfall() {
    // Eighty flakes spaced 16 apart run from 8 to 1272, the full width of 1280. Height, size and
    // fading ask scatter for separate ranges of numbers, from 0, 80 and 160, so the three do not
    // vary together. With more than 80 flakes those ranges would overlap.
    return each(80, [](int i) {
        const double size = 6 + 9 * scatter(i + 80);
        return sparkle(kWhite).faded(0.3 + 0.5 * scatter(i + 160)).at(8 + i * 16, 14 + 20 * scatter(i), size, size);
    });
}

void festival(Catalog& art) {
    art.picture("newRes/spring/springsnow.png", {1280, 74}, snowfall());
    art.picture("newRes/spring/lantern_left.png", {140, 200}, lantern());
    art.picture("newRes/spring/lantern_right.png", {140, 200}, lantern().mirrored());
    art.picture("newRes/spring/firecracker1.png", {60, 150}, firecrackers());
    art.picture("newRes/spring/firecracker2.png", {60, 150}, firecrackers());
}

const Area kArea("rewards", [](Catalog& art) {
    currencies(art);
    newPlayerGifts(art.sheet("newRes/newPlayerGift/newPlayerGift"));
    levels(art);
    festival(art);
});

}  // namespace
}  // namespace art
