// Panels, dialogs and the small controls that every screen shares.

#include "kit/kit.h"

namespace art {
namespace {

// The usual size for the buttons in dialogs(); those that need another one spell it out.
constexpr Size kDialogButton{188, 70};

void panels(Catalog& art) {
    // The large pop-up leaves its top 76 points to a title and a close button; the frame fills the rest.
    art.picture("Common/common_new_bg.png", {1000, 640}, panel());
    // On the 1000 by 640 pop-up this leaves 30 at each side when centred and, under the 76 of the
    // title, 640 - 76 - 526 = 38 to share above and below.
    art.picture("Common/common-ann-frame.png", {940, 526}, well());
    art.picture("Common/common_new_bg2.png", {720, 526}, well());
    art.picture("Common/common_new_bg1.png", {820, 500}, panel());
    art.picture("Common/common_new_bg4.png", {720, 400}, panel().inset(0, 16, 0, 0));
    // The well measures 636 by 216 inside the 680 by 440 panel: 22 goes at each side, and 82 and
    // 142 at the other two edges.
    art.picture("Common/common_new_bg5.png", {680, 440}, panel() + well().inset(22, 82, 22, 142));
    art.picture("Common/common_newbg.png", {680, 420}, panel() + well().inset(16, 66, 16, 146));
    art.picture("Common/common_bg5.png", {800, 560}, panel());
    art.picture("Common/common_czbg.png", {330, 400}, plate());
    art.picture("Common/buy-bg.png", {560, 340}, panel());
    // A negative inset makes the panel 612 by 352, larger than the picture, so its outermost 6 on
    // every side are cut off.
    art.picture("Common/buy-notice-bg.png", {600, 340}, panel().inset(-6));
    // The line is centred at 310, half of 620, and runs from 50 to 570.
    art.picture("Common/achievement-tip-bg.png", {620, 220}, panel() + divider().at(310, 148, 520, 2));
}

void controls(Catalog& art) {
    art.picture("Common/list_tag.png", {100, 50}, glow(kGoldLight.alpha(0.5)));
    art.picture("Common/new2.png", {26, 26}, redDot());
    art.picture("Common/new.png", {50, 30}, badge("新品"));
    art.picture("Common/Loading/loading3.png", {90, 90}, spinner());
    art.picture("Common/Loading/status1.png", {70, 70}, spinner());
    art.picture("Common/laba01.png", {36, 36}, emoji("📣"));
    art.picture("Common/wx-icon.png", {64, 64}, roundButton(emoji("💬"), kGreen));

    // dialogs() asks for the same sheet name. A frame name used in both functions would be
    // reported by checkNames(), which also counts repeats within one area.
    Album& sheet = art.sheet("Common/common");
    // Screens use these two in either order, so neither may look dimmed.
    sheet.picture("common-close01.png", {64, 64}, closeButton());
    // Only the drawing shrinks, to about 59.5; the frame keeps its 64, so either name fits the
    // same place.
    sheet.picture("common-close02.png", {64, 64}, closeButton().scaled(0.93));
    sheet.picture("select.png", {42, 42}, checkBox(false));
    sheet.picture("selected.png", {42, 42}, checkBox(true));
    // What is typed into these is brown, so they are light.
    const Brush paper = inputFrame() + fill(rounded(10), vertical({0xF3E2BC, 0xFFF8E6})).inset(3);
    // The light fill is inset by 3 and so covers 434 by 52, leaving the outer edge of the input
    // frame visible.
    sheet.picture("safebox_kuang.png", {440, 58}, paper);
    sheet.picture("safebox_kuang_bg.png", {440, 58}, paper);
}

void dialogs(Catalog& art) {
    // Kept as brushes because several pairs below repeat them under other names and at another
    // size.
    const Brush confirm = button("确 定");
    const Brush cancel = button("取 消", kBlue);
    Album& sheet = art.sheet("Common/common");
    sheet.button({"common_queding_a.png", "common_queding_b.png"}, kDialogButton, confirm);
    sheet.button({"common_quxiao_a.png", "common_quxiao_b.png"}, kDialogButton, cancel);
    sheet.button({"game_queding_a.png", "game_queding_b.png"}, {180, 70}, confirm);
    sheet.button({"game_quxiao_a.png", "game__quxiao_b.png"}, {180, 70}, cancel);
    sheet.button({"xiaoqueding1.png", "xiaoqueding.png"}, kDialogButton, confirm);
    // The place in the list, not the suffix, tells button() which state a name stands for; here
    // the _b name comes first.
    sheet.button({"safe_quxiao_b.png", "safe_quxiao_a.png"}, kDialogButton, cancel);
    sheet.button({"kaishi_a.png", "kaishi_b.png"}, kDialogButton, button("快速开始", kGreen));
    sheet.button({"chongzhi_a.png", "chongzhi_b.png"}, kDialogButton, button("立即充值"));
    sheet.button({"wx-friend01.png", "wx-friend02.png"}, {160, 50}, button("发给好友", kGreen));
    sheet.button({"wx-allfriend01.png", "wx-allfriend02.png"}, {160, 50}, button("发到朋友圈"));
    sheet.picture("cz_icon1.png", {190, 150}, glow(kGoldLight.alpha(0.5)) + cardFan({0x3E, 0x2E, 0x0E}).inset(8));
    sheet.picture("cz_icon2.png", {190, 150}, halo(0) + coins(6).inset(6));

    Album& leaving = art.sheet("newRes/gameOut/game_out");
    leaving.picture("game_out.png", {300, 76}, ribbon("退出游戏"));
    leaving.picture("guang.png", {230, 230}, halo(0));
    // The first argument is the moment of an animation, as in luckyDraw(), where it is the t of a
    // frame; a constant gives a still picture.
    leaving.picture("baoxiang.png", {150, 150}, emoji("🎁").shadowed().inset(12) + sparkles(0.2, 5));
}

// Laid out about the middle line x = 640, in layers where each later term covers the earlier ones.
Brush splash() {
    const Brush stage = backdrop() + rays(kGoldLight.alpha(0.22), 20).at(640, 430, 1300, 1300) +
                        glow(kGoldLight.alpha(0.4)).at(640, 450, 760, 560);
    // The two smaller chips stand 92 to either side of 640. The large one comes last and spans 578
    // to 702, so it covers 24 of each neighbour.
    const Brush props =
        die(5).shadowed().turned(-20).at(372, 420, 96, 96) + die(1).shadowed().turned(14).at(440, 372, 80, 80) +
        coins(6).at(880, 410, 190, 190) + cardFan({0x3E, 0x2E, 0x0E}).at(640, 500, 440, 320) +
        chip(100'000).shadowed().at(548, 372, 108, 108) + chip(10'000).shadowed().at(732, 372, 108, 108) +
        chip(500'000).shadowed().at(640, 360, 124, 124);
    // The sparkles go in before the props, so dice, cards and chips hide them; the title lies over
    // everything.
    return stage + sparkles(0.3, 14).at(640, 420, 900, 460) + props +
           title("游戏大厅").shadowed(8).at(640, 228, 640, 150);
}

void loading(Catalog& art) {
    // Track and fill share this size, and the fill's inset of 4 leaves 752 by 18. Laid at the same
    // spot, the fill therefore sits inside the track.
    constexpr Size kBar{760, 26};
    art.picture("Login/loading01.jpg", kScreen, splash());
    art.picture("Login/loadingbg.png", kBar, barTrack());
    art.picture("Login/loading.png", kBar, barFill().inset(4));
    art.picture("Login/healthAlert.png", {1100, 26},
                text("抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。适度游戏益脑，沉迷游戏伤身。合理安排时间"
                     "，享受健康生活。",
                     {.size = 18, .paint = kCaption, .bold = false}));
}

const Area kArea("widgets", [](Catalog& art) {
    panels(art);
    controls(art);
    dialogs(art);
    loading(art);
});

}  // namespace
}  // namespace art
