// The contest table: its room, seats, side chairs and betting areas, the settlement and the road map.

#include "kit/kit.h"

namespace art {
namespace {

// These factors must agree with the medals that settlement() draws, ×5 down to ×2 for the four
// best hands.
constexpr const char* kFactorsRule = "获胜玩家所赢金币根据牌型再翻倍结算，豹子5倍，顺金4倍，金花3倍，顺子2倍";

void room(Catalog& art) {
    const Color print = kBlack.alpha(0.18);
    // The table's name is printed in faint black over the felt, so it has to come after it.
    art.picture("newRes/MillionRoom/roommillion_bg.png", kScreen,
                backdrop(0x23305E, 0x080A18) + feltTable(kBlue).at(640, 375, 1090, 520) +
                    text("万人争霸", {.size = 62, .paint = print, .serif = true}).at(640, 440, 400, 90));
    // The words end at 185 and 秒 begins at 298. The 113 points between them hold two digits of the
    // 48-wide atlas below.
    art.picture("newRes/MillionRoom/million_bet_bg.png", {340, 76},
                rimmed(pill(), kBlack.alpha(0.6), 2) + title("请下注", 38).at(110, 38, 150, 56) +
                    text("秒", 22, kAmount).at(312, 32, 28, 28));
    art.atlas("newRes/MillionRoom/million_bet_times.png", {48, 64}, "0123456789");
    // 万 stands ahead of the digits here, unlike in the plain digit atlases, so a digit's place in
    // the string is one more than its value.
    art.atlas("newRes/MillionRoom/nums.png", {21, 25}, "万0123456789");
    // The first literal is wrapped in std::string because kFactorsRule is a plain pointer, and two
    // pointers can't be joined with +. The text is markup with <b> tags, so a literal > is written
    // as &gt;.
    art.picture(
        "newRes/MillionRoom/million_help.png", {940, 620},
        rulesPage("万人争霸",
                  std::string("<b>观众下注</b>\n开局前选好筹码，点击玩家面前的区域，押他赢得本局。\n"
                              "押中的观众按各自下注的比例，平分全部观众下注。\n"
                              "<b>上桌对局</b>\n点击右上角的“上桌”排队，下一局入座，玩法与拼三张相同。\n"
                              "豹子 &gt; 顺金 &gt; 金花 &gt; 顺子 &gt; 对子 &gt; 单张；花色不同的 235 只赢豹子。\n") +
                      kFactorsRule +
                      "。\n<b>观战席</b>\n金币或 VIP 等级达到要求，即可点击两侧的空位坐下。\n"
                      "<b>胜负走势</b>\n初入房间时，正下方是 1 号位，其余按逆时针排列。",
                  23));
}

// The arguments are the centre of the portrait's disc, from the lower left corner. (56, 81)
// centres it in the tall seat; (78, 61) sets it at the left of the wide one, halfway up.
Brush seat(double portraitX, double portraitY) {
    return plate(kWine, 14) + fill(ellipse(), gold()).at(portraitX, portraitY, 98, 98);
}

void people(Album& sheet) {
    sheet.picture("avator_1.png", {112, 162}, seat(56, 81));
    sheet.picture("avator_2.png", {268, 122}, seat(78, 61));
    sheet.picture("null_player.png", {92, 92},
                  fill(ellipse(), kWine.dark) + text("虚位\n以待", 22, kCaption).inset(14));
    sheet.picture("chip_bg.png", {112, 26}, capsule());
    sheet.picture("chip.png", {26, 26}, chip("", kRed));

    sheet.picture("sit_bg.png", {72, 72}, rimmed(ellipse(), kBlack.alpha(0.5), 1.5) + text("坐下", 21, kCaption));
    // Both the stencil of a chair's picture and, a little larger behind it, its rim.
    sheet.picture("avator_bg.png", {76, 76}, fill(ellipse(), gold()));
    // The negative gap lets the two faces overlap by 8 points.
    sheet.picture("million_null_player.png", {68, 72}, icon(row({emoji("🧑🏻"), emoji("👩🏻")}, -8), "观众"));

    // The frame reaches 16 points past the left and bottom edges, as much as its corner radius, so
    // the picture's edge cuts off the rim there and just the upper right corner stays round.
    sheet.picture("my_framebg.png", {252, 94}, rimmed(rounded(16), kWine.paint(), 2).inset(-16, 0, 0, -16));
    sheet.picture("my_frame.png", {64, 64}, stroke(rounded(5), gold(), 3));
    sheet.button({"buy01.png", "buy02.png"}, {46, 46}, roundButton(plus(), kGreen));
}

void buttons(Album& sheet) {
    sheet.button({"million_up1.png", "million_up2.png"}, {70, 74}, icon("🏆", "上桌"));
    sheet.picture("switch_game.png", {66, 74}, icon("🎮", "换游戏"));
    sheet.picture("history_million.png", {70, 66}, icon("🧾", "上局"));
    sheet.button({"million_up01.png", "million_up02.png"}, {136, 52}, button("申请上桌"));
    sheet.button({"million_down01.png", "million_down02.png"}, {136, 52}, button("申请下桌", kBlue));
}

void areas(Album& sheet) {
    // The printed and the lit frame have the same corner radius and come in the same two sizes, so
    // one fits exactly over the other.
    const Brush printed = fill(rounded(14), kBlack.alpha(0.14)) + stroke(rounded(14), kAmount.alpha(0.6), 2);
    const Brush lit = fill(rounded(14), kGoldLight.alpha(0.3)) + stroke(rounded(14), gold(), 4);
    const Brush invitation = text("押他赢", 20, kAmount).top(34);
    sheet.picture("bet_frame.png", {156, 114}, printed);
    sheet.picture("bet_frame01.png", {156, 114}, printed + invitation);
    sheet.picture("bet_frame02.png", {156, 114}, lit);
    sheet.picture("bet_frame03.png", {236, 114}, printed);
    sheet.picture("bet_frame04.png", {236, 114}, lit);
    sheet.picture("mybet.png", {104, 28}, rimmed(pill(), kGreen.dark, 1.5));
    // The caption ends at 116, which leaves the rest of the 290 points free for an amount.
    sheet.picture("pot_bg.png", {290, 42}, capsule() + text("观众下注", 21, kCaption).at(66, 21, 100, 28));

    const Brush body = rimmed(rounded(12), kBlack.alpha(0.8), 1.5);
    // The tail points left: it is 9 wide and its centre lies 35.5 left of the middle of an 80-wide
    // picture, so it spans 0 to 9. The body starts at 8, overlapping it by a point so that no seam
    // shows. Mirroring yields the bubble for the other side, which is why the insets of 8 and 1
    // are uneven.
    const Brush tailed =
        fill(polygon({{0, 0.5}, {1, 1}, {1, 0}}), gold()).sized(9, 14).moved(-35.5, 0) + body.inset(8, 3, 1, 3);
    sheet.picture("million_message1.png", {80, 56}, tailed);
    sheet.picture("million_message2.png", {80, 56}, tailed.mirrored());
    sheet.picture("million_message3.png", {96, 56}, body);
}

void settlement(Catalog& art, Album& sheet) {
    // Strongest first. The position plus one is the number in the file name, and the first four
    // must stay in step with the factor medals below.
    constexpr std::array kHandTypes{"豹子", "顺金", "金花", "顺子", "对子", "单张"};
    constexpr Size kColumn{164, 380};
    const std::string folder = "newRes/MillionRoom/balance/";
    art.picture(folder + "balance_bg.png", {904, 510}, panel().inset(0, 28, 0, 0));
    // The empty, winning and losing columns share one size, so they can replace one another
    // without moving anything.
    art.picture(folder + "balance-null.png", kColumn, well() + text("空位", 26, kCaption.alpha(0.5)));
    art.picture(folder + "balance-w.png", kColumn, plate(kRed) + stroke(rounded(14), gold(), 4));
    art.picture(folder + "balance-l.png", kColumn, plate(kSlate));
    art.picture(folder + "avator_balance.png", {106, 106}, stroke(ellipse(), gold(), 4));
    art.picture(folder + "balance-winner.png", {150, 56}, glow().faded(0.6) + title("胜 利").inset(24, 6));
    art.picture(folder + "balance-loser.png", {150, 56}, title("惜 败", 0, kSilver.paint()).inset(34, 11));
    art.picture(folder + "bet_bg.png", {152, 40}, capsule());
    // File numbers start at 1 and the array at 0, so cardtype1_1.png shows 豹子 and cardtype1_6.png
    // 单张.
    art.series(folder + "cardtype1_%d.png", 1, kHandTypes.size(), {92, 34},
               [&](int type) { return badge(kHandTypes[type - 1], kWine); });
    // Type 1 gives ×5 and type 4 gives ×2. The series stops there because a pair and a single card
    // have no factor.
    sheet.series("million_cartypetime%d.png", 1, 4, {56, 56},
                 [](int type) { return medal(fmt::format("×{}", 6 - type), kOrange); });

    Album& titles = art.sheet("Room/balance/balance");
    titles.picture("gameover1_title.png", {320, 76}, ribbon("本局结算"));
    titles.picture("gameover2_titl2.png", {320, 76}, ribbon("上局结算"));
}

void roadMap(Catalog& art, Album& sheet) {
    art.picture("Common/Setting/setting_bg.png", {1040, 520}, titledPanel("胜负走势"));
    // Seat 0 lies at the top, since y grows upwards: the rows' centres run from 370 down to 42. A
    // step of 82 leaves 6 points between wells 76 high.
    art.picture("Room/million/million_historybg.png", {972, 410}, each(5, [](int seat) {
                    const double y = 370 - 82 * seat;
                    return well(12).at(486, y, 972, 76) + title(fmt::format("{}号位", seat + 1), 26).at(54, y, 96, 40);
                }));
    // The marks share one cell size; the insets make a loss and a fold 48 across against 60 for a
    // win, so wins stand out.
    constexpr Size kMark{60, 60};
    sheet.picture("million_win.png", kMark, medal("胜", kRed));
    sheet.picture("million_flod.png", kMark, medal("弃", kSlate).inset(6));
    sheet.picture("million_lose.png", kMark, medal("负", kBlue).inset(6));
    sheet.picture("million_null.png", kMark, minus(kCaption.alpha(0.4)).inset(18));
}

// The pictures are split over two sheets: the table's own in one, the settlement's and the road
// map's in the other. Which sheet a helper is given decides where its pictures are found.
const Area kArea("contest", [](Catalog& art) {
    Album& table = art.sheet("newRes/MillionRoom/RoomMillion");
    Album& popups = art.sheet("newRes/MillionRoom/millionroom");
    room(art);
    people(table);
    buttons(table);
    areas(table);
    settlement(art, popups);
    roadMap(art, popups);
});

}  // namespace
}  // namespace art
