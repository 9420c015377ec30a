// The baccarat table.

#include "rules/baccarat.h"

#include "areas/betting.h"
#include "tables/baccarat/board_spots.h"

namespace art {
namespace {

namespace rule = rules::baccarat;

// Draws the baccarat table, the hands and cards of the deal, and the road maps, and registers them
// through kArea. The board is painted in screen coordinates and then set into a smaller picture,
// while areaFaces() cuts the light of each area to the same outlines, so lights and grounds match.
// table(), deal() and roadMaps() fill one shared sheet and put larger pictures straight into the
// catalog. Hues are indexed by the area numbers of the rules, as are names and winnings, so the
// order of this array must follow those numbers.
constexpr std::array kHues{kOrange, kRed, kGreen, kBlue, kTeal};
constexpr Size kPage{830, 450};

// Winnings are kept in hundredths of the stake: 95 prints as "1:0.95". Dividing by 100.0 rather
// than 100 keeps the fraction, which whole numbers would lose.
std::string oddsOf(int area) {
    return fmt::format("1:{}", rule::kWinnings[area] / 100.0);
}

// --- The board

namespace spots = game::baccarat::board;

/// A rectangle keeps round corners; banker and player are cut to their outlines.
Shape shapeOf(int area) {
    const std::vector<spots::Corner>& outline = spots::kAreas[area].outline;
    // The number of corners alone decides: any outline of four is drawn as a rounded rectangle,
    // even if its sides were slanted.
    if (outline.size() == 4) return rounded(16);
    const spots::Box bounds = spots::boundsOf(outline);
    std::vector<Point> corners;
    for (const spots::Corner corner : outline) {
        // The polygon takes fractions of its bounds, so it fits whatever box it is drawn in. With
        // bounds from x 300 and 200 wide, a corner at 350 becomes 0.25. The outline must have some
        // width and height, or this divides by zero.
        corners.push_back({(corner.x - bounds.x) / bounds.width, (corner.y - bounds.y) / bounds.height});
    }
    return polygon(corners);
}

/// Over the area's outline, whose corners are `origin` from those of the screen.
Brush overArea(const Brush& brush, int area, spots::Corner origin = {0, 0}) {
    // The bounds are held by their lower left corner but a brush is placed by its centre, hence
    // the added halves. With the default origin the result is in screen coordinates.
    const spots::Box bounds = spots::boundsOf(spots::kAreas[area].outline);
    return brush.at(bounds.x - origin.x + bounds.width / 2, bounds.y - origin.y + bounds.height / 2, bounds.width,
                    bounds.height);
}

// The title stays above the lowest 26 points, which belong to the odds. In the board's box of 78
// that leaves the name 52.
Brush lettering(int area, double size) {
    return title(rule::kNames[area], size).inset(0, 0, 0, 26) + text(oddsOf(area), 20, kAmount).bottom(26);
}

/// A faint name, for where the chips will lie.
Brush emblem(int area) {
    return text(rule::kNames[area], {.paint = kAmount.alpha(0.25), .serif = true});
}

/// In the screen's coordinates. The texts keep clear of where the chips land and of the plates of the amounts.
Brush board() {
    // Left and right mirror each other around x 640: the main names stand 259 away from it, at 381
    // and 899, and the pairs' 206 away, at 434 and 846. Move both sides together.
    const auto main = [](int area, double x) {
        return overArea(areaGround(kHues[area], shapeOf(area)), area) + lettering(area, 40).at(x, 246, 62, 78);
    };
    const auto pair = [](int area, double x) {
        return overArea(areaGround(kHues[area]), area) +
               row({title(rule::kNames[area], 18), text(oddsOf(area), 16, kAmount)}).at(x, 333, 86, 22) +
               emblem(area).at(640 + (x < 640 ? -247 : 247), 400, 120, 70);
    };
    // Later brushes cover earlier ones, so the grounds come before the tie's texts and the medal
    // comes last.
    return main(rule::kPlayer, 381) + main(rule::kBanker, 899) + pair(rule::kPlayerPair, 434) +
           pair(rule::kBankerPair, 846) + overArea(areaGround(kHues[rule::kTie]), rule::kTie) +
           emblem(rule::kTie).at(640, 434, 120, 90) + title(rule::kNames[rule::kTie], 26).at(546, 370, 40, 30) +
           text(oddsOf(rule::kTie), 18, kAmount).at(734, 370, 50, 28) + medal("VS").at(640, 280, 44, 44);
}

/// The lit face fills the button's box, and the light the area's outline in it.
void areaFaces(Album& sheet) {
    const auto faces = [&](int area, const char* normal, const char* lit) {
        // The box is the button's rectangle and can differ from the outline's bounds. Subtracting
        // its corner turns the light's place into the picture's own coordinates: bounds at x 310
        // in a box at 300 start 10 from the left.
        const spots::Box box = spots::kAreas[area].box;
        const Brush light = overArea(areaLight(shapeOf(area)), area, {box.x, box.y});
        // Both names receive the same picture. The casts drop any fraction, so a box 120.5 wide
        // would give a picture 120 wide.
        for (const char* name : {normal, lit})
            sheet.picture(name, {static_cast<int>(box.width), static_cast<int>(box.height)}, light);
    };
    faces(rule::kPlayer, "table-xian.png", "table-xianBt.png");
    faces(rule::kBanker, "table-zhuang.png", "table-zhuangBt.png");
    faces(rule::kPlayerPair, "table-xianduizi.png", "table-xiandzBt.png");
    faces(rule::kBankerPair, "table-zhuangduizi.png", "table-zhuangdzBt.png");
    faces(rule::kTie, "table-he.png", "table-heBt.png");
}

void table(Catalog& art, Album& sheet) {
    art.picture("Room/baccarat/baccarat_bg.jpg", kScreen,
                backdrop() + feltTable(kGreen).at(640, 362, 1060, 540) + bottomShade());
    // board() is painted at full screen size with its centre at (336, 160), so the picture shows
    // just a window of it. On a screen 1280 wide the window starts at x 640 - 336 = 304. The game
    // has to place the picture to match, or the areas leave the outlines they were drawn from.
    art.picture("Room/baccarat/baccarat_table.png", {672, 306}, board().at(336, 160, kScreen.w, kScreen.h));
    areaFaces(sheet);
    sheet.picture("xiazhu-bg_all.png", {104, 30}, capsule());
    sheet.button({"baccarat_wysz_b.png", "baccarat_wysz_a.png"}, {135, 50}, button("我要上庄"));

    // The states of a seat share one size, so one can replace another without moving.
    constexpr Size kSeat{156, 78};
    sheet.picture("zuowei_no.png", kSeat, emptyChair(rounded(14)));
    sheet.picture("zuowei_have.png", kSeat, plate());
    sheet.picture("zuowei_my.png", kSeat, plate(kBlue));
    sheet.picture("avatar_dic.png", {68, 64}, stroke(rounded(3), gold(), 2));
    sheet.picture("avatar_kuang.png", {92, 92}, stroke(rounded(17), gold(), 5));
    sheet.picture("game_banker.png", {130, 120}, houseBanker("🤵🏻‍♀️", kTeal));
}

// --- The deal

/// A hand that holds cards whose centre is `x` and `y` from the picture's: first what is behind them, then the thumb.
void squeezingHand(Catalog& art, int number, double x, double y, Hue sleeve) {
    // Everything is built around the centre of the cards, and the last step of each picture moves
    // it by `x` and `y`. The two parts get the same shift, which keeps fingers and thumb together
    // when they are laid over each other with the cards between.
    constexpr Size kSize{440, 340};
    const auto skin = [](Shape shape) {
        return fill(shape, vertical({0xFBDCC0, 0xE9B08A})) + stroke(shape, Color(0xB5744E, 0.7), 1.5);
    };
    // The fingers step up by 25 and left by 3: their centres are (-50, -34), (-53, -9) and (-56,
    // 16).
    const Brush fingers =
        each(3, [=](int i) { return skin(pill()).sized(96, 27).turned(-24).moved(-50 - 3 * i, -26 + 25 * i - 8); });
    const Brush arm = (rimmed(rounded(10), sleeve.paint(), 2).sized(74, 78).moved(-72, 0) +
                       fill(rounded(5), kBody).sized(20, 72).moved(-34, 0));
    // The arm is joined to the palm before the turn, so sleeve and cuff swing with the hand and
    // need no angle of their own.
    const Brush palm = (skin(ellipse()).sized(108, 84).moved(10, 0) + arm).turned(-42).moved(-84, -66);
    const Brush thumb = skin(pill()) + fill(pill(), 0xFFE9DE).part(0.83, 0.5, 0.22, 0.6);

    // Hand 2 gives "baccarat_mi_h2_1.png" for what lies behind the cards and
    // "baccarat_mi_h2_3.png" for what lies in front.
    const auto name = [=](int part) { return fmt::format("Room/baccarat/baccarat_mi_h{}_{}.png", number, part); };
    art.picture(name(1), kSize, (glow(kGoldLight.alpha(0.35)).sized(240, 250) + fingers.shadowed()).moved(x, y));
    art.picture(name(3), kSize, (palm + thumb.sized(84, 31).turned(-18).moved(-42, -46)).shadowed().moved(x, y));
}

void deal(Catalog& art, Album& sheet) {
    squeezingHand(art, 2, 95, 37, kBlue);
    squeezingHand(art, 1, 82, 15, kRed);
    art.picture("Room/baccarat/baccarat_bg_table_xian.png", {110, 60}, ribbon("闲家", kHues[rule::kPlayer]));
    art.picture("Room/baccarat/baccarat_bg_table_zhuang.png", {110, 60}, ribbon("庄家", kHues[rule::kBanker]));
    art.atlas("Room/baccarat/table_shuzi_3.png", {34, 38}, "点0123456789");

    // Each card lies 7 further right and 3 higher than the one before, from (-22, -4) to (-1, 5).
    // The box is painted after them and covers their ends.
    const Brush cards =
        each(4, [](int i) { return card(rules::kCardBack).sized(42, 56).turned(-70).moved(7 * i - 22, 3 * i - 4); });
    sheet.picture("send_carder.png", {124, 76},
                  (cards + glossy(rounded(8), kSlate).sized(62, 56).turned(-20).moved(22, 6)).shadowed());
    // The caption ends at x 110, which leaves 58 points of the capsule free to its right.
    sheet.picture("baccarat_table_fpq_b.png", {168, 34},
                  capsule() + text("剩余牌数", 20, kCaption).at(60, 17, 100, 28));

    sheet.picture("baccarat_tres_bg.png", {190, 130}, (glow() + rays()).moved(0, 8).scaled(0.9));
    sheet.picture("xian-win.png", {140, 68}, ribbon("闲赢", kHues[rule::kPlayer]));
    sheet.picture("zhuang-win.png", {140, 68}, ribbon("庄赢", kHues[rule::kBanker]));
    sheet.picture("he-win.png", {140, 68}, ribbon("和局", kHues[rule::kTie]));
}

// --- Road maps

Brush mainBead(int area) {
    // Used for the small beads, the larger ones and the legend, so the explanation shows the very
    // mark that the map uses.
    return bead(rule::kNames[area], kHues[area]);
}

Brush ring(int area) {
    return stroke(ellipse(), kHues[area].light, 4.5);
}

Brush pairDot(Hue hue) {
    return fill(ellipse(), kWhite) + fill(ellipse(), hue.light).inset(2);
}

Brush recordPage() {
    // `right` is where the text ends and `y` is counted from the top edge, unlike the other
    // coordinates. For (100, 60) the box is centred at (50, 390) and the colon ends at x 100,
    // whatever the length of the name.
    const auto caption = [](int area, double right, double y) {
        return text(std::string(rule::kNames[area]) + "：", {.size = 24, .paint = kCaption, .align = Align::Right})
            .at(right - 50, kPage.h - y, 100, 32);
    };
    const Brush counts = caption(rule::kPlayer, 100, 60) + caption(rule::kTie, 342, 60) +
                         caption(rule::kBanker, 580, 60) + caption(rule::kPlayerPair, 135, 94) +
                         caption(rule::kBankerPair, 420, 94);
    // The sizes are cells times their measure: 27 by 29 is 783 wide and 7 by 25 is 175 high, from
    // y 160 to 335. The lower grid is 760.5 by 152 and ends at 153, just beneath. Marks laid on
    // the grids need the same cell sizes and corners.
    return well().inset(0, 0, 0, -6) + text("近期统计", 22, kAmount).top(40) + divider().at(415, 411, 780, 2) + counts +
           roadGrid(27, 7).at(424.5, 247.5, 27 * 29, 7 * 25) + roadGrid(13, 4).at(415, 77, 13 * 58.5, 4 * 38);
}

Brush legendPage() {
    const auto line = [](const Brush& mark, const char* words) {
        return mark.at(36, 22, 32, 32) +
               text(words, {.size = 21, .bold = false, .align = Align::Left}).inset(66, 4, 0, 4);
    };
    const Brush marks = column({
        line(mainBead(rule::kBanker), "珠盘路：每局一珠，由上而下、由左而右排列。"),
        line(pairDot(kRed).inset(8), "珠子左上的红点是庄对，右下的蓝点是闲对。"),
        line(ring(rule::kPlayer).inset(4), "大路：连赢排成一列，换赢家就另起一列；和局不换列。"),
    });
    std::vector<std::string> names{"区域"};
    std::vector<std::string> odds{"赔率"};
    // The areas are listed by hand to fix the order shown, whatever their numbers. Name and odds
    // are added in the same pass, after one heading each, so the two lists stay in step.
    for (const int area : {rule::kPlayer, rule::kBanker, rule::kTie, rule::kPlayerPair, rule::kBankerPair}) {
        names.emplace_back(rule::kNames[area]);
        odds.push_back(oddsOf(area));
    }
    const char* words =
        "<b>点数</b>　A 算 1 点，10、J、Q、K 算 0 点；相加取个位，接近 9 点的一方获胜。\n"
        "<b>补牌</b>　任一方起手 8 或 9 点不补。闲家 5 点及以下补一张，庄家按规则跟补。\n"
        "<b>对子</b>　前两张牌相同即为对子。开和时，押庄、押闲的金币退还。";
    // From the top: words from 424 to 308, the line at 304, marks from 278 to 146 and the table
    // from 116 to 20. A longer text or a fourth mark needs these shares set anew.
    return well().inset(0, 0, 0, -6) + paragraph(words, 21).at(415, 366, 790, 116) + divider().at(415, 304, 780, 2) +
           marks.at(415, 212, 800, 132) + textTable({names, odds}, 22).at(415, 68, 780, 96);
}

void roadMaps(Catalog& art, Album& sheet) {
    sheet.picture("luzi.png", {248, 54}, (capsule() + chevron(kAmount).at(228, 20, 12, 18)).inset(2, 2, 2, 12));
    // These files are named by colour, but the beads take theirs from kHues. Reordering that array
    // would change the picture under an unchanged name.
    sheet.picture("red.png", {22, 22}, mainBead(rule::kBanker));
    sheet.picture("green.png", {22, 22}, mainBead(rule::kTie));
    sheet.picture("blue.png", {22, 22}, mainBead(rule::kPlayer));
    // The first element is spelled out as a pair because the list's type is deduced from it; the
    // braces after it have no type of their own.
    for (const auto& [name, area] : {std::pair{"zhuang", rule::kBanker}, {"he", rule::kTie}, {"xian", rule::kPlayer}}) {
        sheet.picture(fmt::format("luzi-{}.png", name), {34, 34}, mainBead(area));
        sheet.picture(fmt::format("luzi-{}frame.png", name), {21, 21}, ring(area));
    }
    sheet.picture("luzi-zhuangdz.png", {13, 13}, pairDot(kRed));
    sheet.picture("luzi-xiandz.png", {13, 13}, pairDot(kBlue));

    art.picture("Common/common_luzibg.png", {924, 660}, panel().inset(0, 24, 0, 0));
    art.picture("Room/baccarat/luzi-bg.png", kPage, recordPage());
    art.picture("Room/baccarat/help.png", kPage, legendPage());
    sheet.picture("luzi_title.png", {300, 76}, ribbon("路 单"));
    for (const auto& [name, caption] : {std::pair{"record_btn", "记 录"}, {"help_btn", "说 明"}}) {
        // The "%d" must survive for the series to fill in, giving 1 and 2; look 2 is the one for
        // which tab() receives true.
        sheet.series(std::string(name) + "%d.png", 1, 2, {190, 58},
                     [caption](int look) { return tab(caption, look == 2); });
    }
}

// The parts share one album, so their file names must not collide.
const Area kArea("baccarat", [](Catalog& art) {
    Album& sheet = art.sheet("Room/baccarat/baccarat");
    table(art, sheet);
    deal(art, sheet);
    roadMaps(art, sheet);
});

}  // namespace
}  // namespace art
