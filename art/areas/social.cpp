// The social screens: leaderboards, friends, player card, profile, mail, horn bar, help and sharing.

#include "kit/kit.h"

namespace art {
namespace {

// Draws the pictures of the social screens. kArea passes one Catalog through eight functions,
// roughly one for a screen, and they share no state beyond it, the two sizes here and the small
// brushes sexSign, paper and radio. Many pictures come in numbered series, where the number in the
// file name also picks the entry of a local table. The order of such a table is therefore part of
// the file names: moving an entry changes what an existing number shows.
constexpr Size kHeading{320, 76};
constexpr Size kSign{32, 32};

// Blue with 男 for true, pink with 女 for false. Callers turn their own numbering into this flag,
// since the screens do not number the sexes alike.
Brush sexSign(bool male) {
    return glossy(ellipse(), male ? kBlue : kPink, 1.5) + text(male ? "男" : "女").part(0.5, 0.5, 0.66, 0.66);
}

/// A light ground for brown text.
Brush paper() {
    return rimmed(rounded(12), vertical({0xF0DDB4, 0xFFF6DE}), 2);
}

Brush radio(bool chosen) {
    // Both states share the same rim, so switching between them changes just the green dot. An
    // empty Brush adds nothing to the sum.
    return rimmed(ellipse(), 0x16050A, 2).inset(2) + (chosen ? glossy(ellipse(), kGreen, 0).inset(9) : Brush());
}

void controls(Catalog& art) {
    // The captions are left empty, so one picture per colour can serve under different words. The
    // first word of each entry goes into the file name, as in button_gold.png.
    for (const auto& [name, hue] : {std::pair{"gold", kGold}, {"green", kGreen}, {"blue", kBlue}, {"red", kRed}}) {
        art.picture(fmt::format("UI/common/button_{}.png", name), {160, 56}, button("", hue));
    }
    art.picture("UI/common/tab.png", {120, 52}, tab("", false));
    art.picture("UI/common/tab_on.png", {120, 52}, tab("", true));
    art.picture("UI/common/chevron.png", {26, 26}, chevron(gold()));
}

void hornBar(Catalog& art) {
    // The bar's contents stand 20 points right of its centre.
    art.picture("Common/laba-bg01.png", {686, 48}, capsule().inset(40, 0, 0, 0));
    // As wide as the visible capsule above: 686 less the 40 cut from its left is 646. Change the
    // two together. The same cut moves the capsule's middle from 343 to 363, the 20 points named
    // above.
    art.picture("Common/laba-ng01.png", {646, 160}, rimmed(rounded(20), Color(0x16050A, 0.95), 1.5));
}

void leaderboards(Catalog& art) {
    // Ordered from first place to third. The medals count from 1 and subtract one, while the
    // podiums count from 0 and use the number as it is, so top_1 and podium_0 are both gold.
    constexpr std::array kMetals{kGold, kSilver, kOrange};
    art.picture("UI/xol/LayerTop/bg.png", {1240, 712}, titledPanel("排行榜"));
    art.picture("UI/xol/LayerTop/reward_bg.png", {1040, 620}, titledPanel("昨日赢金榜"));
    art.picture("UI/xol/LayerTop/xiaotouciangkuang.png", {90, 90}, fill(ellipse(), kWhite));
    art.picture("UI/xol/LayerTop/trophy.png", {190, 170}, halo(0) + emoji("🏆").shadowed().inset(30));
    art.series("UI/xol/LayerTop/top_%d.png", 1, 3, {52, 52},
               [&](int rank) { return medal(std::to_string(rank), kMetals[rank - 1]); });
    art.series("UI/xol/LayerTop/podium_%d.png", 0, 2, {170, 130}, [&](int place) {
        const Hue metal = kMetals[place];
        // Centred on x 85, the middle of the canvas, but raised: y 76 plus half of 108 is 130, so
        // the light just reaches the top edge.
        return rays(metal.light.alpha(0.7)).at(85, 76, 170, 108) + glow(metal.light.alpha(0.5)).at(85, 76, 160, 108);
    });
}

void friends(Catalog& art) {
    art.picture("UI/xol/LayerFriend/bg.png", {1150, 690}, titledPanel("好 友"));
    art.picture("UI/xol/LayerFriend/face_bg.png", {600, 386}, panel());
    art.picture("UI/xol/LayerFriend/friend/touxiangk.png", {74, 74}, fill(ellipse(), kWhite));
    art.picture("UI/xol/LayerFriend/emoji.png", {56, 56}, roundButton(emoji("😊").scaled(1.25)));

    Album& sheet = art.sheet("Hall/friend");
    sheet.picture("friend_row.png", {328, 100}, plate().inset(2, 3));
    // Same size and inset as the plain row, so lighting a row does not shift it.
    sheet.picture("friend_row_on.png", {328, 100}, litPlate().inset(2, 3));
    // Here 0 is female and 1 is male. The player card's series runs from 1 to 2 instead, with 2
    // for female; testing for 1 suits both.
    art.series("UI/xol/LayerFriend/friend/sex_%d.png", 0, 1, kSign, [](int sex) { return sexSign(sex == 1); });
}

void playerCard(Catalog& art) {
    // The index is the number in magic_%d.png, and the series below asks for 0 to 5, so the list
    // must keep six entries. The order matches throwerLines in sounds.cpp: flowers, beer, kiss,
    // egg, slipper, bomb.
    constexpr std::array kThrown{"💐", "🍺", "💋", "🥚", "🩴", "💣"};
    constexpr std::array kRights{"💰", "📈", "🔐", "🎖️", "💬", "🌳", "🎡", "🎁"};
    const std::string folder = "UI/xol/LayerUser/";
    art.picture(folder + "bg.png", {1140, 668}, titledPanel("玩家资料"));
    art.picture(folder + "touxiang.png", {160, 160}, fill(ellipse(), kWhite));
    art.picture(folder + "ring.png", {80, 80}, stroke(ellipse(), gold(), 3.5));
    art.picture(folder + "ring_large.png", {156, 156}, stroke(ellipse(), gold(), 5));
    art.series(folder + "sex_%d.png", 1, 2, kSign, [](int sex) { return sexSign(sex == 1); });
    art.series(folder + "magic_%d.png", 0, 5, {84, 84},
               [&](int item) { return emoji(kThrown[item]).shadowed().inset(6); });
    art.picture(folder + "charm.png", kSign, emoji("💖"));
    art.picture(folder + "riches.png", kSign, emoji("👑"));
    art.atlas(folder + "level_nums.png", {26, 36}, "0123456789");
    art.picture(folder + "photo_empty.png", {44, 44}, emoji("🖼️").greyed().faded(0.25));
    art.picture(folder + "photo_add.png", {96, 96}, fill(rounded(8), 0x2A0C14) + plus(gold()).sized(40, 40));
    art.picture(folder + "photo_delete.png", {36, 36}, closeButton());

    art.picture(folder + "gift/bg.png", {780, 590}, titledPanel("赠送礼物"));
    art.picture(folder + "gift/sub.png", {76, 26}, badge("减魅力", kPurple));
    art.picture(folder + "gift/banner.png", {1000, 70}, banner());
    art.picture(folder + "gift/arrow.png", {70, 50}, arrow());

    const auto right = [](const char* pictograph) { return roundButton(emoji(pictograph).scaled(1.2), kPurple); };
    art.picture("UI/xol/LayerShop/vip/icon_vip_0.png", {96, 96}, right("👑"));
    // The files count from 1 because icon_vip_0 is the crown drawn above, hence id - 1. The end
    // comes from the table, so a ninth entry would add icon_vip_9.png without a change here.
    art.series("UI/xol/LayerShop/vip/icon_vip_%d.png", 1, kRights.size(), {96, 96},
               [&](int id) { return right(kRights[id - 1]); });
}

void profile(Catalog& art) {
    // The name's box on the own card, stretched to the name's width.
    art.picture("UI/xol/LayerHall/shangcheng.png", {48, 48}, rimmed(rounded(12), Paint(0x16050A), 1.5));
    art.picture("Common/UserInfo/touciangkuang.png", {160, 160}, fill(ellipse(), kWhite));
    art.picture("Common/common-sex01.png", kSign, sexSign(true));
    art.picture("Common/common-sex02.png", kSign, sexSign(false));
    art.picture("newRes/common/upname.png", {28, 28}, emoji("✏️"));

    Album& sheet = art.sheet("Common/UserInfo/userinfo");
    sheet.picture("user-info-Title.png", kHeading, ribbon("我的资料"));
    sheet.picture("userinfo-Camera.png", {54, 54}, roundButton(emoji("📷").scaled(1.1), kBlue));
    sheet.picture("name_bg.png", {290, 46}, paper());
    sheet.picture("user-info-editbg.png", {592, 46}, paper());
    sheet.picture("user-info-edit012.png", {28, 28}, emoji("✏️"));
    // Here _a is the chosen state and _b the empty one, the other way round from the safe box
    // tabs.
    sheet.picture("user-info-xuan_a.png", {40, 40}, radio(true));
    sheet.picture("user-info-xuan_b.png", {40, 40}, radio(false));
    sheet.picture("new_jd01.png", {300, 28}, barTrack());
    // This fill is made smaller than its track instead of being inset: 294 by 22 against 300 by
    // 28. It has to be placed 3 points in from the track's edges, and the purple bar below keeps
    // the same margin.
    sheet.picture("new_jd02.png", {294, 22}, barFill(kOrange));
    sheet.picture("userinfo-jindutiao_a.png", {230, 28}, barTrack());
    sheet.picture("userinfo-jindutiao_b.png", {224, 22}, barFill(kPurple));
    sheet.button({"userinfo-shengji_a.png", "userinfo-shengji_b.png"}, {100, 50}, button("升级"));
    sheet.button({"user-info-register01.png", "user-info-register02.png"}, {190, 64}, button("注册帐号", kGreen));
}

void mailAndHelp(Catalog& art) {
    art.picture("UI/xol/LayerMessage/bg.png", {1010, 650}, titledPanel("邮 件"));
    art.picture("UI/xol/LayerMessage/letter.png", {60, 60}, emoji("✉️").shadowed().inset(4));
    art.picture("UI/xol/LayerMessage/collected.png", {130, 70}, stamp("已领取"));

    Album& sheet = art.sheet("Help/help");
    sheet.picture("help-Title.png", kHeading, ribbon("游戏规则"));
    sheet.picture("help-edit-bg.png", {720, 210}, paper());
    // The send button lives in the help sheet, so whatever shows it needs that sheet.
    sheet.button({"marquee_fasong_a.png", "marquee_fasong_b.png"}, {120, 55}, button("发 送"));
}

void sharing(Catalog& art) {
    // One share button: its pictograph, the caption under it and the colour of the disc.
    struct Target {
        const char* pictograph;
        const char* name;
        Hue hue;
    };
    // Static, so that the lambda below can read it without capturing it. An entry's index is the
    // number in target_%d.png, and the series asks for 0 to 4.
    static constexpr Target kTargets[] = {{"💬", "好友", kGreen},
                                          {"🌈", "朋友圈", kTeal},
                                          {"👥", "群聊", kBlue},
                                          {"⭐", "空间", kOrange},
                                          {"📣", "动态", kRed}};
    art.picture("UI/xol/LayerShare/bar.png", {1280, 139}, fill(kWine.paint()) + waves() + fill(gold()).top(3));
    art.series("UI/xol/LayerShare/target_%d.png", 0, 4, {104, 116}, [](int i) {
        const Target& target = kTargets[i];
        // The disc spans y 33 to 115 of the 116 points and the caption takes the lowest 30, which
        // leaves 3 points between them.
        return roundButton(emoji(target.pictograph).scaled(1.15), target.hue).at(52, 74, 82, 82) +
               text(target.name, 22, kCaption).bottom(30);
    });
}

const Area kArea("social", [](Catalog& art) {
    controls(art);
    hornBar(art);
    leaderboards(art);
    friends(art);
    playerCard(art);
    profile(art);
    mailAndHelp(art);
    sharing(art);
});

}  // namespace
}  // namespace art
