// The hundred-player table.

#include "areas/betting.h"
#include "rules/hundred.h"

namespace art {
namespace {

namespace rule = rules::hundred;
using rules::makeCard;
using rules::Suit;

/// By column, from the left.
constexpr std::array kNames{"天", "地", "玄", "黄"};
// In the order of kNames. area() subtracts 1 from its column to index both arrays, while roadMap()
// counts its rows from 0.
constexpr std::array kHues{kBlue, kRed, kPurple, kOrange};
constexpr Size kPlate{212, 204};
// The highest multiple that gets a picture. It is not derived from the rules' multiples, so a
// larger one there needs this raised too.
constexpr int kMostMultiple = 10;

// Writes three hand types in one line, starting from `first`. table() calls it with 0 and 3, which
// covers types 0 to 5, so the rules' arrays must hold at least six entries.
Brush multiples(int first) {
    std::string line;
    for (int type = first; type < first + 3; ++type) {
        // The empty line marks the first entry, so the wide space comes between entries and not
        // before them.
        line += fmt::format("{}{}×{}", line.empty() ? "" : "　", rule::kTypeNames[type], rule::kMultiples[type]);
    }
    return fill(pill(), kBlack.alpha(0.25)) + text(line, 19, kAmount.alpha(0.85));
}

// Serves a series that counts from 1. The dark strip takes the top 54 of the plate's 204 points,
// from y 150, and the small name, from 152 to 196, lies within it.
Brush area(int column) {
    return areaGround(kHues[column - 1]) + fill(rounded(11), kBlack.alpha(0.35)).inset(6).top(54) +
           title(kNames[column - 1], 28).at(32, 174, 44, 44) +
           title(kNames[column - 1], 92).faded(0.45).part(0.5, 0.42, 0.7, 0.6);
}

void table(Catalog& art) {
    // The two lines of multiples mirror each other, 245 to either side of x 640.
    art.picture("ThroughField/table_bg.jpg", kScreen,
                backdrop() + feltTable(kGreen, rounded(190)).at(640, 342, 1200, 520) +
                    multiples(0).at(395, 514, 300, 32) + multiples(3).at(885, 514, 300, 32));
    art.atlas("Room/million/nums.png", {26, 34}, "0123456789万");

    Album& sheet = art.sheet("Room/million/millionroom");
    // The plates and their lights are drawn at the same size, so a light can lie over its area
    // without any offset.
    sheet.series("player_%d.png", 1, rule::kAreas, kPlate, area);
    sheet.series("bet_area%d.png", 1, rule::kAreas, kPlate, [](int) { return areaLight(); });
    sheet.picture("bet_bg.png", {152, 28}, capsule());
    sheet.picture("avarat_banker.png", {130, 128}, houseBanker("🤵🏻", kPurple));
    sheet.picture("zuowei_bg1.png", {114, 150}, rimmed(rounded(14), vertical({kWine.mid, kWine.dark}), 1.5));
    sheet.picture("zuoxia.png", {90, 90}, emptyChair(rounded(16)));
    sheet.picture(
        "waiweiwanjia.png", {72, 76},
        icon(emoji("🧑🏻").part(0.28, 0.5, 0.8, 0.8) + emoji("👩🏻").part(0.72, 0.5, 0.8, 0.8), "观众"));
    sheet.picture("jack2.png", {84, 84}, glow() + emoji("💰").inset(6));
    sheet.picture("jack1.png", {214, 44}, capsule() + title("奖池", 24).at(52, 22, 64, 36));
}

void furniture(Album& sheet) {
    sheet.picture("Throughfiel_di_bg.png", {1280, 112}, bottomShade());
    sheet.button({"hall-buybg01.png", "hall-buybg02.png"}, {64, 64}, roundButton(plus(), kGreen));
    sheet.button({"Throughfiel_wysz_a.png", "Throughfiel_wysz_b.png"}, {146, 50}, button("我要上庄"));
    sheet.picture("Throughfiel_jinbi_bg.png", {206, 42}, capsule());
    sheet.picture("Throughfiel_touxiang_a.png", {90, 90}, stroke(rounded(16), gold(), 4));
    sheet.picture("Throughfiel_win.png", {48, 48}, bead("胜", kRed));
    sheet.picture("Throughfiel_lose.png", {48, 48}, bead("负", kSlate));
}

/// In gold for a winner and in grey for a loser.
void verdicts(Catalog& art) {
    for (const bool won : {true, false}) {
        const Paint ink = won ? gold() : kSilver.paint();
        const Brush ground = rimmed(pill(), (won ? kRed : kSlate).dark.alpha(0.95), 1.5);
        // "{:d}" prints the bool as 0 or 1 and "%d" is left for the series. The flag is negated
        // here, so winners get "cardType_%d_0.png", whereas "result_1.png" below is the winner's.
        // Types count from 1 in the names but from 0 in kTypeNames.
        art.series(fmt::format("Room/million2/cardType_%d_{:d}.png", !won), 1, rule::kTypeNames.size(), {116, 48},
                   [=](int type) { return ground + title(rule::kTypeNames[type - 1], 34, ink); });
        // Winners carry the letter a and losers b, for the multiples from 1 to kMostMultiple.
        art.series(fmt::format("Room/million2/ratio/Throughfield_x%d_{}.png", won ? 'a' : 'b'), 1, kMostMultiple,
                   {62, 40}, [=](int times) { return ground + outlined(fmt::format("×{}", times), 28, ink).inset(3); });
        art.picture(fmt::format("Room/million2/result_{:d}.png", won), {50, 50},
                    won ? medal("赢", kGold) : medal("输", kSlate));
    }
    const auto sweep = [](const char* words, Hue hue) { return banner("", hue.dark.alpha(0.92)) + title(words, 140); };
    art.picture("Room/tongpei.png", {1200, 220}, sweep("庄家通赔", kRed));
    art.picture("Room/tongsha.png", {1200, 220}, sweep("庄家通杀", kSlate));
}

void jackpot(Catalog& art) {
    // Three different suits of one rank make a valid triple without repeating a card.
    const auto triple = [](int rank) {
        return cardFan({makeCard(Suit::Clubs, rank), makeCard(Suit::Hearts, rank), makeCard(Suit::Spades, rank)});
    };
    // Each share is laid out in a box of 200 by 180 with the hand above its name. The boxes are
    // centred 220 apart, which leaves gaps of 20.
    const auto share = [](const Brush& hand, const char* name, double x) {
        return (plate() + hand.at(100, 122, 150, 96) + text(name, 22).at(100, 66, 180, 28)).at(x, 250, 200, 180);
    };
    // Neighbouring ranks in a single suit, to match the caption of the straight flush. The triple
    // of eights likewise stands as an example for all triples but aces.
    const Brush run =
        cardFan({makeCard(Suit::Hearts, 9), makeCard(Suit::Hearts, 10), makeCard(Suit::Hearts, rules::kJack)});
    art.picture("ThroughField/jackpot_bg.png", {760, 520},
                titledPanel("百人奖池") + capsule().at(380, 388, 460, 64) + emoji("💰").at(196, 390, 52, 52) +
                    share(triple(rules::kAce), "豹子 A", 160) + share(triple(8), "其他豹子", 380) +
                    share(run, "顺金", 600) + well().at(380, 82, 640, 82) +
                    text("上期赢家", 24, kCaption).at(136, 82, 120, 32));

    art.sheet("newRes/throughFieldEffect/OpenpotAm").frames("TX_bairenchang_%d.png", 1, 11, {120, 120}, [](double t) {
        return burst(t) + spray(t, coin(), 10, 18);
    });
    // One sheet per area. The id is written at once and the frame number left open: area 3 gives
    // "TX_bairenchang_03_%02d.png", whose frame 7 is "TX_bairenchang_03_07.png".
    for (int id = 1; id <= rule::kAreas; ++id) {
        art.sheet(fmt::format("newRes/throughFieldEffect/OpenPotAm{}", id))
            .frames(fmt::format("TX_bairenchang_{:02}_%02d.png", id), 1, 12, {128, 128},
                    [](double t) { return burst(t) + popping(title("爆奖池").inset(18, 46), t); });
    }
}

Brush roadMap() {
    const Brush names =
        each(rule::kAreas, [](int row) { return medal(kNames[row], kHues[row]).at(68, 340 - 86 * row, 58, 58); });
    // Ten columns over 600 points are 60 wide, which puts the first at x 135 and the last at 675,
    // where the captions for older and newest stand. The map therefore has to be filled from left
    // to right.
    return titledPanel("胜负走势") + (well(4) + roadGrid(10, rule::kAreas)).at(405, 211, 600, 344) + names +
           text("较早", 20, kCaption).at(135, 400, 60, 26) + text("最新", 20, kAmount).at(675, 400, 60, 26);
}

// furniture() receives its album directly; the other steps ask the catalog for what they need, so
// they can be changed independently.
const Area kArea("banker", [](Catalog& art) {
    table(art);
    furniture(art.sheet("ThroughField/ThroughField"));
    verdicts(art);
    jackpot(art);
    art.picture("ThroughField/history_bg.png", {760, 500}, roadMap());
});

}  // namespace
}  // namespace art
