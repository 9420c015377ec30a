// The animal wheel: the ring of 28 slots, the board of eleven areas, and the show of each result.

#include "rules/animals.h"
#include "tables/animals/board_spots.h"

#include "areas/betting.h"

namespace art {
namespace {

namespace rule = rules::animals;

// Draws the pictures of the animal table from brushes and registers the recipe through kArea,
// which passes the catalog to table() and jackpot(). The wheel and the board are laid out in
// screen coordinates, with y growing upwards, and moved into their pictures by subtracting a
// screen centre and adding half the picture's size. Hues, figures, names and odds are looked up by
// the ids of the rules, so wheel cells, tokens and result pictures of one animal agree. ring() and
// ringFrame() both place their slots through eachSlot(), which keeps the lit frame exactly over
// the cells.
constexpr Size kRing{956, 514};
/// The ring's centre on the screen, to which its slots are measured.
constexpr double kRingX = 639;
constexpr double kRingY = 378;
constexpr Size kSlot{100, 68};
constexpr Size kBoard{748, 368};
constexpr double kBoardX = 640;
constexpr double kBoardY = 377;

struct Point2 {
    double x;
    double y;
};

/// Where the screen shows each slot, clockwise from the top left corner.
Point2 slotPoint(int slot) {
    // Slots 0 to 8 fill the top edge, 9 to 14 go down the right, 15 to 22 back along the bottom
    // and 23 to 27 up the left. No corner is used twice: slot 8 ends the top at x 215 + 848 =
    // 1063, and slot 9 starts one step of 73 beneath it. The last branch takes whatever is left,
    // so the slot must be 0 to 27.
    if (slot < 9) return {215 + 106.0 * slot, 597};
    if (slot < 15) return {1063, 524 - 73.0 * (slot - 9)};
    if (slot < 23) return {957 - 106.0 * (slot - 15), 159};
    return {215, 232 + 73.0 * (slot - 23)};
}

// Ids start at 1, so entry 0 is a filler that the range check keeps out of reach. The array needs
// an entry for every id up to kLastAnimal, because the index is not checked against its size. The
// literals outlive the local array, so the returned pointer stays valid.
const char* pictographOf(int animal) {
    constexpr std::array kPictographs{"", "🕊️", "🐦", "🦈", "🐰", "🐒", "💰", "🐼", "🦁", "🦅", "🦚", "💀"};
    return animal >= 1 && animal <= rule::kLastAnimal ? kPictographs[animal] : "❔";
}

// The default branch serves every kind but birds and beasts; there the all-lose slot turns red and
// the others gold.
Hue hueOf(int animal) {
    switch (rule::kindOf(animal)) {
        case rule::Kind::Bird: return kBlue;
        case rule::Kind::Beast: return kOrange;
        default: return animal == rule::kAllLose ? kRed : kGold;
    }
}

/// The figure of a slot or of a history token: the animal, or the words of a special slot.
Brush figureOf(int animal) {
    if (animal == rule::kAllPay || animal == rule::kAllLose) {
        // Centres and sizes are fractions of the box: the picture covers heights 0.40 to 0.92 and
        // the words 0.03 to 0.37, so they do not touch.
        return emoji(pictographOf(animal)).part(0.5, 0.66, 0.52, 0.52) +
               outlined(rule::nameOf(animal), 0, kAmount).part(0.5, 0.2, 0.9, 0.34);
    }
    return emoji(pictographOf(animal)).inset(4);
}

// --- The ring

Brush slotCell(int slot) {
    const int animal = rule::kWheel[slot];
    const Hue hue = hueOf(animal);
    const Shape cell = rounded(12);
    // Translucent, so that the highlight beneath shows through.
    return fill(cell, vertical({hue.light.alpha(0.2), hue.dark.alpha(0.34)})) + stroke(cell, gold(), 2.5) +
           figureOf(animal).inset(18, 6);
}

Brush eachSlot(const std::function<Brush(int)>& recipe) {
    return each(rule::kSlots, [&](int slot) {
        const Point2 at = slotPoint(slot);
        // Slot 0 lands at 215 - 639 + 478 = 54 and 597 - 378 + 257 = 476, which leaves 4 points
        // between its cell and the picture's left and top edges. A change of kRing, kSlot or
        // slotPoint() must keep that margin.
        return recipe(slot).at(at.x - kRingX + kRing.w / 2, at.y - kRingY + kRing.h / 2, kSlot.w, kSlot.h);
    });
}

Brush ring() {
    const Brush cells = eachSlot([](int) { return fill(rounded(12), kWhite); });
    const Brush band = fill(rounded(30), vertical({kWine.light, kWine.dark})) + stroke(rounded(30), gold(), 5).inset(3);
    // The hole measures 956 - 208 = 748 by 514 - 144 = 370, just enough for a picture of kBoard's
    // size.
    const Brush hole = fill(rounded(14), kWhite).inset(104, 72);
    // The slots are cut out of the band before the translucent cells are painted in their place.
    // Without that cut the wine colour would show through the cells and hide whatever lies under
    // the ring.
    return band.without(hole).without(cells) + stroke(rounded(14), gold(), 4).inset(102, 70) + eachSlot(slotCell);
}

Brush ringFrame() {
    // The patches repeat the corner radius and places of the ring's cells, and the line runs 4
    // points outside the ring's hole.
    return eachSlot([](int) { return fill(rounded(12), kGoldLight.alpha(0.9)).glowing(kGoldLight, 6); }) +
           stroke(rounded(16), kGoldLight, 8).inset(100, 68).glowing(kGoldLight, 10);
}

// --- The board

using game::animals::AreaSpot;
using game::animals::kAreaHeight;
// betArea() is called for each index below kAreas and reads its spot by that index. This check
// catches a missing or extra spot, but not two spots in the wrong order.
static_assert(game::animals::kAreaSpots.size() == rule::kAreas);

AreaSpot spotOf(int area) {
    return game::animals::kAreaSpots[area];
}

// The group areas and the shark's are settled first, and the remaining areas take the hue of their
// animal. The shark's area is teal, a hue that hueOf() never gives, so it differs from the shark's
// cells on the wheel.
Hue areaHue(int area) {
    if (area == rule::kBirds) return kBlue;
    if (area == rule::kBeasts) return kOrange;
    if (area == rule::kSharkArea) return kTeal;
    return hueOf(rule::animalOf(area));
}

Brush areaFigure(int area) {
    if (area == rule::kBirds) return row({emoji("🦅"), emoji("🕊️"), emoji("🦚")}, 2);
    if (area == rule::kBeasts) return row({emoji("🦁"), emoji("🐼"), emoji("🐒")}, 2);
    return emoji(pictographOf(rule::animalOf(area)));
}

// The total stands on the top edge and the player's stake over the figure's lower half, which leaves the foot, with
// the name and odds, clear beneath the stake.
Brush betArea(int area) {
    // The local `rule` hides the namespace alias of the same name, except before `::`, where the
    // language looks for namespaces and types. That is why `rule.name` and `rule::kSharkArea` can
    // stand side by side below.
    const rule::AreaRule& rule = rule::ruleOf(area);
    const AreaSpot spot = spotOf(area);
    // The shark's figure has a fixed width; the others leave 15 points free on either side, so
    // their spots must be wider than 30.
    const Brush figure = areaFigure(area).faded(0.85).sized(area == rule::kSharkArea ? 66 : spot.width - 30, 42);
    const Brush foot =
        (fill(pill(), kBlack.alpha(0.45)) +
         row({text(rule.name, 17, kBody), text(fmt::format("1:{}", rule.odds), 17, kAmount)}, 4).inset(8, 1))
            .bottom(20)
            .inset(6, 0, 6, 2);
    const Brush ground = areaGround(areaHue(area), rounded(14)) + figure.moved(0, 6) + foot;
    return ground.at(spot.x - kBoardX + kBoard.w / 2, spot.y - kBoardY + kBoard.h / 2, spot.width, kAreaHeight);
}

// Turns a point of the screen into one of the board's picture: (725, 525) becomes (725 - 640 +
// 374, 525 - 377 + 184) = (459, 332).
Point2 onBoard(double x, double y) {
    return {x - kBoardX + kBoard.w / 2, y - kBoardY + kBoard.h / 2};
}

Brush board() {
    const Point2 strip = onBoard(725, 525);
    const Point2 counters = onBoard(846, 472);
    // The two captions lie 14 above and 14 below the point for the counters, which puts the
    // shark's on top since y grows upwards.
    return fill(rounded(18), radial({0x1E8A5A, 0x0A3524})).inset(2) + stroke(rounded(18), kGoldLight.alpha(0.4), 2) +
           each(rule::kAreas, betArea) + well(12).at(strip.x, strip.y, 520, 52) +
           text("金鲨", 20, kCaption).at(counters.x, counters.y + 14, 70, 26) +
           text("通赔", 20, kCaption).at(counters.x, counters.y - 14, 70, 26);
}

/// The areas that pay alike share a row, in the order of the board.
Brush oddsTable() {
    std::vector<std::vector<std::string>> rows{{"区域", "赔率"}};
    for (int area = 0; area < rule::kAreas; ++area) {
        const std::string odds = fmt::format("1:{}", rule::ruleOf(area).odds);
        // Areas are grouped by their printed odds. The heading row takes part in the search but
        // cannot match, as its second cell does not start with "1:". A first match appends the
        // name to that row, so names keep the order of the areas.
        const auto same = std::ranges::find_if(rows, [&](const auto& row) { return row[1] == odds; });
        if (same == rows.end()) {
            rows.push_back({rule::ruleOf(area).name, odds});
        } else {
            (*same)[0] += "、" + rule::ruleOf(area).name;
        }
    }
    // The rows are split into two lists because the table is built from columns. Both get one
    // entry per row, so entry i of one belongs beside entry i of the other.
    std::vector<std::string> names;
    std::vector<std::string> odds;
    for (const auto& row : rows) {
        names.push_back(row[0]);
        odds.push_back(row[1]);
    }
    // The eight single animals share a row, so the names take the wider column.
    std::vector<Brush> nameCells;
    std::vector<Brush> oddsCells;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        nameCells.push_back(text(names[i], 21, i == 0 ? Paint(kCaption) : Paint(kBody)).inset(12, 2));
        oddsCells.push_back(text(odds[i], 22, i == 0 ? Paint(kCaption) : Paint(kAmount)));
    }
    // The names get what the fixed 200 points of the odds leave: in rulesPicture() the table is
    // 800 - 16 = 784 wide, so 584. The cells are captured by value, so the recipe does not depend
    // on this function's locals.
    return bySize([=](double w, double) { return column(nameCells).left(w - 200) + column(oddsCells).right(200); });
}

Brush rulesPicture() {
    // The numbers of slots and the jackpot's share are plain text here, while the odds beneath are
    // read from the rules. A change of the wheel or of the share has to be repeated in these
    // words.
    const std::string words =
        "转盘上有二十八格：八种动物各三格，金鲨两格，通赔、通杀各一格。先选筹码，再点击区域下注。\n"
        "<b>动物</b>　押中停下的动物即赢。<b>飞禽</b>　燕子、鸽子、孔雀、老鹰。<b>走兽</b>　兔子、猴子、熊猫、狮子。\n"
        "<b>金鲨</b>　只赔押金鲨的玩家，其余区域皆输。<b>通赔</b>　每个区域按赔率赔付。<b>通杀</b>　所有区域皆输。\n"
        "<b>彩金</b>　开出彩金时，押中的玩家按下注比例分享奖池的三成。";
    // The words stop 200 above the foot, and the table, 160 high around y 104, reaches up to 184,
    // which leaves a gap of 16.
    return titledPanel("飞禽走兽玩法") + paragraph(words, 23).inset(44, 96, 40, 200) +
           (well(10) + oddsTable().inset(8, 6)).at(440, 104, 800, 160);
}

// --- The result

Brush token(int animal) {
    return rimmed(ellipse(), vertical({hueOf(animal).light, hueOf(animal).dark}), 2.5) +
           figureOf(animal).part(0.5, 0.5, 0.72, 0.72);
}

// The captions of the result stand on the disc's lower part, so the figure keeps to its upper part.
Brush bigAnimal(int animal) {
    // In the 300 point picture the disc is 300 - 96 = 204 across and the figure's box 204 - 88 =
    // 116, raised by 14.
    return rays(kGoldLight.alpha(0.55), 16) + glow(kGoldLight.alpha(0.7)).inset(30) +
           (rimmed(ellipse(), radial({hueOf(animal).light, hueOf(animal).dark}), 6) +
            emoji(pictographOf(animal)).inset(44).moved(0, 14))
               .inset(48)
               .shadowed(8);
}

void table(Catalog& art, Album& sheet) {
    // The felt shares the ring's centre and is 64 wider and 66 higher, so a rim of about 32 points
    // shows around the ring.
    art.picture("newRes/AnimalsRoom/room_bg.jpg", kScreen,
                backdrop() + feltTable(kGreen, rounded(60)).at(kRingX, kRingY, 1020, 580) + bottomShade());
    art.picture("newRes/AnimalsRoom/bet_bg.png", kBoard, board());
    art.picture("newRes/AnimalsRoom/animals_bg.png", kRing, ring());
    art.picture("newRes/AnimalsRoom/frame.png", kRing, ringFrame());
    art.picture("newRes/AnimalsRoom/gamehelp.png", {880, 500}, rulesPicture());

    // The inset leaves 102 by 70, one point more than a slot on every side.
    sheet.picture("animation.png", {110, 78},
                  fill(rounded(14), radial({0xFFFFFF, kGoldLight, 0xF29A1E})).inset(4).glowing(kGoldLight, 6));
    sheet.button({"betframe_1_a.png", "betframe_1_b.png"}, {114, 105}, areaLight(rounded(14)));
    sheet.button({"betframe_2_a.png", "betframe_2_b.png"}, {135, 105}, areaLight(rounded(14)));
    sheet.button({"betframe_3_a.png", "betframe_3_b.png"}, {200, 105}, areaLight(rounded(14)));

    // Narrow enough to keep clear of the jackpot button on their right.
    sheet.picture("pleasebet.png", {124, 32}, (capsule() + text("请下注", 21, kAmount)).inset(0, 1));
    sheet.picture("open_lottery.png", {124, 32}, (capsule() + text("等待下局", 21, kCaption)).inset(0, 1));
    sheet.picture("gamerest.png", {124, 32}, (capsule() + text("休息一下", 21, kCaption)).inset(0, 1));
    sheet.picture("newflag.png", {34, 22}, badge("新"));
    // The series starts at 0, which is no animal: pictographOf() gives it the question mark.
    sheet.series("animal_%d.png", 0, rule::kLastAnimal, {70, 70}, [](int animal) { return token(animal); });
    for (int animal = 1; animal <= rule::kLastAnimal; ++animal) {
        // The two special slots get no large figure and no caption of their own, so those file
        // names do not exist for their ids.
        if (animal == rule::kAllPay || animal == rule::kAllLose) continue;
        sheet.picture(fmt::format("animalbig_{}.png", animal), {300, 300}, bigAnimal(animal));
        sheet.picture(fmt::format("text_animal{}.png", animal), {150, 64}, title(rule::nameOf(animal), 48));
    }
    // Same size and lettering as the animals' captions, so a group's name can stand in the same
    // place.
    sheet.picture("bird_text.png", {150, 64}, title("飞禽", 48));
    sheet.picture("beast_text.png", {150, 64}, title("走兽", 48));

    sheet.picture(
        "animals_jackpot.png", {226, 51},
        (rimmed(pill(), kWine.paint(), 2.5) + emoji("💰").at(23, 26, 32, 32) + title("彩金", 24).at(66, 26, 50, 34))
            .inset(10, 0, 0, 0));
    // Inset by 8, the gold ring is 96 across, the size of the empty chair below.
    sheet.picture("chairframe.png", {112, 112}, (glow(kGoldLight.alpha(0.35)) + stroke(ellipse(), gold(), 4).inset(8)));
    sheet.picture("chair.png", {96, 96}, emptyChair(ellipse()));
    sheet.button({"upbanker_a.png", "upbanker_b.png"}, {144, 48}, button("上庄", kGold));
    sheet.picture("pulldown.png", {90, 80}, roundButton(chevron(kAmount).turned(90).inset(4)).inset(12, 8));
    sheet.button({"chatbet_a.png", "chatbet_b.png"}, {86, 86}, roundButton(emoji("💬").inset(6)).inset(4));
    sheet.button({"againbet_a.png", "againbet_b.png", "againbet_c.png"}, {90, 90},
                 roundButton(text("续投", 0, kAmount).inset(4), kGreen).inset(4));
}

void jackpot(Catalog& art) {
    // Each frame is drawn from the `t` it is given and keeps no state, so frames do not depend on
    // one another.
    art.sheet("newRes/AnimalsRoom/animals_openjackpot").frames("open_jackpot%d.png", 1, 10, {260, 90}, [](double t) {
        return shining(neon(t, pill(), kGoldLight).inset(6), t) + sparkles(t, 10).inset(4);
    });
    art.picture("newRes/AnimalsRoom/jackpot_bg.png", {700, 460},
                titledPanel("彩金奖池") + capsule().at(350, 322, 460, 70) + emoji("💰").at(160, 324, 56, 56) +
                    well().at(350, 198, 600, 104) + text("上期赢家", 22, kCaption).at(350, 266, 160, 28));
    art.picture("newRes/AnimalsRoom/records_bg.png", {520, 470}, titledPanel("获奖记录"));
    art.picture("newRes/AnimalsRoom/records_pot.png", {200, 44}, ribbon("彩金记录", kRed));
    art.picture("newRes/AnimalsRoom/records_shark.png", {200, 44}, ribbon("金鲨记录", kTeal));
}

// The album is fetched once and handed to table(), while jackpot() takes only the catalog, since
// its pictures go elsewhere.
const Area kArea("animals", [](Catalog& art) {
    Album& sheet = art.sheet("newRes/AnimalsRoom/animals");
    table(art, sheet);
    jackpot(art);
});

}  // namespace
}  // namespace art
