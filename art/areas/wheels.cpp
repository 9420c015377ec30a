// The prize wheel with its mall, and the lucky draw.

#include "kit/kit.h"

namespace art {
namespace {

// Gives disc() both the wedge angle, 360 / 8 = 45 degrees, and the divider count. Keep it even:
// colours alternate by i % 2, so with an odd count the last sector would match the first.
constexpr int kSectors = 8;
constexpr Size kDisc{460, 460};
// The rim is 50 larger than the disc, 25 a side when centred. rim() places its lamps and pointer
// by fixed numbers for this size (255 is half of 510), so they must change together.
constexpr Size kRim{510, 510};
constexpr Size kPot{490, 104};

Brush disc(Color tint) {
    const Brush sectors = each(kSectors, [=](int i) {
        const Shape sector = wedge(i * 360.0 / kSectors, (i + 1) * 360.0 / kSectors);
        return fill(sector, radial({kWhite, i % 2 ? tint : Color(0xFFF3D6)}));
    });
    return sectors + around(kSectors, [](int) { return fill(0xB9822A).part(0.5, 0.75, 0.005, 0.5); });
}

/// With its lamps, and the pointer at the top.
Brush rim(Hue hue) {
    // A lamp is drawn once near the top edge, 491 of 510 with y growing upwards, and around()
    // repeats it. An even count lets white and gold alternate all the way round.
    const Brush lamps = around(24, [](int i) {
        return (glow(kGoldLight) + fill(ellipse(), i % 2 ? kWhite : kGoldLight).inset(7)).at(255, 491, 26, 26);
    });
    // The polygon has its flat side at y = 1 and its tip at y = 0, so it points down at the disc.
    const Brush pointer = glossy(polygon({{0, 1}, {1, 1}, {0.5, 0}}), kRed, 3).shadowed(3).at(255, 486, 44, 42);
    return (stroke(ellipse(), hue.paint(), 30) + stroke(ellipse(), gold(), 4) + stroke(ellipse(), gold(), 4).inset(27))
               .inset(4) +
           lamps + pointer;
}

// The inset shrinks the red ellipse alone; the face is laid over the full box.
Brush hub(Brush face) {
    return glossy(ellipse(), kRed, 5).shadowed().inset(6) + face;
}

void prizes(Catalog& art) {
    const std::pair<const char*, Brush> kPrizes[] = {
        {"gold1", coins(3)},
        {"gold2", coins(6)},
        {"gold3", emoji("💰")},
        {"jackpot", emoji("🏆")},
        {"diamond", diamond().inset(6)},
        {"ticket", ticket()},
        {"gift", emoji("🎁")},
        {"change_card", propCard(cardFan({0x3D, 0x2E}), "换牌", kGreen)},
        {"forbidden_card", propCard(emoji("🚫"), "禁比", kBlue)},
    };
    for (const auto& [name, figure] : kPrizes) art.picture(fmt::format("BigWheel/prop/{}.png", name), {84, 84}, figure);
}

void prizeWheel(Album& sheet) {
    sheet.picture("title.png", {300, 70}, ribbon("幸运大转盘"));
    // Makes two frames from one caption: "bigwheel_time2" gives bigwheel_time2_a.png and
    // bigwheel_time2_b.png, which differ only in the flag passed to tab().
    const auto tabs = [&](const std::string& name, Size size, const std::string& caption) {
        sheet.picture(name + "_a.png", size, tab(caption, false));
        sheet.picture(name + "_b.png", size, tab(caption, true));
    };
    tabs("bigwheel_dbdzp", {200, 84}, "夺宝转盘");
    tabs("bigwheel_dhsc", {200, 84}, "兑换商城");
    tabs("bigwheel_dhjl", {200, 84}, "兑换记录");
    for (const int times : {1, 2, 5})
        tabs(fmt::format("bigwheel_time{}", times), {190, 60}, fmt::format("{} 倍", times));

    sheet.picture("bigwheel_zp_1.png", kRim, rim(kRed));
    sheet.picture("bigwheel_zp_2.png", kDisc, disc(0xFFC876));
    sheet.picture("zhuanpanbeijing.png", {160, 160}, rays(kGoldLight.alpha(0.6), 20));
    sheet.button({"bigwheel_start_a.png", "bigwheel_start_b.png", "bigwheel_start_c.png"}, {130, 130},
                 hub(title("开始", 40)));
    sheet.picture("heng_bg3.png", {560, 34}, banner());
    sheet.picture("heng_bg.png", {700, 122}, plate());
    sheet.picture("heng_bg1.png", {700, 54}, plate());
    sheet.picture("fanguang.png", {120, 120}, halo(0));
    sheet.button({"exchange_duihuan_a.png", "exchange_duihuan_b.png"}, {170, 65}, button("兑 换"));
}

void luckyDraw(Catalog& art) {
    const auto picture = [&](const char* name, Size size, Brush brush) {
        art.picture(fmt::format("UI/xol/LayerLuckDraw/{}.png", name), size, std::move(brush));
    };
    // at() takes a centre and a size, so the rays span 8 to 578 across and 66 to 636 up, 30 wider
    // on each side than the 510 rim.
    picture("bg", {1110, 690}, titledPanel("幸运抽奖") + rays(kGoldLight.alpha(0.4), 20).at(293, 351, 570, 570));
    picture("disc", kDisc, disc(0xD9B8FF));
    picture("rim", kRim, rim(kPurple));
    picture("draw", {150, 150}, hub(title("抽奖", 42).moved(0, 16)));
    // Trophy, title and well stand side by side without overlap: 24 to 88, 91 to 181 and 186 to
    // 466, within a width of 490. Here 52 is half of the height.
    picture("pot", kPot,
            rimmed(rounded(20), kRed.paint()) + emoji("🏆").at(56, 52, 64, 64) + title("奖池", 36).at(136, 52, 90, 56) +
                well().at(326, 52, 280, 68));
    picture("wan", {48, 48}, title("万"));
    picture("yi", {48, 48}, title("亿"));
    art.atlas("UI/xol/LayerLuckDraw/digits.png", {26, 46}, ".0123456789");
    // The frames measure 514 by 128, 12 more than the pot on each side.
    art.sheet("newRes/luckdraw/luckdraw_effect")
        .frames("newRes/luckdraw/luck_draw%02d.png", 5, 6, {kPot.w + 24, kPot.h + 24},
                [](double t) { return neon(t, rounded(20), t > 0 ? kWhite : kGoldLight) + sparkles(t, 12); });
}

const Area kArea("wheels", [](Catalog& art) {
    prizes(art);
    prizeWheel(art.sheet("BigWheel/bigwheel"));
    luckyDraw(art);
});

}  // namespace
}  // namespace art
