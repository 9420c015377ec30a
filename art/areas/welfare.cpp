// The daily bonus, a new player's gifts, tasks, welfare, the event panel and the activities' posters.

#include "kit/kit.h"

namespace art {
namespace {

// The task window and the welfare window share this size, and kRowIcon likewise serves the rows of
// both.
constexpr Size kWindow{1010, 650};
constexpr Size kRowIcon{92, 92};
constexpr Size kEventButton{210, 75};
// The highest level, itself included: the badges run from V0 to V13, fourteen pictures in all.
constexpr int kTopVip = 13;

Brush shown(Brush figure) {
    // The figure takes 0.62 of each side and leaves 0.19 around it, where the halo can be seen.
    return halo(0) + figure.shadowed().part(0.5, 0.5, 0.62, 0.62);
}

Brush rowIcon(const char* pictograph, Hue hue) {
    return rimmed(rounded(16), hue.paint(), 2) + glow(kWhite.alpha(0.35)) + emoji(pictograph).inset(14);
}

void dailyBonus(Catalog& art) {
    // The centres are 230 points apart and the plates 210 wide, so the gaps are 20. The row spans
    // 36 to 936 points inside a well from 24 to 948, with 12 to spare at each end. Only the first
    // plate is lit.
    const Brush cards = each(4, [](int i) { return (i == 0 ? litPlate() : plate()).at(141 + 230 * i, 300, 210, 292); });
    art.picture("newRes/LoadRward/load_rewardbg.png", {972, 560},
                titledPanel("每日签到") + well().at(486, 300, 924, 312) + cards);
    art.atlas("newRes/LoadRward/load_nums.png", {21, 29}, "0123456789");

    Album& sheet = art.sheet("newRes/LoadRward/load_reward");
    sheet.picture("load_icon.png", {150, 130}, glow(kGoldLight.alpha(0.45)));
    sheet.picture("load_coin.png", {110, 110}, coins(6));
    sheet.picture("load_jd1.png", {170, 32}, barTrack());
    // The fill is 8 points smaller than its track both ways, which leaves a rim of 4 all round
    // when it is centred.
    sheet.picture("load_jd2.png", {162, 24}, barFill(kGreen));
    sheet.series("load_vip%d.png", 0, kTopVip, {56, 24},
                 [](int level) { return badge(fmt::format("V{}", level), vipHue(level)); });
    sheet.button({"load_get01.png", "load_get02.png", "load_get03.png"}, {216, 72}, button("领 取"));
}

void newPlayerGifts(Catalog& art) {
    art.picture("newRes/newPlayerGift/newplauer_bg.png", {720, 500}, titledPanel("新手礼包"));
    art.picture("newRes/newPlayerGift/gift_bg.png", {560, 480}, titledPanel("七日好礼") + halo(0).sized(300, 300));
    art.atlas("NewEvent/shuzi_3.png", {23, 33}, "0123456789");
    // Shown twice as large over the buy button, of which it strikes out the left half.
    art.picture("NewEvent/xian.png", {100, 20}, fill(pill(), 0xB02C2C).turned(-8).at(25, 10, 44, 1.6));
}

/// The prices and the contents are added by the screen.
Brush newPlayerPack() {
    // The gaps between the words are where the numbers go: 192 to 261 points for the old price and
    // 429 to 487 for the new one. Longer words or a larger type would eat into them.
    const Brush prices = text("价值", 28, kCaption).at(160, 197, 64, 40) +
                         text("元", 28, kCaption).at(278, 197, 34, 40) + title("仅需", 36).at(384, 197, 90, 52) +
                         title("元", 36).at(512, 197, 50, 52);
    // The positions are points in a picture of 620 by 290, the size of both pictures made from
    // this brush; another size would pull the layout apart.
    return well().inset(0, 52, 0, 28) + prices + shown(emoji("🎁")).at(108, 108, 170, 170) +
           plate().at(270, 90, 132, 104) + plate().at(420, 90, 132, 104) +
           badge("超值").turned(12).at(556, 110, 84, 40);
}

Brush eventBanner(const char* pictograph, const char* words) {
    // The rays are a square of 700 points and would spill over the banner, so they are clipped to
    // the same corner radius as the plate. The two pictographs stand 70 points from either end of
    // a banner 660 wide, so the brush fits that width only.
    return rimmed(rounded(16), kRed.paint(), 2) + rays(kGoldLight.alpha(0.3), 20).sized(700, 700).clipped(rounded(16)) +
           emoji(pictograph).at(70, 50, 72, 72) + title(words, 46) + emoji(pictograph).at(590, 50, 72, 72);
}

void events(Catalog& art) {
    art.picture("NewEvent/newEvent_bg2.png", {720, 526}, well());
    Album& sheet = art.sheet("NewEvent/NewEvent");
    sheet.picture("newevent_Title.png", {300, 70}, ribbon("精彩活动"));
    constexpr std::pair<const char*, const char*> kTabs[] = {
        {"xsli", "新手礼包"}, {"czcj", "充值抽奖"}, {"ljhl", "累计豪礼"}, {"czvip", "VIP工资"}};
    // Each tab comes in two pictures that differ only in the flag given to tab: _a with true, _b
    // with false.
    for (const auto& [name, caption] : kTabs) {
        sheet.picture(fmt::format("newevent_{}_a.png", name), {200, 84}, tab(caption, true));
        sheet.picture(fmt::format("newevent_{}_b.png", name), {200, 84}, tab(caption, false));
    }
    // The same pack is made twice, once inside the album and once as a picture of its own, and one
    // function keeps them alike.
    sheet.picture("newevent_libao.png", {620, 290}, newPlayerPack());
    art.picture("newRes/newPlayerGift/ui.png", {620, 290}, newPlayerPack());
    sheet.picture("newevent1.png", {60, 60}, coins(6));
    sheet.picture("newevent2.png", {60, 60}, diamond().inset(4));
    sheet.picture("newevent_icon1.png", {38, 38}, diamond());
    sheet.picture("newevent_icon2.png", {38, 38}, coin());
    sheet.picture("newevent_text1.png", {660, 100}, eventBanner("🎰", "充值就能抽大奖"));
    sheet.picture("newevent_text12.png", {660, 100}, eventBanner("🎁", "累计充值送豪礼"));
    sheet.picture("newevent_jiantou.png", {80, 60}, arrow());

    sheet.button({"event_btn1.png", "event_btn2.png"}, kEventButton, button(""));
    sheet.button({"newevent_choujiang_a.png", "newevent_choujiang_b.png"}, kEventButton, button("立即抽奖"));
    sheet.button({"newevent_shengji_a.png", "newevent_shengji_b.png"}, kEventButton, button("提升VIP"));
    sheet.button({"newevent_chongzhi_a.png", "newevent_chongzhi_b.png"}, {170, 62}, button("去充值", kGreen));
    sheet.button({"event_lingqu_a.png", "event_lingqu_b.png"}, {170, 62}, button("领 取"));
    sheet.picture("event_ylq.png", {130, 70}, stamp("已领取"));
}

void tasks(Catalog& art) {
    const auto picture = [&](const char* name, Size size, Brush brush) {
        art.picture(fmt::format("UI/xol/LayerTask/{}.png", name), size, std::move(brush));
    };
    picture("bg", kWindow, titledPanel("任 务"));
    picture("renwu_icon", kRowIcon, rowIcon("📜", kBlue));
    picture("chengjiu_icon", kRowIcon, rowIcon("🏆", kPurple));
    picture("track", {60, 26}, barTrack());
    picture("fill", {256, 20}, barFill(kGreen));
    picture("unfinished", {130, 70}, stamp("未完成", kCaption));
    picture("daily_box", {170, 44}, title("每日宝箱"));
    picture("achievement_box", {170, 44}, title("成就宝箱"));
    // The box waiting and the box ready can be swapped in place: an inset of 32 leaves the gift
    // 106 points, and shown gives it 0.62 of 170, about 105.
    picture("box", {170, 170}, emoji("🎁").faded(0.6).inset(32));
    picture("box_ready", {170, 170}, shown(emoji("🎁")) + sparkles(0.2, 6));
}

void welfare(Catalog& art) {
    const auto picture = [&](const char* name, Size size, Brush brush) {
        art.picture(fmt::format("UI/xol/LayerWelfare/{}.png", name), size, std::move(brush));
    };
    picture("bg", kWindow, titledPanel("福 利") + shown(emoji("🧧")).at(136, 160, 210, 210));
    picture("clock", kRowIcon, rowIcon("⏰", kTeal));
    picture("not_open", {130, 70}, stamp("未开启", kCaption));
    // This picture and the next have one size, so either can take the other's place. The waves are
    // clipped to the plate's radius of 14, or they would show beyond its corners.
    picture("di1", {158, 220},
            rimmed(rounded(14), kRed.paint()) + waves(kGoldLight.alpha(0.2)).clipped(rounded(14)) +
                stroke(rounded(9), gold(), 1.5).inset(9) + medal("福").sized(84, 84));
    // The coins sit 26 points above the middle, so their halo ends at 58 and the strip below stays
    // free.
    picture("di2", {158, 220}, litPlate() + shown(coins(6)).at(79, 136, 156, 156));
    picture("relief", {230, 230}, shown(emoji("💰")));
    picture("pack", {230, 230}, shown(coins(10)) + badge("特惠").turned(12).at(180, 186, 84, 40));
    picture("bought", {270, 72}, button("", kSilver));
    picture("sold", {130, 70}, stamp("已购买"));
}

/// The bottom 130 points are left to the progress bar and the buttons.
Brush poster(Hue hue, Brush figure, const char* name, const char* goal, const char* prize) {
    // The layout has two columns: the figure spans 60 to 380 points, and the title and the goal
    // start at 385, so a wider figure would run into the words. The coin sits in the left end of
    // the capsule and the prize starts at 483, just past it. The rays are far larger than the
    // poster and are clipped before the inset pulls them inside the panel's edge.
    return panel(hue) + rays(kGoldLight.alpha(0.3), 18).at(216, 310, 900, 900).clipped(rounded(20)).inset(12) +
           glow(kGoldLight.alpha(0.5)).at(220, 310, 400, 360) + figure.at(220, 310, 320, 260) +
           title(name, 68).shadowed().at(580, 440, 390, 110) + outlined(goal, 32).at(580, 330, 390, 100) +
           capsule().at(580, 220, 340, 70) + coin().at(450, 220, 50, 50) +
           text(prize, 34, kAmount).at(608, 220, 250, 56) + well().at(406, 73, 752, 90);
}

void activities(Catalog& art) {
    constexpr Size kPoster{812, 566};
    art.picture("Activities/activity_classic.png", kPoster,
                poster(kGreen, cardFan({0x3E, 0x2E, 0x0E}), "三张争霸", "今天在拼三张\n赢满5局", "奖励5万金币"));
    // The chips overlap in the middle, from 0.45 to 0.55 of the width, and the die comes last, so
    // it lies on top of both.
    const Brush stakes = chip(100'000).shadowed().part(0.3, 0.36, 0.5, 0.62) +
                         chip(500'000).shadowed().part(0.7, 0.36, 0.5, 0.62) +
                         die(5).shadowed().turned(14).part(0.5, 0.74, 0.38, 0.47);
    art.picture("Activities/activity_betting.png", kPoster,
                poster(kPurple, stakes, "百人狂欢", "今天在任意多人场\n赢满10局", "奖励10万金币"));
}

// Each step takes only the catalog and opens whatever album it needs by itself, so no album is
// passed between them.
const Area kArea("welfare", [](Catalog& art) {
    dailyBonus(art);
    newPlayerGifts(art);
    events(art);
    tasks(art);
    welfare(art);
    activities(art);
});

}  // namespace
}  // namespace art
