// What every table shows: corner buttons, menus, magic items, boxes and sparks.

#include "kit/kit.h"

namespace art {
namespace {

// The flying picture and the landing frames share this size, so one can follow another without a
// jump in scale.
constexpr Size kItem{150, 150};

/// A magic item: its first picture is what flies, and the rest are its landing, by time.
void magicItem(Catalog& art, const std::string& pattern, int last, const char* flying,
               const std::function<Brush(double)>& landing) {
    // Frame 1 is the flying picture and the others get t = (frame - 1) / last, so the landing
    // never sees 0 or 1. With last = 7, frame 2 gets 1/7, about 0.14, and frame 7 gets 6/7, about
    // 0.86. The capture by value gives the callback its own copy of the landing function.
    art.series(pattern, 1, last, kItem, [=](int frame) {
        return frame == 1 ? emoji(flying).shadowed().sized(68, 68) : landing((frame - 1.0) / last);
    });
}

void magicItems(Catalog& art) {
    magicItem(art, "Room/bigface/flower/flower%d.png", 7, "🌹", [](double t) {
        return spray(t, emoji("🌸"), 8, 26) + emoji("💐").sized(64 + 36 * t, 64 + 36 * t) + sparkles(t, 5);
    });
    magicItem(art, "Room/bigface/cheers/cheers%d.png", 9, "🍺", [](double t) {
        // Both motions finish together at t = 0.5: the tilt stops at 24 degrees and the offset at
        // 24 points, since 44 - 40 * 0.5 = 24. Only one mug is worked out; its mirror image is the
        // other, so they always meet in the middle.
        const Brush mug =
            emoji("🍺").sized(64, 64).turned(-24 * std::min(1.0, 2 * t)).moved(std::max(24.0, 44 - 40 * t), 0);
        // The foam waits for the mugs to meet, and 2 * t - 1 restarts its clock from 0 at that
        // moment. Of nine frames, the sixth is the first with foam: t = 5/9 gives about 0.11. The
        // empty Brush gives both branches the same type.
        return mug + mug.mirrored() +
               (t > 0.5 ? spray(2 * t - 1, fill(ellipse(), kBody), 12, 12).moved(0, 16) : Brush());
    });
    magicItem(art, "Room/bigface/kiss/kiss%d.png", 9, "💋", [](double t) {
        return spray(t, emoji("❤️"), 7, 28) + emoji("💋").sized(76, 76).scaled(1 + 0.2 * swing(2 * t));
    });
    magicItem(art, "Room/bigface/eggs/egg%d.png", 6, "🥚", [](double t) {
        const Brush white =
            around(7, [](int i) { return fill(ellipse(), kBody).part(0.5, 0.64, 0.3, 0.46 + 0.24 * scatter(i)); });
        const Brush yolk = fill(ellipse(), radial({0xFFE066, 0xF59E0B})).sized(36, 34);
        // White and yolk are joined first, so they slide and fade as one, while the yolk runs a
        // further 10 * t down by itself. The fade factor starts above 1 and first drops below it
        // in frame 4, where t = 0.5 gives 0.95.
        return (white.sized(104, 92) + yolk.moved(0, -10 * t)).shadowed(2).moved(0, 24 - 22 * t).faded(1.2 - 0.5 * t);
    });
    magicItem(art, "Room/bigface/shoe/shoe%d.png", 8, "🩴", [](double t) {
        return spray(t, emoji("⭐"), 6, 24) + emoji("💢").sized(40, 40).moved(30, 30) +
               emoji("🩴").sized(76, 76).turned(40 * swing(3 * t));
    });
    magicItem(art, "Room/bigface/bomb/bomb%d.png", 10, "💣", [](double t) {
        // Frames 2 to 4 have t = 0.1 to 0.3 and show the swelling bomb with its spark; from frame
        // 5 on it explodes.
        if (t < 0.35) return emoji("💣").sized(68, 68).scaled(1 + t) + sparkle(kGoldLight).sized(40, 40).moved(26, 30);
        // Stretches the rest of the time over 0 to 1, so the burst starts near its beginning: t =
        // 0.4 gives about 0.08 and t = 0.9 about 0.85. The inset below shrinks with it, which
        // makes the explosion grow.
        const double blast = (t - 0.35) / 0.65;
        return burst(blast, 0xFF8A3A) + emoji("💥").inset(34 - 30 * blast).faded(1.3 - blast);
    });
}

// Later layers cover earlier ones, so the body has to come last. In the open chest the coins reach
// from 0.30 to 0.74 of the height and the body up to 0.46, which hides their lower part and makes
// them seem to lie inside.
Brush chest(bool open) {
    const Paint wood = vertical({0xB5622A, 0x6E3212});
    const Brush body = rimmed(rounded(4), wood, 2).part(0.5, 0.24, 0.84, 0.44) + medal("").part(0.5, 0.36, 0.22, 0.22);
    if (!open) return rimmed(rounded(9), wood, 2).part(0.5, 0.58, 0.88, 0.36) + body;
    return rimmed(rounded(9), 0x4A1E0A, 2).part(0.5, 0.68, 0.8, 0.46) + glow() + coins(6).part(0.5, 0.52, 0.7, 0.44) +
           body;
}

void sparks(Catalog& art) {
    art.picture("Room/box/box.png", {52, 52}, chest(false));
    art.picture("Room/box/boxopen.png", {60, 64}, chest(true));
    art.sheet("newRes/levelGift/levelUp").frames("shengji01_%02d.png", 1, 10, {120, 120}, [](double t) {
        return burst(t) + popping(title("升级").sized(76, 38), t).moved(0, 24 * t);
    });
    art.sheet("newRes/levelGift/playerExpUp").frames("jingyanzengji01_%02d.png", 1, 10, {80, 48}, [](double t) {
        // The words climb from 10 points below the middle to 10 above it. The fade factor passes 1
        // at about t = 0.43, so they stay readable for the first part of the climb.
        return sparkles(t, 5, 0x9CF5B0) +
               outlined("经验+", 14, 0x9CF5B0).sized(60, 20).moved(0, 20 * t - 10).faded(1.6 - 1.4 * t);
    });
    art.sheet("newRes/lotteryEffect/caipiao_tx").frames("TX_caipiao_%02d.png", 1, 22, {180, 180}, [](double t) {
        // The whole effect stays at full strength until t = 0.8 and then fades evenly: t = 0.9
        // gives 0.5. The brackets make the halo, the coins and the title fade together.
        return (halo(t) + spray(t, coin(), 12, 28) + popping(title("中奖").sized(110, 56), t))
            .faded(std::min(1.0, 5 - 5 * t));
    });
}

// A fixed size keeps these icons alike although their pictures differ in size. The friends' button
// scales it by 1.25, to 85 by 90 in a picture of 100 by 100.
Brush cornerIcon(const char* pictograph, const char* caption) {
    return icon(pictograph, caption).sized(68, 72);
}

void cornerButtons(Catalog& art, Album& sheet) {
    sheet.picture("renwu.png", {84, 80}, cornerIcon("📜", "任务"));
    sheet.picture("redpacket_btn.png", {80, 80}, cornerIcon("🧧", "红包"));
    sheet.picture("btnfriend.png", {100, 100}, cornerIcon("👥", "好友").scaled(1.25));
    sheet.picture("sharebtn.png", {80, 80}, cornerIcon("📷", "分享"));
    sheet.button({"room-guest01.png", "room-guest02.png"}, {60, 74}, icon("🎰", "彩票"));
    // The handle fills only the left 28 points of the picture: the middle is at 28.5, and the
    // shift of -14.5 puts its centre at 14. The plate runs 14 points past the left edge, more than
    // its corner radius of 12, so only the right corners look round.
    sheet.picture("shousuojian1.png", {57, 221},
                  (rimmed(rounded(12), kWine.paint(), 2).inset(-14, 0, 0, 0) +
                   text("换\n游\n戏", 17, kCaption).inset(2, 30, 4, 6) + chevron(kAmount).sized(14, 16).moved(-1, 38))
                      .sized(28, 112)
                      .moved(-14.5, 0));

    art.picture("UI/xol/LayerCommon/reddot.png", {22, 22}, redDot());
    art.picture("Room/lottery/lottery_tips.png", {20, 14}, badge(""));
    art.picture("Room/lottery/lottery_win.png", {72, 72}, glow() + rays());
    art.sheet("newRes/shopRecharge/chongzhi").frames("button-shop-%d.png", 1, 15, {110, 100}, [](double t) {
        return glow().faded(0.3 + 0.4 * pulse(t)) + icon(shining(coins(6), t), "充值").sized(82, 84) +
               sparkles(t, 3).inset(12);
    });
}

void menus(Catalog& art) {
    Album& sheet = art.sheet("Room/return");
    sheet.picture("return_bg.png", {190, 270}, rimmed(rounded(16), kWine.paint()));
    sheet.picture("tankuang_bg.png", {190, 206}, rimmed(rounded(16), kWine.paint()));
    // Every entry has the same 150 by 54 points, which leaves 20 on each side within the menu
    // backgrounds, 190 wide.
    const auto entry = [&](const char* normal, const char* pressed, const char* caption, Hue hue) {
        sheet.button({normal, pressed}, {150, 54}, button(caption, hue));
    };
    // Two pairs of names get the same button, so a change to one belongs in the other too.
    entry("return_a.png", "return_b.png", "返回大厅", kRed);
    entry("newfanhui_a.png", "newfanhui_b.png", "返回大厅", kRed);
    entry("change_a.png", "change_b.png", "换 桌", kGreen);
    entry("zhanqi_a.png", "zhanqi_b.png", "站 起", kGreen);
    entry("cards_a.png", "cards_b.png", "牌 型", kPurple);
    entry("million_help01.png", "million_help02.png", "玩 法", kPurple);
    entry("set_a.png", "set_b.png", "设 置", kBlue);

    // The well lies under the settings' list, 15 points below the middle.
    art.picture("Common/common-setting.png", {760, 490}, panel() + well().at(380, 230, 680, 390));
    // The track and the fill have equal sizes, so the fill covers the track exactly when laid over
    // it.
    art.picture("Common/Setting/setting-progress-bg2.png", {280, 18}, barTrack());
    art.picture("Common/Setting/setting-progress-fg2.png", {280, 18}, barFill());
    art.picture("Common/Setting/setting-progress-thumb.png", {36, 36}, glossy(ellipse(), kGold).inset(2));
    sheet.picture("setting_title.png", {280, 72}, ribbon("设 置"));
    sheet.picture("setting-open.png", {123, 42}, toggle(true).inset(12, 0));
    sheet.picture("setting-close.png", {123, 42}, toggle(false).inset(12, 0));
}

void bubbles(Catalog& art, Album& sheet) {
    const Paint dark = kBlack.alpha(0.78);
    const Brush body = rimmed(rounded(12), dark, 1.5);
    // The tail spans 0 to 9 points across and the body starts at 8, so they overlap by a point and
    // leave no gap. There are no words in this brush, which is why the bubble for the other side
    // can simply be mirrored.
    const Brush tailed =
        fill(polygon({{0, 0.5}, {1, 1}, {1, 0}}), gold()).sized(9, 14).moved(-35.5, 0) + body.inset(8, 3, 1, 3);
    art.picture("Room/room-chat-bg-bg_b3.png", {80, 56}, tailed);
    art.picture("Room/room-chat-bg-bg_b2.png", {80, 56}, tailed.mirrored());
    sheet.picture("newmessage_bg.png", {96, 56},
                  fill(polygon({{0, 0}, {0.3, 1}, {1, 1}}), gold()).at(18, 6, 16, 10) + body.inset(1, 1, 1, 10));
}

// Corner buttons and bubbles go into the same album, so it is opened here and passed to both; the
// other steps open their own.
const Area kArea("table_kit", [](Catalog& art) {
    Album& sheet = art.sheet("Room/room-chat");
    cornerButtons(art, sheet);
    bubbles(art, sheet);
    menus(art);
    magicItems(art);
    sparks(art);
});

}  // namespace
}  // namespace art
