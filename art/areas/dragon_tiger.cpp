// The Dragon-Tiger table.

#include "rules/dragon_tiger.h"

#include "areas/betting.h"

namespace art {
namespace {

namespace rule = rules::dragon_tiger;

// Indexed by area id in the order dragon, tie, tiger, like the names and odds of the rules.
// Reordering one of these tables alone would mismatch colours and words.
constexpr std::array kHues{kBlue, kGreen, kRed};
constexpr std::array kFigures{"🐲", "☯️", "🐯"};
constexpr Size kSideArea{266, 266};
constexpr Size kTieArea{234, 224};

std::string oddsOf(int area) {
    return fmt::format("1 赔 {}", rule::kOdds[area]);
}

Brush area(int id) {
    // The tie gets an empty brush, which adds nothing to the sum, so its ground stays plain.
    const Brush figure = id == rule::kTie ? Brush() : emoji(kFigures[id]).faded(0.3).sized(200, 200);
    // Chips bury the middle, so the name is also in the heading, beside the total.
    const Brush heading = fill(rounded(11), kBlack.alpha(0.35)) + title(rule::kNames[id], 26).left(56) +
                          text(fmt::format("1:{}", rule::kOdds[id]), 20, kAmount).right(56);
    // The large name is placed by fractions of the area, so the same code serves the 266-point
    // sides and the smaller tie; the heading keeps a fixed height of 50.
    return areaGround(kHues[id]) + figure + title(rule::kNames[id], 88).part(0.5, 0.48, 0.6, 0.52) +
           heading.inset(6).top(50);
}

Brush revealPanel() {
    // x is the centre of a half, with figure and name 38 to either side of it. The halves at 190
    // and 450 lie evenly about the panel's middle, 320, with 20 points between them. The VS medal
    // is painted last because it overlaps both.
    const auto side = [](int id, double x) {
        return areaGround(kHues[id]).at(x, 195, 240, 330) + emoji(kFigures[id]).at(x - 38, 318, 64, 64) +
               title(rule::kNames[id], 54).at(x + 38, 318, 80, 76);
    };
    return panel() + side(rule::kDragon, 190) + side(rule::kTiger, 450) + medal("VS").at(320, 318, 64, 64);
}

Brush rulesPicture() {
    const std::string words =
        "<b>比大小</b>　龙、虎各发一张牌，点数大的一方获胜。\n"
        "K 最大，A 最小，不比花色；点数相同为和。\n"
        "<b>下注</b>　先选筹码，再点击区域。“重复下注”照上一局再下一次。\n"
        "<b>上庄</b>　庄家与所有玩家对赌；各区域可下注的上限由庄家的金币决定。";
    // The tie, id 1, is listed last, so the rows run 0, 2, 1; name and odds in a row must refer to
    // the same id.
    const Brush odds = textTable({{"区域", "何时获胜", "赔率", "开和时"},
                                  {rule::kNames[0], "龙大于虎", oddsOf(rule::kDragon), "退还下注"},
                                  {rule::kNames[2], "虎大于龙", oddsOf(rule::kTiger), "退还下注"},
                                  {rule::kNames[1], "点数相同", oddsOf(rule::kTie), "获胜"}});
    // In a 500-high picture the text ends 260 below the top and the table starts at 270, so a
    // longer text needs both insets changed.
    return titledPanel("龙虎斗玩法") + paragraph(words, 23).inset(48, 92, 40, 240) + odds.inset(44, 270, 44, 40);
}

void table(Catalog& art, Album& sheet) {
    art.picture("newRes/dragontiger/room_bg.jpg", kScreen,
                backdrop() + feltTable(kTeal, rounded(230)).at(640, 352, 1170, 550) + bottomShade());
    sheet.picture("dragon.png", kSideArea, area(rule::kDragon));
    sheet.picture("he.png", kTieArea, area(rule::kTie));
    sheet.picture("tiger.png", kSideArea, area(rule::kTiger));
    sheet.button({"up_a.png", "up_b.png"}, {135, 50}, button("我要上庄"));
    sheet.picture("betbg_2.png", {100, 28}, capsule());
    // Both names get the same light, in the exact size of the area it covers.
    for (const char* face : {"bet_11.png", "bet_12.png"}) sheet.picture(face, kSideArea, areaLight());
    for (const char* face : {"bet_21.png", "bet_22.png"}) sheet.picture(face, kTieArea, areaLight());
}

void people(Album& sheet) {
    sheet.picture("sit.png", {100, 100}, emptyChair(rounded(18)));
    sheet.picture("avator_a.png", {100, 100}, fill(rounded(16), kWhite));
    // A point larger on each side than the portrait's shape, with the radius raised from 16 to 18
    // to follow its corners.
    sheet.picture("avatorframe_a.png", {102, 102}, stroke(rounded(18), gold(), 3.5));
    sheet.picture("bankeravatorframe.png", {106, 106}, stroke(rounded(19), gold(), 5));
    sheet.picture("dragonname_bg.png", {118, 48}, rimmed(rounded(12), kWine.dark.alpha(0.92), 1.5));
    sheet.picture("dragontiger_banker.png", {130, 124}, houseBanker("👸🏻", kPurple));
}

void reveal(Album& sheet) {
    sheet.picture("gameEnd_bg.png", {640, 400}, revealPanel());
    sheet.picture("lhd_game_cover.png", {80, 88}, glossy(rounded(12), kGold) + text("?", 56, kGold.ink));
    sheet.picture("lhd_card_frame.png", {206, 262}, neon(0.5, rounded(18)));
    // Files count from 1 and ids from 0: win_1.png reads 龙赢, win_2.png 和局 and win_3.png 虎赢. A tie
    // has no winner, hence its other ending.
    sheet.series("win_%d.png", 1, 3, {150, 60}, [](int number) {
        return ribbon(std::string(rule::kNames[number - 1]) + (number - 1 == rule::kTie ? "局" : "赢"),
                      kHues[number - 1]);
    });
}

void roadMaps(Catalog& art, Album& sheet) {
    sheet.picture("history_smbg.png", {248, 62}, capsule().inset(4, 7));
    sheet.picture("history_arrow.png", {16, 24}, chevron(kAmount));
    // The file names must follow the order of the ids, since the counter picks word and colour.
    for (int id = 0; const char* name : {"dragon", "he", "tiger"}) {
        art.picture(fmt::format("UI/xol/LayerHistory/{}.png", name), {58, 58}, bead(rule::kNames[id], kHues[id]));
        ++id;
    }
    // Twelve columns over 780 and five rows over 325 make squares of 65 points; another grid has
    // to keep that ratio.
    art.picture("UI/xol/LayerHistory/bg.png", {860, 520},
                titledPanel("输赢走势") + (well(4) + roadGrid(12, 5)).at(430, 202.5, 780, 325));
    art.picture("UI/xol/LayerHistory/tab.png", {180, 56}, tab("", false));
    art.picture("UI/xol/LayerHistory/tab_on.png", {180, 56}, tab("", true));
}

const Area kArea("dragon_tiger", [](Catalog& art) {
    Album& sheet = art.sheet("newRes/dragontiger/dragontiger");
    table(art, sheet);
    people(sheet);
    reveal(sheet);
    roadMaps(art, sheet);
    art.picture("newRes/dragontiger/dragontiger_help.png", {860, 500}, rulesPicture());
});

}  // namespace
}  // namespace art
