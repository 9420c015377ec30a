// What the betting tables share: buttons, chips, countdown, banners, the banker queue and the balance sheets.

#include "areas/betting.h"

namespace art {
namespace {

// Draws what several betting tables use in common: chips, buttons, countdown, banners, the queue
// for the banker's place and the balance sheets. kArea fetches one album and passes it through
// most steps, which also place single pictures in the catalog or open sheets of their own. Where
// two tables expect the same picture under different names, one brush is made and saved twice, so
// they stay alike. The chips are driven by this list of values: its index also selects the hue and
// the file name.
constexpr std::array kChipValues{10'000, 100'000, 500'000, 1'000'000, 5'000'000};
// One hue for each of kChipValues, in the same order. thrownChip() and chips() index both arrays
// with the same number, without a check.
constexpr std::array kChipHues{kGreen, kBlue, kRed, kPurple, kSlate};

void buttons(Album& sheet) {
    sheet.button({"jiantou_a.png", "jiantou_b.png"}, {76, 50},
                 button("", kWine) + chevron(kAmount).turned(90).sized(24, 24));
    sheet.button({"room-chat01.png", "room-chat02.png"}, {64, 64}, roundButton(emoji("💬")));
    sheet.button({"again_bet1.png", "again_bet2.png", "again_bet3.png"}, {132, 52}, button("重复下注"));
    sheet.button({"kill_bt1.png", "kill_bt2.png", "kill_bt3.png"}, {64, 64}, roundButton(plus(), kGreen));
    sheet.picture("history_btn1.png", {72, 76}, icon("📊", "走势"));
}

/// Small as it lies on the table, it is told by its colour, so its middle is coloured too.
Brush thrownChip(std::size_t index) {
    // The index must be below the number of chip values.
    const Hue hue = kChipHues[index];
    const Brush value = text(shortAmount(kChipValues[index]), {.paint = kWhite, .condense = true});
    // The coloured disc is 0.6 of the chip's width and the value 0.9 of the disc's, so the value
    // takes at most 0.6 * 0.9 = 0.54 of the chip.
    return chip("", hue) +
           (fill(ellipse(), vertical({hue.mid, hue.dark})) + value.part(0.5, 0.5, 0.9, 0.5)).part(0.5, 0.52, 0.6, 0.6);
}

void chips(Catalog& art, Album& sheet) {
    // Written out because the last name breaks the pattern of the others and could not be built
    // from its value. The array must be as long as kChipValues, whose size rules the loop below.
    constexpr std::array kFaces{"baccarat1w", "baccarat10w", "baccarat50w", "baccarat100w", "500w"};
    // `sheet` is still in use after this second album is opened, so the code relies on the catalog
    // keeping earlier references valid.
    Album& thrown = art.sheet("newRes/DiceRoom/dicebetchip/dicebetchip");
    for (std::size_t i = 0; i < kChipValues.size(); ++i) {
        const Brush token = chip(shortAmount(kChipValues[i]), kChipHues[i]);
        sheet.picture(fmt::format("{}_a.png", kFaces[i]), {84, 84}, token);
        // The effect is applied twice, on top of its own result, which sets this face further
        // apart from the normal one than a single press would.
        sheet.picture(fmt::format("{}_b.png", kFaces[i]), {84, 84}, token.pressed().pressed());
        // Thrown chips are named by their full value, such as "baccarat10000.png", and not by the
        // short names of the buttons.
        thrown.picture(fmt::format("baccarat{}.png", kChipValues[i]), {84, 84}, thrownChip(i));
    }
    // The light is 87 across, so it shows 1.5 points beyond a chip of 84 on each side, and the
    // picture's 112 leaves room for the glow.
    sheet.picture("baccarat_selected.png", {112, 112},
                  fill(ellipse(), 0xFFF3C4).glowing(kGoldLight, 9).sized(87, 87).moved(0, 1));
    art.picture("Room/sicbo_chips_1.png", {30, 30}, coin());
}

void numbers(Catalog& art, Album& sheet) {
    // The sign for ten thousand comes before the digits here, but after them in the atlas of the
    // hundred-player table, so the two strings are not interchangeable.
    art.atlas("Room/baccarat/baccaratbet_shuzi.png", {18, 25}, "万0123456789");
    sheet.picture("xiazhu-bg.png", {96, 26}, capsule());

    art.atlas("Room/baccarat/game_countshuzi.png", {19, 25}, "0123456789");
    sheet.picture("game_over.png", {270, 56}, rimmed(rounded(18), kBlack.alpha(0.6), 1.5));
    sheet.picture("program1.png", {232, 10}, barTrack());
    // One point smaller than the track on every side when centred on it, so the track's rim stays
    // visible.
    sheet.picture("program2.png", {230, 8}, barFill());
    sheet.picture("kill_miao.png", {28, 28}, text("秒", 22, kAmount));
    sheet.picture("xiazhuzhong.png", {124, 28}, text("下注时间", 22, kAmount));
    sheet.picture("game_end.png", {124, 28}, text("等待下局", 22, kCaption));
}

void banners(Catalog& art, Album& sheet) {
    constexpr Size kWords{440, 72};
    for (const char* ground : {"newRes/DiceRoom/tishi_bg.png", "newRes/common/tishi_bg.png"}) {
        art.picture(ground, {760, 104}, banner());
    }
    // Kept as brushes since each is saved both in the sheet and as a picture of its own.
    const Brush start = title("开始下注", 54);
    const Brush settling = title("本局结算中，请稍候", 42);
    sheet.picture("ttz_ts_01.png", kWords, start);
    sheet.picture("ttz_ts_02.png", kWords, title("买定离手", 54));
    sheet.picture("ttz_status_6.png", kWords, settling);
    art.picture("newRes/common/tishi_start.png", kWords, start);
    art.picture("newRes/common/tishi_jiesuan.png", kWords, settling);
    sheet.picture("change-banker.png", {620, 84}, banner("更换庄家"));
}

void people(Catalog& art) {
    Album& sheet = art.sheet("Room/chair_user");
    // The loss stands on "win_tag" and the gain on "lose_tag".
    sheet.picture("win_tag.png", {140, 34}, rimmed(pill(), kSlate.dark.alpha(0.9), 1.5));
    sheet.picture("lose_tag.png", {140, 34}, rimmed(pill(), kRed.dark.alpha(0.95), 1.5));
    sheet.picture("sicbo_player_other.png", {80, 80},
                  roundButton(Brush(), kBlue) + emoji("🧑🏻").at(28, 47, 32, 32) +
                      emoji("👩🏻").at(52, 47, 32, 32) + outlined("观众", 20, kAmount).at(40, 21, 60, 26));
    sheet.picture("Throughfiel_zhuang.png", {36, 36}, medal("庄", kRed));
    sheet.picture("player_bg.png", {60, 60}, rimmed(rounded(14), kWine.dark.alpha(0.85), 1.5));
    sheet.picture("dice_jinbi.png", {24, 24}, coin());
    sheet.picture("dice_rmb.png", {24, 24}, diamond());
    sheet.picture("dice_smallPlayerAvator.png", {68, 68}, fill(ellipse(), kWhite));

    art.picture("newRes/levelGift/tip.png", {34, 34}, glossy(ellipse(), kGold));
    art.picture("newRes/levelGift/jindutiao_1.png", {76, 10}, barTrack());
    // This fill has the full size of its track, and the inset leaves the rim free, so both can be
    // placed at the same point.
    art.picture("newRes/levelGift/jindutiao_2.png", {76, 10}, barFill(kGreen).inset(1));
}

void queue(Catalog& art, Album& sheet) {
    // All headings share the line at y 265. The well reaches from 85 to 281, so they lie inside
    // its top, with the divider at 251 right beneath them.
    const auto heading = [](const char* words, double x) { return text(words, 19, kCaption).at(x, 265, 70, 26); };
    const Brush ground = panel().inset(-4) + title("上庄列表", 30).at(200, 306, 200, 42) +
                         well().at(200, 183, 376, 196) + heading("排位", 70) + heading("昵称", 185) +
                         heading("金币", 305) + divider().at(200, 251, 360, 2);
    // Two tables load this ground from different folders; saving one brush under both names keeps
    // their lists identical.
    art.picture("ThroughField/list_bg.png", {400, 340}, ground);
    art.picture("newRes/dragontiger/list_bg.png", {400, 340}, ground);
    art.picture("newRes/dragontiger/list_line.png", {350, 2}, divider());
    sheet.picture("list_line.png", {350, 2}, divider());
    sheet.button({"Throughfiel_sqsz_a.png", "Throughfiel_sqsz_b.png"}, {136, 52}, button("申请上庄"));
    sheet.button({"Throughfiel_sqxz_a.png", "Throughfiel_sqxz_b.png"}, {136, 52}, button("申请下庄", kBlue));
}

/// Lines for the banker, for three winners 54 points apart beneath, and for the player.
/// `field` lies behind the texts of each line.
void balanceSheet(Catalog& art, std::string name, int bankerY, int ownY, const Brush& field = {}) {
    constexpr int kWidth = 600;
    // The own line's height on the sheets that need no extra foot; `foot` is measured from it.
    constexpr int kLowestOwnLine = 49;
    constexpr std::array kMedals{kGold, kSilver, kOrange};
    // Places one line by its height alone. Across, the ground runs from 35 to 565, the mark from
    // 55 to 165 and the field from 176 to 560, so mark and texts stay apart.
    const auto line = [field](const Brush& ground, const Brush& mark, double y) {
        return ground.at(kWidth / 2, y, 530, 48) + field.at(368, y, 384, 38) + mark.at(110, y, 110, 38);
    };
    const Brush winners = each(kMedals.size(), [=](int i) {
        // With the banker at 265 the winners stand at 211, 157 and 103, and an own line at 49
        // continues the same step. Lines are 48 high, so a smaller step than 54 would soon make
        // them touch.
        return line(well(10), medal(std::to_string(i + 1), kMedals[i]), bankerY - 54 * (i + 1));
    });
    // Where the own line stands higher, the panel ends as far beneath it as on the other sheets.
    const double foot = std::max(0, ownY - kLowestOwnLine);
    // The name is moved from here, so it must not be read after this call.
    art.picture(std::move(name), {kWidth, bankerY + 112},
                titledPanel("本局结算").inset(0, 0, 0, foot) +
                    line(plate(kRed, 10), text("庄 家", 26, kAmount), bankerY) + winners +
                    line(plate(kBlue, 10).inset(0, 2), text("我的输赢", 24, kAmount), ownY));
}

// The first sheet alone gets a light field behind its texts; the others use the empty default. On
// the last, banker and own line are both 50 higher than on the plain one, which leaves free space
// beneath its panel.
const Area kArea("betting", [](Catalog& art) {
    Album& sheet = art.sheet("Room/baccarat/baccarat_btn");
    buttons(sheet);
    chips(art, sheet);
    numbers(art, sheet);
    banners(art, sheet);
    queue(art, sheet);
    people(art);
    balanceSheet(art, "newRes/common/balance_bg.png", 265, 49, fill(rounded(8), 0xFBEBC8));
    balanceSheet(art, "newRes/common/game_endbg.png", 265, 49);
    balanceSheet(art, "newRes/common/balance_bg2.png", 265, 39);
    balanceSheet(art, "newRes/common/balance_bg1.png", 315, 99);
});

}  // namespace
}  // namespace art
