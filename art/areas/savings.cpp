// The safe box and the piggy bank.

#include "kit/kit.h"

namespace art {
namespace {

// Draws the pictures of the safe box and the piggy bank and puts them in the catalog. kArea holds
// the entry function, which hands one Catalog to safeBox and then to piggyBank. Both add some
// pictures under a full path and the rest to an Album from art.sheet. tabPair serves safeBox and
// makes two pictures from one name: "cunqu" gives safebox_cunqu_a.png for the tab at rest and
// safebox_cunqu_b.png for the chosen one.
void tabPair(Album& sheet, const char* name, const char* caption, Size size) {
    sheet.picture(fmt::format("safebox_{}_a.png", name), size, tab(caption, false));
    sheet.picture(fmt::format("safebox_{}_b.png", name), size, tab(caption, true));
}

void safeBox(Catalog& art) {
    constexpr Size kSideTab{196, 80};
    constexpr Size kTopTab{190, 58};
    constexpr Size kButton{190, 70};
    constexpr Size kTrack{470, 26};
    art.picture("Safebox/safebox_jindutiao_1.png", kTrack, barTrack());
    // Fill and track share one canvas size, so they line up when laid at the same spot; the inset
    // of 4 keeps the track's edge in sight.
    art.picture("Safebox/safebox_jindutiao_2.png", kTrack, barFill().inset(4));
    art.picture("Safebox/safebox_anniu.png", {52, 52}, coin().shadowed(2).inset(2));

    Album& sheet = art.sheet("Safebox/safebox");
    sheet.picture("safebox_title.png", {300, 72}, ribbon("保险箱"));
    tabPair(sheet, "cunqu", "存取金币", kSideTab);
    tabPair(sheet, "zhuanzhang", "转 账", kSideTab);
    tabPair(sheet, "zzjl", "转账记录", kSideTab);
    tabPair(sheet, "cunjinbi", "存金币", kTopTab);
    tabPair(sheet, "qujinbi", "取金币", kTopTab);
    sheet.picture("safebox_shuo.png", {70, 70}, icon("🔑", "改密码"));
    sheet.picture("safebox_bg1.png", {716, 250}, fill(kWhite.alpha(0.05)) + divider().top(2) + divider().bottom(2));
    sheet.picture("safebox_jb_bg.png", {170, 60}, bubble("", kWine));
    sheet.picture("safebox_shengji.png", {44, 44}, roundButton(arrow(kBody).turned(-90), kGreen));
    sheet.picture("safebox_heng-bg.png", {700, 52}, fill(rounded(10), kBlack.alpha(0.35)));
    sheet.button({"safebox_jia_a.png", "safebox_jia_b.png"}, {64, 64}, roundButton(plus(), kGreen));
    sheet.button({"safebox_jian_a.png", "safebox_jian_b.png"}, {64, 64}, roundButton(minus(), kBlue));
    sheet.button({"safe_queding_a.png", "safe_queding_b.png"}, kButton, button("确 定"));
    // The place in the list decides which state a name gets, not its suffix. Here and in the next
    // line _b comes first, the reverse of the buttons above.
    sheet.button({"safebox_zhuanz_b.png", "safebox_zhuanz_a.png"}, kButton, button("转 账", kGreen));
    sheet.button({"safebox_qingkong_b.png", "safebox_qingkong_a.png"}, kButton, button("清空记录", kRed));
}

/// The screen writes its two figures into the gaps.
Brush piggyTerms() {
    const auto words = [](const char* line, Align align, Color color = kBody) {
        return text(line, {.size = 24, .paint = color, .bold = false, .align = align});
    };
    // A box is given by its middle, with y rising from the bottom. The first line's words fill x
    // 20 to 220 and 303 to 413, which leaves 83 points for a figure; the third leaves 280 to 358.
    // Longer words need both boxes moved.
    return well().inset(0, 4, 0, 160) + words("您每次下注额的", Align::Left).at(120, 285, 200, 34) +
           words("会由系统", Align::Left).at(358, 285, 110, 34) +
           words("存入存钱罐，不会多扣您的金币。", Align::Left).at(215, 245, 390, 34) +
           words("当前VIP等级最多可存", Align::Left).at(150, 195, 260, 34) +
           words("万", Align::Left).at(378, 195, 40, 34);
}

Brush piggyHelp() {
    const auto heading = [](const char* words, double x) { return text(words, 20, kAmount).at(x, 452, 120, 28); };
    const Brush levels = each(14, [](int level) {
        // Rows are 30 high and 30 apart, so they touch: level 0 is centred at 415 and level 13 at
        // 25, just inside the lower edge.
        const double y = 415 - 30 * level;
        return fill(kBlack.alpha(level % 2 ? 0.1 : 0.3)).at(240, y, 452, 30) +
               text(fmt::format("VIP{}", level), 20, kCaption).at(60, y, 80, 28);
    });
    return rimmed(rounded(16), kWine.paint()) + title("存钱罐说明", 30).at(240, 494, 300, 44) + heading("等级", 60) +
           heading("存入比例", 155) + heading("存储上限", 275) + heading("1钻可取", 395) + levels;
}

void piggyBank(Catalog& art) {
    art.picture("newRes/piggyBank/pig_bg.png", {960, 560},
                titledPanel("存钱罐") + text("已存金币", 24, kCaption).at(470, 60, 120, 34));
    Album& sheet = art.sheet("newRes/piggyBank/pig");
    // Later layers cover earlier ones, so the pig hides part of the coins. Its box ends at y 254
    // and the single coin's starts at 252, which sets that coin right on top.
    sheet.picture("pig.png", {340, 340},
                  halo(0) + coins(6).at(84, 84, 120, 120) + coins(3).at(262, 76, 96, 96) +
                      emoji("🐷").shadowed().at(170, 166, 176, 176) + coin().at(170, 278, 52, 52) + sparkles(0.3, 7));
    sheet.picture("pig_text.png", {420, 320}, piggyTerms());
    sheet.picture("reward_bg.png", {224, 46}, capsule());
    sheet.picture("pig_help.png", {52, 52}, medal("?"));
    sheet.picture("pig_help_text.png", {480, 526}, piggyHelp());
    // The button's own caption stays empty because the word goes left, x 13 to 71, and the diamond
    // right, from 118; the space between them is free.
    sheet.button({"pig_get1.png", "pig_get2.png"}, {158, 64},
                 button("") + text("取出", 26, kGold.ink).at(42, 34, 58, 36) + diamond().at(132, 34, 28, 28));
}

const Area kArea("savings", [](Catalog& art) {
    safeBox(art);
    piggyBank(art);
});

}  // namespace
}  // namespace art
