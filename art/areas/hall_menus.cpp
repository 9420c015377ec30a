// The hall's own pop-ups: settings, announcements, the jigsaw check and the room loader.

#include "kit/kit.h"

namespace art {
namespace {

// Draws the hall's settings, announcement heading, jigsaw check and room loader, one step after
// another from kArea. The settings go into a single sheet, and the rest are mostly pictures with
// full paths. The jigsaw's grid of outlines and its three puzzles share kJigsaw, so that the lines
// fall on the borders of the pieces.
constexpr Size kHeading{320, 76};
constexpr Size kJigsaw{360, 270};

void settings(Album& sheet) {
    sheet.picture("setting-Title.png", kHeading, ribbon("设 置"));
    sheet.picture("setting-heng_bg.png", {900, 100}, plate());
    sheet.picture("setting-open01.png", {154, 52}, toggle(true).inset(10, 0));
    sheet.picture("setting-close01.png", {154, 52}, toggle(false).inset(10, 0));

    // Builds both file names from one stem: "register" gives setting-register_a.png and
    // setting-register_b.png.
    const auto rowButton = [&](const std::string& name, const char* caption, Hue hue) {
        sheet.button({"setting-" + name + "_a.png", "setting-" + name + "_b.png"}, {140, 56}, button(caption, hue));
    };
    rowButton("register", "注 册", kGold);
    rowButton("qiehuan", "切 换", kGold);
    rowButton("chakan", "查 看", kBlue);
    rowButton("fankui", "反 馈", kBlue);
    rowButton("gengxin", "检 查", kGreen);
}

/// A figure among eight others, each inside its own piece, so that no piece carries a part of its neighbour. The
/// pieces are numbered, so that a player can tell where each belongs.
Brush jigsawPicture(Hue hue, const char* centre, const std::vector<const char*>& others) {
    std::vector<Brush> cells;
    for (const char* pictograph : others) cells.push_back(emoji(pictograph).shadowed().inset(14));
    // The insertion at index 4 needs at least four others before it, and eight in all to fill the
    // grid of nine; the centre then lands in the middle cell. Its smaller inset makes it the
    // largest figure: 108 by 78 in a cell of 120 by 90, against 92 by 62.
    cells.insert(cells.begin() + 4, emoji(centre).shadowed().inset(6));
    std::vector<Brush> numbers;
    // Placed within a cell of 120 by 90, the medal covers 4 to 34 across and 56 to 86 up, so it
    // sits 4 points from the left and top edges.
    for (int n = 1; n <= 9; ++n) numbers.push_back(medal(std::to_string(n)).at(19, 71, 30, 30));
    return fill(radial({hue.light, hue.dark})).scaled(1.4) + rays(kWhite.alpha(0.35)).scaled(2) + grid(3, cells) +
           grid(3, numbers);
}

void jigsaw(Catalog& art) {
    art.picture("newRes/Puzzle/bg.png", {640, 580}, titledPanel("拼图验证") + well().at(320, 110, 560, 116));
    // Larger than kJigsaw by 8 across and 12 up, which leaves a border of 4 and 6 points around a
    // centred puzzle.
    art.picture("newRes/Puzzle/puzzleBg.png", {368, 282}, rimmed(rounded(6), 0x12040A));
    art.picture("newRes/Puzzle/guid.png", kJigsaw, grid(3, std::vector(9, stroke(rectangle(), kAmount.alpha(0.6), 1))));
    art.picture("newRes/Puzzle/1.png", kJigsaw,
                jigsawPicture(kGreen, "🐼", {"🎋", "🌞", "🦋", "🌸", "🍑", "🍄", "🐢", "🌷"}));
    art.picture("newRes/Puzzle/2.png", kJigsaw,
                jigsawPicture(kRed, "🐲", {"🏮", "🎆", "🧧", "🍊", "🥟", "🧨", "💰", "🥁"}));
    art.picture("newRes/Puzzle/3.png", kJigsaw,
                jigsawPicture(kBlue, "🐳", {"⛵", "🌈", "🏝️", "🐠", "🐙", "🦀", "🐚", "🐡"}));
}

void roomLoader(Catalog& art) {
    art.picture("newRes/Load/loading-bg.png", {280, 260},
                panel() + text("正在进入房间…", 22, kCaption).at(140, 46, 220, 30));
    art.sheet("newRes/Load/loading").frames("loading-%d.png", 0, 17, {124, 124}, [](double t) {
        return spinner(t) + chip("福", kRed).scaled(0.52 + 0.04 * pulse(t));
    });
}

const Area kArea("hall_menus", [](Catalog& art) {
    settings(art.sheet("Common/Setting/setting"));
    art.picture("Common/Ann/common-ann-Title.png", kHeading, ribbon("游戏公告"));
    jigsaw(art);
    roomLoader(art);
});

}  // namespace
}  // namespace art
