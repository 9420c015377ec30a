// The shop, the recharge screen, the pay-method chooser, the two offers and the redeem code.

#include "kit/kit.h"

namespace art {
namespace {

// Draws the goods, the panels and buttons of the shop, recharge and pay screens, the bankruptcy
// and fireworks offers, and the redeem code box. kArea passes one Catalog through the five drawing
// functions; bankruptcy alone gets a ready Album, as its pictures all belong to one sheet.
// diamonds, showcased and display build brushes that the others place: diamonds serves both the
// recharge heaps and the fireworks price, and display draws one moment of a show, which the two
// animated sheets sample frame by frame.
constexpr Size kGoods{130, 130};

Brush diamonds(int count) {
    // Places are fractions of the picture, listed from back to front: one on top, two side by
    // side, then one low in front. There are four, so count must stay between 1 and 4.
    constexpr Point kHeap[] = {{0.5, 0.68}, {0.27, 0.36}, {0.73, 0.36}, {0.5, 0.26}};
    if (count == 1) return diamond().inset(26);
    return each(count, [=](int i) {
        // Two diamonds skip the top place and take the side-by-side pair, raised by 0.1 from 0.36
        // to 0.46 so that they sit near the middle. Three or four take the places in order.
        const Point at = kHeap[count == 2 ? i + 1 : i];
        return diamond().shadowed(2).part(at.x, at.y + (count == 2 ? 0.1 : 0), 0.5, 0.5);
    });
}

Brush showcased(const Brush& figure) {
    return glow(kGoldLight.alpha(0.4)) + figure.inset(8);
}

void goods(Catalog& art) {
    const std::pair<const char*, Brush> kIcons[] = {
        {"jinbi1", coin().shadowed().inset(26)},
        {"jinbi2", coins(3)},
        {"jinbi3", coins(6)},
        {"dajinbi", coins(10)},
        {"qiandai", emoji("💰")},
        {"baoxiang", emoji("💰").top(96) + coins(3).part(0.22, 0.22, 0.5, 0.5) + coins(3).part(0.78, 0.22, 0.5, 0.5)},
        {"libao", emoji("🎁").inset(6)},
        {"puke", cardFan({0x3E, 0x2E, 0x0E})},
        {"jinbika", propCard(emoji("🚫"), "禁比卡", kBlue)},
        {"huanpaika", propCard(cardFan({0x3D, 0x2E}), "换牌卡", kGreen)},
        {"sibeika", propCard(title("×4"), "四倍卡", kPurple)},
    };
    for (const auto& [name, figure] : kIcons)
        art.picture(fmt::format("Shop/prop/{}.png", name), kGoods, showcased(figure));
    // The number in the file name is also the count of diamonds, so zs_3.png shows three. This
    // range must not outgrow the heap in diamonds.
    art.series("UI/xol/LayerRecharge/zs_%d.png", 1, 4, {150, 150},
               [](int count) { return glow(Color(0x7CC8FF, 0.45)) + diamonds(count).inset(8); });
}

void screens(Catalog& art) {
    // The rays are placed inside the inset plate: 231 less 12 on both sides leaves 207, and 103 is
    // its middle.
    const auto poster = [](Hue hue) {
        return (plate(hue, 18) + rays(kWhite.alpha(0.16), 14).at(103, 250, 200, 200)).inset(12, 6);
    };
    art.picture("UI/xol/LayerRecharge/bg.png", {1180, 660}, titledPanel("充值中心"));
    art.picture("UI/xol/LayerRecharge/diamond_item.png", {231, 398}, poster({0x2A5C96, 0x17427E, 0x0C2244}));
    art.picture("UI/xol/LayerRecharge/gold_item.png", {231, 398}, poster({0x8E3A2A, 0x6A1B2A, 0x2E0D18}));
    art.picture("UI/xol/LayerRecharge/hot.png", {70, 34}, badge("热卖"));
    // The glyphs follow the order of this string, so 万 comes right after the 9, at index 10
    // counted from zero.
    art.atlas("UI/xol/LayerRecharge/nums.png", {30, 44}, "0123456789万");

    art.picture("UI/xol/LayerShop/title.png", {170, 76}, title("商城", 54));
    art.picture("UI/xol/LayerShop/item.png", {256, 213}, plate());
    art.picture("UI/xol/LayerShop/special.png", {64, 30}, badge("推荐"));
    art.picture("UI/xol/LayerShop/bar_track.png", {560, 30}, barTrack());
    art.picture("UI/xol/LayerShop/bar.png", {560, 30}, barFill().inset(4));
    art.picture("UI/xol/LayerShop/arrow.png", {72, 72}, roundButton(chevron()));

    art.picture("UI/xol/LayerPay/bg.png", {720, 480}, titledPanel("选择支付方式"));
}

void bankruptcy(Album& sheet) {
    // The right inset of -30 pushes that edge past the canvas, and with it the corners of radius
    // 20. The panel therefore has round corners on the left and is cut straight on the right.
    sheet.picture(
        "single_product_tips_bg.png", {330, 150},
        rimmed(rounded(20), kWine.paint()).inset(2, 2, -30, 2) + (halo(0) + coins(6).inset(12)).at(262, 62, 116, 116));
    sheet.picture("single_product_tips_close.png", {45, 128}, cross(kCaption).sized(22, 22).moved(0, -16));
    sheet.picture("single_product_title_3.png", {170, 38}, title("东山再起", 30));
    sheet.picture("single_product_price_bg.png", {80, 46}, glossy(pill(), kRed));
}

/// Shells that go up one after another, each at a place of its own.
Brush display(double t, int shells, double life) {
    constexpr Color kColors[] = {kGoldLight, 0xFF6A7A, 0x7CC8FF, 0x9CF5B0, 0xE39CFF};
    return each(shells, [=](int i) {
        // Shell i starts at i * (1 - life) / shells and burns for life. With 3 shells and a life
        // of 0.7 the starts are 0, 0.1 and 0.2, so at t = 0.5 the last one has an age of 0.3 /
        // 0.7, about 0.43, and it is gone at 0.9, before the show ends.
        const double age = (t - i * (1 - life) / shells) / life;
        // A shell that has not started or has burnt out adds an empty brush.
        if (age < 0 || age >= 1) return Brush();
        // The place is worked out from i and not from t, so that a shell bursts on one spot
        // through its frames. The differing second numbers keep x and y from moving together.
        // Colours start over at the sixth shell.
        return firework(age, kColors[i % 5]).part(0.2 + 0.6 * scatter(i, 3), 0.4 + 0.25 * scatter(i, 7), 0.4, 0.7);
    });
}

void fireworks(Catalog& art) {
    // The two bursts are stills, caught about halfway through their age.
    art.picture("newRes/FireWorks/fireworks_bg.png", {960, 600},
                titledPanel("烟花盛典") + firework(0.5, 0xFF6A7A).at(170, 430, 230, 230) +
                    firework(0.55, 0x7CC8FF).at(780, 420, 210, 210) + emoji("🧨").at(96, 120, 110, 110) +
                    emoji("🧧").turned(12).at(864, 120, 110, 110) + well().at(480, 315, 600, 96));

    Album& sheet = art.sheet("newRes/FireWorks/fireworks");
    sheet.picture("fulldress.png", {110, 90}, stamp("全服", kGoldLight).moved(0, -14));
    sheet.picture("crit.png", {84, 36}, badge("暴击").turned(-10).inset(4));
    sheet.picture("rmb.png", {150, 120}, halo(0) + diamonds(3).sized(90, 84).moved(0, 12));
    sheet.picture("text_bg.png", {120, 38}, capsule());
    sheet.button({"light_btn1.png", "light_btn2.png"}, {168, 66}, button("点 燃"));
    // The first entry spells out std::pair and the others take their type from it, so whichever
    // comes first must keep it.
    for (const auto& [frame, caption] :
         {std::pair{"sample", "普通烟花"}, {"senior", "高级烟花"}, {"super_btn", "超级烟花"}}) {
        sheet.picture(fmt::format("{}01.png", frame), {174, 64}, tab(caption, false));
        sheet.picture(fmt::format("{}02.png", frame), {174, 64}, tab(caption, true));
    }

    // Both shows are drawn at a third of their size.
    art.sheet("newRes/FireWorks/simpleFireWorks").frames("TX_putongyanhua_%02d.png", 1, 12, {300, 172}, [](double t) {
        return display(t, 3, 0.7);
    });
    // Nine shells with a life of 0.4 start about 0.067 apart, so around six burn at once in the
    // middle of the show.
    art.sheet("newRes/FireWorks/superFireWorks").frames("TX_chaojiyanhua_%02d.png", 1, 25, {340, 194}, [](double t) {
        return display(t, 9, 0.4);
    });
    // The show loads its frames under this name as it starts.
    art.copySheet("newRes/FireWorks/superFireWorks", "newRes/allInEffect/superFireWorks");
}

void redeemCode(Catalog& art) {
    art.picture("Common/common_new_bg3.png", {720, 440}, panel() + well().at(370, 86, 640, 120));
    Album& sheet = art.sheet("newRes/redeemCode/redeem");
    sheet.picture("exchange_title.png", {300, 72}, ribbon("礼包兑换"));
    sheet.picture("exchange_input.png", {420, 58}, inputFrame());
    sheet.button({"ecxchange_queding_a.png", "ecxchange_queding_b.png"}, {182, 56}, button("确 定"));
}

const Area kArea("shop", [](Catalog& art) {
    goods(art);
    screens(art);
    bankruptcy(art.sheet("newRes/bankrupt/bankrupt"));
    fireworks(art);
    redeemCode(art);
});

}  // namespace
}  // namespace art
