// The hall's animated game tiles, and the tiles of the classic table's rooms.

#include <set>

#include "kit/kit.h"
#include "protocol/rooms.h"

namespace art {
namespace {

// Draws one tile per room of the protocol's table, the looping figures that go on those tiles, and
// the five room tiles of the classic table. A room's frame pattern is the key: figureOf looks it
// up in kFigures, which supplies the hue and the function that draws a frame. Rooms with the same
// pattern share one sheet, so games draws it just once. The drawing functions place their parts in
// points within kFigure, whose middle is 130 across.
constexpr Size kTile{320, 400};
/// Only the figure is animated, which halves the sheets.
constexpr Size kFigure{260, 250};

Brush creature(const char* pictograph) {
    return emoji(pictograph).shadowed(5);
}

// The outer chips take the same swing with opposite signs, so one rises while the other sinks. The
// middle chip is still and is added last, which puts it in front.
Brush chipTrio(double t) {
    return chip(100'000).at(78, 36 + 3 * swing(t), 70, 70) + chip(10'000).at(182, 36 - 3 * swing(t), 70, 70) +
           chip(500'000).at(130, 28, 76, 76);
}

Brush classic(double t) {
    return cardFan({0x3E, 0x2E, 0x0E}).turned(3 * swing(t)).at(130, 132, 270, 200) + chipTrio(t);
}

Brush banker(double t) {
    return cardFan({0x2C, 0x2D, 0x2E}).at(130, 84, 240, 170) + creature("👑").turned(6 * swing(t)).at(130, 210, 96, 96) +
           coins(5).at(52, 36, 110, 110) + coins(5).at(208, 36, 110, 110);
}

Brush animals(double t) {
    // Animals at opposite corners share a sign and move together, against the other pair. The lion
    // in the middle only swells.
    const double bob = 4 * swing(t);
    return creature("🦚").at(56, 190 + bob, 100, 100) + creature("🦅").at(204, 194 - bob, 104, 104) +
           creature("🦈").at(50, 48 - bob, 88, 88) + creature("🐼").at(212, 48 + bob, 80, 80) +
           creature("🦁").scaled(1 + 0.06 * pulse(t)).at(130, 118, 136, 136);
}

Brush dice(double t) {
    // lean is the angle a die rocks about, and lag shifts its motion by a part of the loop. With
    // lags of 0, 0.33 and 0.66 the three dice never move in step.
    const auto thrown = [t](int pips, double lean, double lag) {
        return die(pips).shadowed(5).turned(lean + 10 * swing(t + lag)).moved(0, 10 * pulse(t + lag));
    };
    const Brush dish = rimmed(ellipse(), vertical({0x5C3016, 0x2C1408})) + fill(ellipse(), kGreen.paint()).inset(12, 9);
    return dish.shadowed().at(130, 52, 244, 92) + thrown(6, 8, 0).at(130, 168, 96, 96) +
           thrown(4, -14, 0.33).at(78, 82, 92, 92) + thrown(5, 16, 0.66).at(182, 80, 92, 92);
}

Brush dragonTiger(double t) {
    // The two close in on each other along a diagonal. At a lunge of 7 the dragon's centre goes
    // from (76, 166) to (83, 159) and the tiger's from (184, 76) to (177, 83).
    const double lunge = 7 * pulse(t);
    return glow(kGoldLight.alpha(0.4 + 0.4 * pulse(t))).at(130, 124, 220, 220) +
           creature("🐲").mirrored().at(76 + lunge, 166 - lunge, 144, 144) +
           creature("🐯").at(184 - lunge, 76 + lunge, 140, 140);
}

Brush contest(double t) {
    return card(0x3E).shadowed().turned(-22).at(62, 120, 84, 112) +
           card(0x2D).shadowed().turned(22).at(198, 120, 84, 112) +
           shining(emoji("🏆"), t).shadowed(5).at(130, 150, 160, 160) + chipTrio(t);
}

Brush baccarat(double t) {
    return cardFan({0x39, 0x2D}).turned(3 * swing(t)).at(130, 146, 250, 200) + medal("闲", kBlue).at(52, 44, 84, 84) +
           medal("庄", kRed).at(208, 44, 84, 84) + chip(1'000'000).at(130, 32, 76, 76);
}

/// How the art draws a table's animation, for the frames of that pattern.
struct Figure {
    // Has to equal the room's tileFrames character for character, since figureOf compares the
    // whole text.
    std::string_view frames;
    Hue hue;
    Brush (*draw)(double t);
};

// Each is a sheet of its own, in this order, which tables with the same animation share.
constexpr std::array<Figure, 7> kFigures{{
    {"psz_%d.png", kGreen, classic},
    {"Hundred_%d.png", kPurple, banker},
    {"anm-animation_%d.png", kBlue, animals},
    {"yyl_%d.png", kOrange, dice},
    {"dragontigerScene_%d.png", kRed, dragonTiger},
    {"wanrenzhengba_%d.png", kTeal, contest},
    {"dzpk_%d.png", kPink, baccarat},
}};

// Returns a reference into kFigures, not a copy. games depends on that, because it uses the
// address both to recognise a figure and to work out its index.
const Figure& figureOf(const protocol::TableRoom& room) {
    const auto found = std::ranges::find(kFigures, std::string_view(room.tileFrames), &Figure::frames);
    // A room with an unlisted pattern stops the drawing with its name in the message, so a new
    // animation needs its row in kFigures first.
    if (found == kFigures.end()) throw std::runtime_error(fmt::format("no figure is drawn for {}", room.tileFrames));
    return *found;
}

/// A tile for each room of protocol/rooms.h, with its name, and its animation as its frames say.
void games(Catalog& art) {
    std::set<const Figure*> drawn;
    for (const protocol::TableRoom& room : protocol::kTableRooms) {
        const Figure& figure = figureOf(room);
        // Every room gets its own tile, even when its animation is shared. The figure is left
        // empty here because it is animated separately, and the hue comes from the figure, so
        // rooms that share one also share a colour.
        art.picture(fmt::format("Hall/tile_{}.png", room.type), kTile, tile({}, std::string(room.name), figure.hue));
        // insert reports false for a figure already in the set. The first room with an animation
        // therefore decides its number of frames, and later ones must agree with it.
        if (!drawn.insert(&figure).second) continue;
        const int count = room.tileFrameCount;
        // The distance from the start of the array is the sheet's number, so the first row goes to
        // Hall/hall_room_0 and the seventh to Hall/hall_room_6. Reordering kFigures renames the
        // sheets.
        art.sheet(fmt::format("Hall/hall_room_{}", &figure - kFigures.data()))
            .frames(room.tileFrames, 0, count - 1, kFigure, [&figure](double t) {
                // The strip rests on a loop's ends, so the sparkles are gone by then.
                return (figure.draw(t) + sparkles(t, 5).faded(pulse(t))).sized(260, 246).scaled(0.97);
            });
    }
    art.picture("Hall/suo.png", {92, 92}, roundButton(emoji("🔒"), kSlate));
}

// Rooms are numbered from 1 in the file names and from 0 in the array, hence id - 1. The pile of
// coins grows with the number, from 2 in the first room to 10 in the fifth.
void rooms(Catalog& art) {
    struct Room {
        const char* name;
        Hue hue;
        std::vector<rules::Card> hand;
    };
    // The higher the room, the better its hand.
    const std::array<Room, 5> kRooms{{{"新手场", kGreen, {0x38, 0x28, 0x0D}},
                                      {"初级场", kBlue, {0x18, 0x29, 0x3A}},
                                      {"中级场", kPurple, {0x05, 0x09, 0x0E}},
                                      {"高级场", kOrange, {0x2C, 0x2D, 0x2E}},
                                      {"至尊场", kRed, {0x3E, 0x2E, 0x0E}}}};
    art.series("Hall/hall-room%d.png", 1, kRooms.size(), {280, 290}, [&](int id) {
        const Room& room = kRooms[id - 1];
        return tile(cardFan(room.hand) + coins(2 * id).part(0.8, 0.18, 0.5, 0.56), room.name, room.hue);
    });
    art.picture("Hall/hall_room_infobg.png", {250, 36}, capsule());
}

const Area kArea("hall_tiles", [](Catalog& art) {
    games(art);
    rooms(art);
});

}  // namespace
}  // namespace art
