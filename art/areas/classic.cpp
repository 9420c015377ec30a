// The classic table: its room, seats, prop cards and help pictures.

#include "kit/kit.h"

namespace art {
namespace {

using rules::Card;

// A row of the ranking. ranking() unpacks these members by position, so their order matters; the
// number of cards decides how tightly the hand is laid.
struct Example {
    const char* name;
    const char* note;
    std::vector<Card> cards;
};

/// Best first, one row for each.
Brush ranking(const std::vector<Example>& examples, const char* footnote) {
    // The insets and the row layout depend on each other. In a 650-high picture, 84 above and 92
    // below leave 474; six rows with gaps of 6 are then 74 high, which puts the cards' centre, 37,
    // in the middle of the row. Another number of rows needs new coordinates.
    std::vector<Brush> rows;
    for (const auto& [name, note, cards] : examples) {
        // Cards are 51 wide in a row of 418. Three at a step of 56 end at 369.5 with gaps between
        // them; five at that step would end at 481.5, past the row, so they overlap at 36 and end
        // at 401.5.
        const double step = cards.size() > 3 ? 36 : 56;
        const Brush hand =
            each(static_cast<int>(cards.size()), [&](int i) { return card(cards[i]).at(232 + step * i, 37, 51, 68); });
        rows.push_back(well(10) + title(name, 27).at(100, 50, 180, 36) + text(note, 16, kCaption).at(100, 19, 190, 24) +
                       hand);
    }
    return titledPanel("牌型大小") + column(rows, 6).inset(26, 84, 26, 92) +
           paragraph(footnote, 17, kCaption).inset(30, 0).bottom(88);
}

// The high digit of a card code is the suit and the low one the rank, with B to D for J to K and E
// for the ace. Each hand has to prove its note: in the 牛九 row 2, 8 and Q make 20, and 4 and 5
// leave 9.
void help(Catalog& art) {
    art.picture(
        "Room/room-card-desc.png", {470, 650},
        ranking({{"豹子", "三张点数相同", {0x3E, 0x2E, 0x1E}},
                 {"顺金", "同花色的顺子", {0x2C, 0x2D, 0x2E}},
                 {"金花", "三张花色相同", {0x34, 0x39, 0x3D}},
                 {"顺子", "三张点数相连", {0x08, 0x19, 0x2A}},
                 {"对子", "两张点数相同", {0x3B, 0x0B, 0x15}},
                 {"单张", "从最大的一张比起", {0x1E, 0x29, 0x04}}},
                "花色不同的 <b>2 3 5</b> 只赢豹子；<b>A 2 3</b> 是最小的顺子。\n大小相同时，主动比牌的一方输。"));
    art.picture(
        "Room/douniu/douniu-room-card-desc.png", {470, 650},
        ranking({{"五小牛", "都小于5，总和不过10", {0x3E, 0x2E, 0x12, 0x02, 0x33}},
                 {"炸弹", "四张点数相同", {0x38, 0x28, 0x18, 0x08, 0x3D}},
                 {"五花牛", "五张都是 J、Q、K", {0x3B, 0x2B, 0x1C, 0x0D, 0x3D}},
                 {"牛牛", "有牛，另两张也凑整十", {0x33, 0x27, 0x1D, 0x04, 0x36}},
                 {"牛九至牛一", "有牛，比另两张的个位", {0x32, 0x28, 0x1C, 0x04, 0x35}},
                 {"没牛", "任何三张都凑不成整十", {0x3E, 0x22, 0x14, 0x0A, 0x3D}}},
                "A 算 1 点，J Q K 算 10 点；三张凑成整十叫<b>有牛</b>。\n牌型相同比最大的一张（K 最大），再比花色。"));
}

// The arguments are the centre of the gold disc behind the portrait, measured from the lower left
// corner: (67.5, 97) is the middle of the 135 by 194 seat, while (87, 73) keeps the disc to the
// left of the wide one.
Brush seat(double portraitX, double portraitY) {
    return plate(kWine, 16) + fill(ellipse(), gold()).at(portraitX, portraitY, 107, 107);
}

void seats(Album& sheet) {
    sheet.picture("room-player-bg.png", {135, 194}, seat(67.5, 97));
    sheet.picture("room-my-bg.png", {316, 146}, seat(87, 73) + stroke(rounded(16), gold(), 3));
    sheet.picture("room_chouma_bg.png", {135, 30}, capsule());
    sheet.picture("room-bet-bg.png", {28, 28}, chip("", kRed));

    // Draws places 1 to 3 of one leaderboard, so "富" gives medals reading 富1, 富2 and 富3.
    const auto rank = [&](const char* pattern, const char* board, Hue hue) {
        sheet.series(pattern, 1, 3, {40, 40}, [=](int place) { return medal(fmt::format("{}{}", board, place), hue); });
    };
    rank("room-money%d.png", "富", kGold);
    rank("room-rmb%d.png", "充", kBlue);
    rank("room-win%d.png", "赢", kRed);
}

void props(Catalog& art, Album& sheet) {
    // Adds the small card and its greyed twin to the sheet, then returns the same face enlarged
    // above a button. In a picture 250 high the face spans 79 to 243, clear of the button's 64 at
    // the bottom.
    const auto add = [&](const std::string& word, const char* name, const char* pictograph, Hue hue) {
        const Brush face = propCard(emoji(pictograph), name, hue);
        sheet.picture("room-" + word + "01.png", {56, 70}, face);
        sheet.picture("room-" + word + "02.png", {56, 70}, face.greyed());
        return face.sized(130, 164).moved(0, 36) + button("使 用").bottom(64);
    };
    // Called for the two small cards alone; the returned large picture is dropped.
    add("huanpai", "换牌", "🔄", kBlue);
    art.picture("Room/room_forbidden.png", {190, 250}, add("jinbi", "禁比", "🚫", kPurple));
    art.picture("Room/room_double.png", {190, 250}, add("fanbei", "翻倍", "💰", kOrange));
    art.picture("Room/change_title.png", {300, 76}, ribbon("换牌卡"));
    art.picture("Room/fobidden_title.png", {300, 76}, ribbon("禁比卡"));
    art.picture("Room/double_title.png", {300, 76}, ribbon("翻倍卡"));
    art.picture("Room/room_forbidden_flag.png", {38, 38}, medal("禁", kPurple));
    art.picture("Room/room_double_flag.png", {38, 38}, medal("×2", kOrange));
    // Both outlines share one inset, so they coincide when swapped, and the 6 points around them
    // give the glow room.
    sheet.picture("room-change-card01.png", {136, 172}, stroke(rounded(14), kCaption.alpha(0.35), 2).inset(6));
    sheet.picture("room-change-card02.png", {136, 172}, stroke(rounded(14), gold(), 5).glowing(kGoldLight, 3).inset(6));
}

void room(Catalog& art) {
    const Color print = kBlack.alpha(0.16);
    art.picture("Room/room-bg.jpg", kScreen,
                backdrop() + feltTable().at(640, 368, 1180, 550) +
                    text("拼三张", {.size = 76, .paint = print, .serif = true}).at(640, 440, 400, 110));

    // The ids become part of the file names and have gaps, hence a table and not a counted series.
    constexpr std::pair<int, const char*> kRooms[] = {
        {1, "新手场"},       {2, "初级场"},       {3, "中级场"},       {4, "高级场"},       {5, "至尊场"},
        {6, "比赛场"},       {201, "道具新手场"}, {202, "道具初级场"}, {203, "道具中级场"}, {501, "五张新手场"},
        {502, "五张初级场"}, {503, "五张中级场"}, {504, "五张高级场"}};
    for (const auto& [id, name] : kRooms) {
        art.picture(fmt::format("Room/room-id{}.png", id), {150, 36},
                    text(name, {.size = 24, .paint = print, .serif = true}));
    }

    art.picture("Room/room-tip-chat.png", {72, 48}, rimmed(rounded(12), kBlack.alpha(0.8), 1.5));
    art.picture("Room/room-bisai-begin.png", {320, 76}, ribbon("比赛开始"));
    art.picture("newRes/GameBegin/gameBegin_bg.png", {640, 76}, banner());
    art.picture("newRes/GameBegin/tips.png", {280, 48}, title("游戏即将开始"));
    art.atlas("newRes/GameBegin/timenums.png", {48, 64}, "0123456789");
}

// The sheet is held by reference so that the pictures added by the helpers land in the catalog's
// own sheet.
const Area kArea("classic", [](Catalog& art) {
    Album& sheet = art.sheet("Room/classic");
    sheet.picture("timeCount.png", {60, 60}, roundButton({}, kRed));
    sheet.picture("room-match-bg.png", {150, 30}, capsule() + text("比赛", 19, kCaption).at(36, 15, 48, 26));
    seats(sheet);
    props(art, sheet);
    room(art);
    help(art);
});

}  // namespace
}  // namespace art
