// The dice table.

#include "rules/dice.h"

#include "areas/betting.h"

namespace art {
namespace {

namespace rule = rules::dice;

// Indexed by area number, so the three wide areas must be numbered 0 to 2. No other area may be
// looked up here.
constexpr std::array kWideHues{kBlue, kOrange, kRed};
// The board and the lights in table() both use these sizes. Changing one here resizes both, but
// the positions in board() are written for the present sizes and must then be worked out anew.
constexpr Size kSideArea{288, 136};
constexpr Size kMiddleArea{297, 136};
constexpr Size kTotalArea{123, 120};

std::string oddsOf(int area) {
    return fmt::format("1:{}", rule::kOdds[area]);
}

// --- The board

// Chips bury the middle of an area, so its name and odds are also in its top corners. The player's stake stands on
// the foot of an area, so what is written there keeps above it.

Brush wideArea(int area, const char* meaning) {
    // The middle area's name is longer than the one-character names beside it, so its strip in the
    // corner is wider.
    const Brush heading = title(rule::nameOf(area), 24).left(area == rule::kMiddleWide ? 72 : 48) +
                          text(oddsOf(area), 20, kAmount).right(62);
    // The meaning is centred 26 below the middle of a 136-high area, so it covers heights 30 to 54
    // and leaves the lowest 30 points to the stake.
    return areaGround(kWideHues[area], rounded(12)) + heading.top(36) +
           title(rule::nameOf(area), 52).sized(180, 64).moved(0, 10) +
           text(meaning, 19, kCaption).sized(180, 24).moved(0, -26);
}

// The same scheme as a wide area in a smaller space: the corner tag repeats the total, and the
// odds end 25 points above the foot.
Brush totalArea(int area) {
    return areaGround(kPurple, rounded(10)) +
           (fill(rounded(7), kAmount) + text(rule::nameOf(area), 16, kGold.ink)).at(14, 108, 24, 21) +
           title(rule::nameOf(area), 40).sized(90, 52).moved(0, 10) +
           text(oddsOf(area), 18, kCaption).sized(90, 22).moved(0, -24);
}

Brush board() {
    // Seven totals to a row, the lower ones above. Index 9 falls in column 2 of the second row, at
    // x 511.4. The grid has 14 places; an index of 14 would land on top of index 7. The step of
    // 126.2 makes the row run from 197.5 to 1077.7, nearly flush with the wide areas' 198 to 1078.
    const Brush totals = each(rule::kAreas - rule::kFirstTotal, [](int i) {
        return totalArea(rule::kFirstTotal + i)
            .at(259 + 126.2 * (i % 7), i < 7 ? 329 : 203.5, kTotalArea.w, kTotalArea.h);
    });
    return wideArea(rule::kLeftWide, "4 至 10 点").at(342, 460, kSideArea.w, kSideArea.h) +
           wideArea(rule::kMiddleWide, "三颗相同").at(638, 460, kMiddleArea.w, kMiddleArea.h) +
           wideArea(rule::kRightWide, "11 至 17 点").at(934, 460, kSideArea.w, kSideArea.h) + totals;
}

Brush rulesPicture() {
    std::vector<std::string> totals{"点数"};
    std::vector<std::string> odds{"赔率"};
    // A total and 21 less that total are equally likely with three dice, so they share a column,
    // as in 4/17. The loop ends before the big totals, or the pairs would come again reversed. The
    // odds are read for the lower total alone, so the rules must pay both alike, and the areas
    // must be numbered by rising total.
    for (int area = rule::kFirstTotal; rule::totalOf(area) < rule::kLeastBig; ++area) {
        totals.push_back(fmt::format("{}/{}", rule::totalOf(area), 21 - rule::totalOf(area)));
        odds.push_back(oddsOf(area));
    }
    // The wide areas' odds come from the rules, so a change there reaches this text; the ranges of
    // points are written out and must be kept in step by hand.
    const std::string words = fmt::format(
        "庄家摇三颗骰子，猜它们的点数之和。先选筹码，再点击区域下注。\n"
        "<b>小</b>　4 至 10 点，赔率 {}。\n<b>大</b>　11 至 17 点，赔率 {}。\n"
        "<b>豹子</b>　三颗点数相同，赔率 {}。开出豹子时，大和小都输。\n"
        "<b>点数</b>　猜中点数之和，按下表赔付；豹子也算。",
        oddsOf(rule::kLeftWide), oddsOf(rule::kRightWide), oddsOf(rule::kMiddleWide));
    return titledPanel("骰子玩法") + paragraph(words, 25).inset(48, 98, 36, 150) +
           textTable({totals, odds}).at(430, 92, 772, 104);
}

void table(Catalog& art, Album& sheet) {
    // Painted from back to front: the shade comes last and darkens the lower edge of the felt too.
    art.picture("newRes/DiceRoom/dice_roomBg.jpg", kScreen,
                backdrop() + feltTable(kPurple, rounded(46)).at(638, 358, 1006, 530) + board() + bottomShade());
    art.picture("newRes/DiceRoom/dicehelp.png", {860, 450}, rulesPicture());
    sheet.picture("dice_roomtop.png", {1280, 92},
                  fill(vertical({kBlack.alpha(0.6), kBlack.alpha(0.35)})) + divider().bottom(2) +
                      capsule().at(387, 32, 280, 46) + text("开奖记录", 20, kCaption).at(310, 72, 110, 28));
    // The bottom reaches 30 points past the picture, more than the corner radius of 24, so the
    // lower corners and rim are cut off and the panel seems to rise from the edge.
    sheet.picture("dice_roomdi.png", {780, 108}, rimmed(rounded(24), kWine.dark.alpha(0.8), 1.5).inset(40, 0, 0, -30));

    // The order of the list sets the file numbers: 1 and 2 fit the middle area, 3 and 4 the side
    // areas, 5 and 6 the totals.
    for (int look = 1; const Size size : {kMiddleArea, kMiddleArea, kSideArea, kSideArea, kTotalArea, kTotalArea}) {
        sheet.picture(fmt::format("dice_an{}.png", look++), size, areaLight(rounded(11)));
    }
    sheet.button({"dice_help_a.png", "dice_help_b.png"}, {56, 56}, roundButton(text("?", 0, kAmount).scaled(1.3)));
    sheet.button({"dice_more01.png", "dice_more02.png"}, {72, 34}, button("更多", kBlue));
    sheet.button({"dice_apple_banker01.png", "dice_apple_banker02.png"}, {74, 74},
                 roundButton(text("上庄", 0, kGold.ink).scaled(1.3), kGold));

    art.atlas("newRes/DiceRoom/dice_timeNum.png", {22, 30}, "0123456789");
    sheet.picture("dice_time.png", {260, 48}, capsule().inset(0, 8, 60, 0));
    sheet.picture("start_bet.png", {120, 30}, text("下注时间", 22, kAmount).moved(-12, 0));
    sheet.picture("wait_bet.png", {120, 30}, text("等待下局", 22, kCaption).moved(-12, 0));

    sheet.picture("dice_nullPlayer.png", {92, 92}, emptyChair(ellipse()));
    sheet.picture("dice_playerAvator.png", {88, 88}, fill(ellipse(), kWhite));
    sheet.picture("table_player.png", {104, 48}, rimmed(rounded(12), kWine.dark.alpha(0.92), 1.5));
    sheet.picture("dice_bankerAvator.png", {74, 74},
                  portrait("👲🏻", kOrange).clipped(ellipse()) + stroke(ellipse(), gold(), 4));
}

// --- The cup

Brush saucer() {
    // The dark ellipse lies 8 percent of the height below the gold one, so a strip of it shows
    // beneath as the saucer's thickness.
    return fill(ellipse(), 0x6E4412).part(0.5, 0.46, 1, 0.92) +
           (fill(ellipse(), gold()) + fill(ellipse(), radial({0xA3232A, 0x4E0C12})).scaled(0.92, 0.88))
               .part(0.5, 0.54, 1, 0.92);
}

// The parts overlap on purpose, so their order counts. The knob goes first and the dome hides its
// foot; the hem's gold shows as a thin crescent below the lacquer; the medal lies on top.
Brush lid() {
    const Paint lacquer = horizontal({0x4E0C12, 0xC8383A, 0xE8685C, 0xA3232A, 0x3A080C});
    const Brush body = fill(ellipse(), lacquer).part(0.5, 0.56, 1, 0.72) + fill(lacquer).part(0.5, 0.36, 1, 0.4);
    const Brush hem = fill(ellipse(), gold()).part(0.5, 0.15, 1, 0.3) + fill(ellipse(), lacquer).part(0.5, 0.2, 1, 0.3);
    return glossy(ellipse(), kGold).part(0.5, 0.93, 0.2, 0.14) + hem + body + medal("福").part(0.5, 0.46, 0.42, 0.42);
}

/// `base` is the height of the saucer in the frame, which makes up for the height at which an animation is played.
Brush cup(double base, const std::function<Brush(Brush)>& moveLid = std::identity()) {
    // moveLid receives the lid, 92 by 96, centred in a box of 200 by 200, so it can shift, turn or
    // add light without touching the saucer. The default hands the lid back unchanged. The shadow
    // is cast by both together, after the move.
    return (saucer().at(100, base, 132, 40) + moveLid(lid().sized(92, 96)).at(100, base + 38, 200, 200)).shadowed();
}

void cupAnimations(Catalog& art) {
    constexpr Size kFrame{200, 170};
    art.sheet("newRes/DiceRoom/waiteOpen/waiteOpen").frames("banker_waite%02d.png", 1, 7, kFrame, [](double t) {
        return glow().faded(0.3 + 0.06 * pulse(t)) + cup(58) + sparkles(t, 2).inset(44, 30);
    });
    art.sheet("newRes/DiceRoom/shakeDice/shakedice").frames("yb_rdh_d%02d.png", 1, 16, kFrame, [](double t) {
        // Tripling the pulse and capping it at 1 brings the shaking to full strength once the
        // pulse reaches a third, and holds it there. The tilt and the sideways shift use the same
        // swing, so the cup leans the way it moves.
        const double force = std::min(1.0, 3 * pulse(t));
        return cup(41).turned(16 * force * swing(4 * t)).moved(8 * force * swing(4 * t), 14 * force);
    });
    art.sheet("newRes/DiceRoom/opendice/opendice").frames("open_dice%02d.png", 1, 18, kFrame, [](double t) {
        // The lid is fully open at t = 0.5 and then stays put. At t = 0.25 the lift is 0.5: turned
        // by 16, moved 11 across and 15 up. The glow is painted before the lid, so it shines from
        // behind it.
        const double lift = std::min(1.0, 2 * t);
        return cup(44, [=](const Brush& top) {
            return glow().faded(lift).sized(130, 80).moved(0, -28) + top.turned(32 * lift).moved(22 * lift, 30 * lift);
        });
    });
    art.sheet("newRes/DiceRoom/dicewin/dicewin").frames("dicewin%02d.png", 1, 7, kFrame, [](double t) {
        // The coins are painted first and so fly out behind the cup, while the lid hops by up to
        // 14 times the pulse.
        return spray(t, coin(), 10, 24) + cup(50, [=](const Brush& top) { return top.moved(0, 14 * pulse(t)); });
    });
}

// --- The throw

Brush outcome(int area) {
    // Valid for the three wide areas alone, as it reads kWideHues. The middle one is cut to a
    // single character to stay legible in a small bead.
    return bead(area == rule::kMiddleWide ? "豹" : rule::nameOf(area), kWideHues[area]);
}

void opening(Catalog& art, Album& sheet) {
    art.picture("newRes/DiceRoom/yb_gx_ht.png", {900, 640},
                fill(ellipse(), radial({kBlack.alpha(0.85), kBlack.alpha(0.75), kBlack.alpha(0.45), kBlack.alpha(0)})) +
                    glow(kGoldLight.alpha(0.45)).sized(520, 400));
    // The beam is narrow at the top, 0.42 to 0.58 of the width, spreads to the full width at the
    // foot and fades out on the way down.
    art.picture("newRes/DiceRoom/openDiceLight.png", {160, 180},
                fill(polygon({{0.42, 1}, {0.58, 1}, {1, 0}, {0, 0}}),
                     vertical({kAmount.alpha(0.55), kAmount.alpha(0.2), kAmount.alpha(0)})));
    // The plate stands at the screen's centre; its dish, higher up, holds the three dice where they first lie and the
    // row into which those of the highest-paying totals jump, 50 points above the centre.
    sheet.picture("yb_z_1.png", {320, 280}, saucer().shadowed(6).at(160, 170, 304, 188));
    sheet.picture("yb_z_2.png", {220, 260}, lid().shadowed().inset(8, 8, 8, 4));
    sheet.series("ttz_sezi_%d.png", 1, 6, {50, 50}, [](int pips) { return die(pips).shadowed(2).inset(2); });
    // The larger inset makes room for the glow: the die itself is 56 across here and 46 in the
    // plain series.
    sheet.series("yb_sz_j%d.png", 1, 6, {76, 76}, [](int pips) { return die(pips).glowing(kGoldLight, 5).inset(10); });
    sheet.picture("effect.png", {300, 300}, halo(0));
    art.sheet("newRes/DiceRoom/baozi").frames("yb_bz_%d.png", 1, 3, {180, 150}, [](double t) {
        return flames(t).inset(14, 20, 14, 50) + title("豹子", 40).top(70).scaled(1 + 0.05 * swing(t));
    });

    sheet.picture("resultbg.png", {260, 72}, rimmed(pill(), kWine.paint()));
    art.font("newRes/DiceRoom/yb_sz_ds.fnt", {36, 50}, "0123456789");
    sheet.picture("point.png", {46, 50}, title("点"));
    sheet.picture("small.png", {56, 56}, outcome(rule::kLeftWide));
    sheet.picture("king.png", {56, 56}, outcome(rule::kMiddleWide));
    sheet.picture("big.png", {56, 56}, outcome(rule::kRightWide));
}

void roadMaps(Catalog& art, Album& sheet) {
    // Row 0 is the lowest, at 40, and row 7 the highest, at 475.4, which keeps the wells below the
    // panel's title. The step of 62.2 leaves 8.2 points between them.
    const Brush rows = each(8, [](int row) { return well(10).at(183, 40 + 62.2 * row, 322, 54); });
    art.picture("newRes/DiceRoom/history_bg.png", {366, 590}, titledPanel("开奖记录").inset(0, 0, 0, -6) + rows);
    art.atlas("newRes/DiceRoom/history_pointnums.png", {17, 24}, "0123456789");
    sheet.picture("history_point.png", {24, 26}, text("点", 20, kCaption));
    sheet.series("ttz_sezi_d_%d.png", 1, 6, {44, 44}, die);
    // The same beads as in the result, drawn for 38 points instead of 56, so the history matches
    // what the throw showed.
    sheet.picture("dice_small.png", {38, 38}, outcome(rule::kLeftWide));
    sheet.picture("dice_icon1.png", {38, 38}, outcome(rule::kMiddleWide));
    sheet.picture("dice_big.png", {38, 38}, outcome(rule::kRightWide));
}

// One sheet, passed by reference, collects the small pictures of the helpers; the backgrounds,
// atlases and animations go to the catalog under paths of their own.
const Area kArea("dice", [](Catalog& art) {
    Album& sheet = art.sheet("newRes/DiceRoom/diceRoom");
    table(art, sheet);
    cupAnimations(art);
    opening(art, sheet);
    roadMaps(art, sheet);
});

}  // namespace
}  // namespace art
