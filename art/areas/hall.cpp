// The hall: its ground and bars, the buttons of its layout, and those that it builds in code.

#include "kit/kit.h"

namespace art {
namespace {

// Fills the catalogue with the hall's pictures in four steps, which kArea runs one after another.
// The first three take the whole catalogue, because their files lie in several folders and sheets,
// while the last gets one sheet already opened and names its files relative to it. Still pictures
// are given a finished brush, and animations a function that draws the frame for a time t. The
// steps share the sizes below but no changing state, so none relies on what another has drawn.
constexpr Size kIcon{84, 88};
constexpr Size kMenuIcon{84, 76};
constexpr Size kAccountButton{188, 70};

// Takes the bare name and adds folder and extension: "bg" becomes UI/xol/LayerHall/bg.png.
std::string layoutPicture(const char* name) {
    return fmt::format("UI/xol/LayerHall/{}.png", name);
}

void ground(Catalog& art) {
    // One strip serves both bars: at the bottom of the upper and at the top of the lower, so both
    // gold lines face the middle of the screen. The bars' gradients use the same two colours in
    // opposite order for the same reason.
    const Brush edge = fill(Color(0xB9822A, 0.9));
    art.picture(layoutPicture("bg"), kScreen, backdrop());
    art.picture(layoutPicture("top_bar"), {1280, 104}, fill(vertical({0x14060C, 0x2E0D18})) + edge.bottom(2));
    art.picture(layoutPicture("bottom_bar"), {1280, 110}, fill(vertical({0x2E0D18, 0x14060C})) + edge.top(2));

    // The frame on the next line is 8 larger each way than this disc, twice its rim of 4.
    art.picture(layoutPicture("touxiangtupian"), {84, 84}, fill(ellipse(), kWhite));
    art.picture(layoutPicture("avatar_frame"), {92, 92}, rimmed(ellipse(), kWine.mid, 4));
    // The icon keeps to the leftmost 48 points, here and in the next picture, which leaves 172 of
    // 220 and 112 of 160 free for the amount.
    art.picture(layoutPicture("money_bg"), {220, 46}, capsule() + coin().inset(6).left(48));
    art.picture(layoutPicture("rmb_bg"), {160, 46}, capsule() + diamond().inset(6).left(48));
    art.picture(layoutPicture("add"), {40, 40}, roundButton(plus(), kGreen));
    art.picture(layoutPicture("icon_glow"), {100, 100}, glow(kGoldLight.alpha(0.4)));
    // This one lies outside the LayerHall folder, so its path is written out instead of going
    // through layoutPicture.
    art.picture("UI/xol/LayerTop/isReward.png", {30, 26}, badge("奖"));
}

/// Each is named after its widget in the layout, and its caption after the screen it opens.
void layoutIcons(Catalog& art) {
    struct Entry {
        const char *widget, *pictograph, *caption;
        bool tagged = false;  // a label of the layout stands over the top of the picture
    };
    // The first value becomes the file name, so it has to match the widget exactly. Rows that
    // leave out the last value get tagged = false.
    constexpr Entry kEntries[]{
        {"btn_shop", "💎", "充值"},
        {"btn_vip", "👑", "VIP"},
        {"btn_banker", "🔐", "保险箱"},
        {"Button_rank", "🏆", "排行"},
        {"btn_bigwheel", "🎡", "抽奖", true},
        {"btn_tree", "🌳", "摇钱树"},
        {"Button_activity", "🎉", "限时活动"},
        {"btn_newplayer", "🎀", "七日好礼"},
        {"btn_red", "🧧", "红包"},
        {"Button_14", "🎫", "兑换码"},
        {"btn_renwu", "📜", "任务"},
        {"btn_oneGetMore", "💳", "幸运翻牌"},
        {"btn_fuli", "💝", "福利"},
        {"btn_friend", "👫", "好友"},
        {"btn_message", "✉️", "邮件"},
        {"btn_activity", "🎁", "活动"},
        {"btn_moneyPig", "🐷", "存钱罐"},
        {"btn_bag", "💰", "聚宝盆"},
        {"btn_onlineGift", "⏰", "在线奖励", true},
        {"btn_more", "⚙️", "更多"},
        {"btn_yue_chong", "🛍️", "充值中心"},
    };
    for (const auto& [widget, pictograph, caption, tagged] : kEntries) {
        // A tagged figure gives up 18 points at the top and 10 at either side, and none at the
        // foot. Only the figure shrinks; the caption is passed to icon unchanged.
        const Brush figure = tagged ? emoji(pictograph).inset(10, 18, 10, 0) : emoji(pictograph);
        art.picture(layoutPicture(widget), kIcon, icon(figure, caption));
    }
}

/// These frames are the whole faces of their buttons.
void animatedButtons(Catalog& art) {
    art.sheet("Hall/quick_start").frames("quick_start%d.png", 0, 14, {256, 84}, [](double t) {
        return shining(button("快速开始"), t);
    });

    Album& sheet = art.sheet("Hall/hall_othereffect");
    sheet.frames("showicon_%d.png", 0, 10, kIcon,
                 [](double t) { return icon(emoji("🛒").turned(5 * swing(t)), "商城") + sparkles(t, 3).top(56); });
    // File numbers start at 1 here, not at 0 as in the cart's frames above. The drawing depends on
    // t alone, so the numbering does not affect it.
    sheet.frames("dog_%d.png", 1, 11, kIcon, [](double t) {
        // The packet is added after the turn, so it stays still while the dog rocks.
        return icon(emoji("🐶").turned(9 * swing(t)) + emoji("🧧").part(0.84, 0.26, 0.5, 0.5), "新年红包");
    });
    sheet.frames("common-update%02d.png", 1, 4, {70, 74}, [](double t) {
        // The arrow is turned first and moved afterwards, so it bobs up and down, and the green
        // disc around it stays put.
        return icon(roundButton(arrow(kBody).turned(-90).moved(0, 2 * swing(t)), kGreen), "更新");
    });

    art.sheet("newRes/FireWorks/fireworksline").frames("TX_dianranyinxian_%02d.png", 1, 10, {80, 80}, [](double t) {
        // Spark and spray are placed as one group. In a picture of 80 points it is 38.4 wide, with
        // its centre at 57.6 across and 60.8 up, so it just reaches the top edge.
        return (sparkle(kGoldLight).turned(90 * t).scaled(0.6 + 0.4 * pulse(2 * t)) +
                spray(t, sparkle(kGoldLight), 6, 10))
            .part(0.72, 0.76, 0.48, 0.48);
    });
}

// A button gets two file names but one face, so its two states cannot drift apart in their
// drawing. Entries made with picture have a single file and no second state.
void codeButtons(Album& sheet) {
    sheet.picture("Hall_gengduo_bg.png", {116, 404}, plate(kWine, 18));
    sheet.button({"Hall_shezhi_a.png", "Hall_shezhi_b.png"}, kMenuIcon, icon("🔧", "设置"));
    sheet.button({"Hall_qiandao_a.png", "Hall_qiandao_b.png"}, kMenuIcon, icon("🗓️", "签到"));
    sheet.button({"Hall_gonggao_a.png", "Hall_gonggao_b.png"}, kMenuIcon, icon("📢", "公告"));
    sheet.button({"Hall_fankui_a.png", "Hall_fankui_b.png"}, kMenuIcon, icon("📝", "反馈"));
    sheet.picture("Hall_share.png", kMenuIcon, icon("💌", "分享"));
    // The caption is empty because the arrow, mirrored to point the other way, is laid over the
    // face instead.
    sheet.button({"fanhui_a.png", "fanhui_b.png"}, {70, 56}, button("") + arrow(kGold.ink).mirrored().sized(34, 28));
    sheet.picture("btn_bg.png", {80, 80}, roundButton({}));
    sheet.picture("fireworks.png", {56, 56}, emoji("🧨"));

    sheet.button({"user-info-denglu_a.png", "user-info-denglu_b.png"}, kAccountButton, button("登 录"));
    sheet.button({"user-info-zhuce_a.png", "user-info-zhuce_b.png"}, kAccountButton, button("注 册"));
    sheet.button({"user-info-qhzh_a.png", "user-info-qhzh_b.png"}, kAccountButton, button("切换帐号", kBlue));
}

const Area kArea("hall", [](Catalog& art) {
    ground(art);
    layoutIcons(art);
    animatedButtons(art);
    codeButtons(art.sheet("Hall/GameHall"));
});

}  // namespace
}  // namespace art
