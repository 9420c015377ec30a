// What the classic and the contest table both show: buttons, marks, the compare, the all-in and the flop machine.

#include "kit/kit.h"

namespace art {
namespace {

using rules::makeCard;
using rules::Suit;

// The order is part of the file names: a hand's number is its place here plus one, so 豹子 is 1 and
// 单张 is 6. Moving an entry would put its words under another number.
constexpr std::array kHandTypes{"豹子", "顺金", "金花", "顺子", "对子", "单张"};
// The place in this list is the number in the card_type files, from 00 for 没牛 to 13 for 五小牛. In
// the showdown pictures the same fourteen names take the numbers 10 to 23, clear of the three-card
// hands, which end at 6.
constexpr std::array kBulls{"没牛", "牛一", "牛二", "牛三", "牛四",   "牛五", "牛六",
                            "牛七", "牛八", "牛九", "牛牛", "五花牛", "炸弹", "五小牛"};
/// At the showdown the five-card hands are numbered from here.
constexpr int kFirstBullType = 10;

Brush typeBanner(const std::string& name) {
    return rimmed(pill(), kWine.paint(), 2) + title(name).inset(14, 4);
}

Brush winnerMark(const std::string& name) {
    return glow().faded(0.8) + rays() + emoji("👑").sized(56, 56).moved(0, 36) +
           ribbon(name + "胜").sized(160, 52).moved(0, -18);
}

void handTypes(Catalog& art) {
    Album& sheet = art.sheet("newRes/cardstype/cardstype");
    // Makes both pictures of a hand under one number, the banner and the winner's mark, so the two
    // sets cannot drift apart.
    const auto add = [&](int type, const std::string& name) {
        sheet.picture(fmt::format("card_type_pt{}.png", type), {112, 40}, typeBanner(name));
        sheet.picture(fmt::format("card_wintype{}.png", type), {170, 170}, winnerMark(name));
    };
    for (int type = 1; const char* name : kHandTypes) add(type++, name);
    for (int type = kFirstBullType; const char* name : kBulls) add(type++, name);
    // The crown and the ribbon have fixed sizes, and a ribbon of 160 points would not fit in 150.
    // So the mark is laid out at 170 as above and then shrunk as a whole, to 144.5 points.
    sheet.series("million_cartype%d.png", 1, kHandTypes.size(), {150, 150},
                 [](int type) { return winnerMark(kHandTypes[type - 1]).sized(170, 170).scaled(0.85); });
    // These numbers start at 0 and index kBulls directly, without the offset of kFirstBullType.
    art.series("Room/douniu/card_type%02d.png", 0, kBulls.size() - 1, {140, 50},
               [](int bull) { return typeBanner(kBulls[bull]); });
}

void bettingButtons(Album& sheet) {
    // One word makes the three file names of a button, 01 to 03, all from a single brush.
    const auto add = [&](const std::string& word, const char* caption, Hue hue) {
        sheet.button({"room-" + word + "01.png", "room-" + word + "02.png", "room-" + word + "03.png"}, {172, 68},
                     button(caption, hue));
    };
    add("compare", "比牌", kBlue);
    add("fold", "弃牌", kRed);
    add("see", "看牌", kTeal);
    add("raise", "加注", kGreen);
    add("allin", "全押", kPurple);
    add("call", "跟注", kGold);
    sheet.button({"room-ready01.png", "room-ready02.png"}, {154, 42}, button("准备", kGold));
    // Picture 1 is the box unticked and picture 2 ticked. The button's own caption is left empty
    // because the box, from 17 to 51 points, and the words, from 54 to 150, share its width.
    sheet.series("room-callall%02d.png", 1, 2, {162, 68}, [](int number) {
        const bool on = number == 2;
        return button("", on ? kOrange : kWine) + checkBox(on).at(34, 35, 34, 34) +
               text("跟到底", 27).at(102, 36, 96, 40);
    });
}

void marks(Album& sheet) {
    // The left and right bubbles differ only in the last argument, and 0.22 and 0.78 lie equally
    // far from the middle. Mirroring the finished picture would turn the caption back to front.
    const auto hint = [&](const std::string& word, const char* caption, Hue hue) {
        sheet.picture("room-tip-" + word + "-left.png", {108, 62}, bubble(caption, hue, 0.22));
        sheet.picture("room-tip-" + word + "-right.png", {108, 62}, bubble(caption, hue, 0.78));
    };
    // The hues repeat those in bettingButtons, so a move has one colour on its button and in its
    // bubble; change them in both places. The compare bubble is named cmp, while its button is
    // named compare.
    hint("raise", "加注", kGreen);
    hint("call", "跟注", kGold);
    hint("fold", "弃牌", kRed);
    hint("see", "看牌", kTeal);
    hint("cmp", "比牌", kBlue);
    hint("allin", "全押", kPurple);

    const auto flag = [&](const char* name, const char* caption, Hue hue) {
        sheet.picture(name, {104, 42}, badge(caption, hue).shadowed(2).inset(4));
    };
    flag("room-tip-see.png", "已看牌", kTeal);
    flag("room-tip-lose.png", "比牌输", kWine);
    flag("room-tip-fold.png", "已弃牌", kSlate);
    sheet.picture("room_tip_ready.png", {128, 56}, title("准备", 0, vertical({0xEFFFE0, 0x7BE39A})));

    // The three captions leave gaps after them: 88 to 228, 288 to 458 and 518 to the right end.
    sheet.picture("zhushu_bg.png", {620, 56},
                  capsule().inset(0, 4) + text("单注", 22, kCaption).at(58, 28, 60, 30) +
                      text("总注", 22, kCaption).at(258, 28, 60, 30) + text("轮数", 22, kCaption).at(488, 28, 60, 30));
}

void compare(Catalog& art, Album& sheet) {
    // The rays are a square of 760 points, larger than the picture, so the sides must be clipped
    // to the rounded shape before the golden edge is drawn around it.
    const Brush sides = fill(horizontal({kBlue.dark, kBlue.mid, 0x1A0A20, kRed.mid, kRed.dark})) +
                        rays(kWhite.alpha(0.12), 18).sized(760, 760);
    const Brush ring = fill(ellipse(), gold()).sized(108, 108);
    // The inset of 10 leaves room for the shadow. The rings are added after it, so their offsets
    // of 185 and 90 count from the middle of the full picture and they cast no shadow.
    sheet.picture("room_vsbg.png", {700, 350},
                  (sides.clipped(rounded(24)) + stroke(rounded(24), gold(), 4)).shadowed(6).inset(10) +
                      ring.moved(-185, 90) + ring.moved(185, 90));
    sheet.picture("VS.png", {190, 150}, glow(0xFF8A3A) + title("VS").inset(14, 20));
    // The card centres are 32, 62 and 92, and each card is 63 wide, so the row spans 0.5 to 123.5
    // and just fills the 124 points.
    sheet.picture("doqcrth.png", {124, 86},
                  each(3, [](int i) { return card(rules::kCardBack).greyed().at(32 + 30 * i, 43, 63, 84); }));
    sheet.picture("pk_lose.png", {84, 72}, stamp("输"));
    sheet.picture(
        "room-vs-arrow.png", {120, 120},
        (stroke(ellipse(), 0xFF5A4A, 7).inset(12) +
         around(4, [](int) { return fill(pill(), 0xFF5A4A).part(0.5, 0.87, 0.07, 0.24); }) + title("比").sized(52, 52))
            .glowing(0xFF5A4A, 3));
    art.sheet("Room/game_lightning").frames("game_lightning%d.png", 1, 3, {240, 120}, [](double t) {
        return lightning(t);
    });
    // The burst's time begins at 0.3, so even the first of the few frames shows an open flame. The
    // inset falls as t grows, which enlarges the explosion.
    art.sheet("Room/game_fire").frames("game_fire%02d.png", 1, 3, {220, 200}, [](double t) {
        return burst(0.3 + t / 2, 0xFF8A3A) + emoji("💥").inset(50 - 40 * t);
    });
}

void glories(Catalog& art) {
    // The size is given to frames and not to the brush, so one glow serves both the upright and
    // the wide picture.
    const auto win = [](double t) { return neon(t, rounded(16)) + sparkles(t, 8); };
    art.sheet("Room/gamewin1").frames("game_win1_%d.png", 1, 10, {163, 218}, win);
    art.sheet("Room/gamewin2").frames("game_win2_%d.png", 1, 10, {340, 170}, win);

    // These are shown at twice their size.
    const auto ablaze = [](double t) { return neon(t, rounded(8), 0xFF6A2A); };
    art.sheet("newRes/allInEffect/my_qytx").frames("TX_wanjiaquanya1_%02d.png", 1, 10, {180, 96}, ablaze);
    art.sheet("newRes/allInEffect/other_qytx").frames("TX_wanjiaquanya2_%02d.png", 1, 10, {92, 120}, ablaze);
    // The ten frames are spread over three albums. They are held as pointers because an array
    // cannot hold references.
    const std::array sheets{&art.sheet("newRes/allInEffect/hall_qytx1"), &art.sheet("newRes/allInEffect/hall_qytx2"),
                            &art.sheet("newRes/allInEffect/hall_qytx3")};
    for (int frame = 0; frame < 10; ++frame) {
        // Time runs from 0 to 0.9, so a loop back to the first frame does not show the same moment
        // twice.
        const double t = frame / 10.0;
        const Color heat = Color(0xFF3A14).alpha(0.3 + 0.2 * pulse(t));
        // Three of the four colour stops are transparent, so the heat shows only towards the edges
        // and the middle stays clear.
        const Brush edges = fill(radial({heat.alpha(0), heat.alpha(0), heat.alpha(0), heat})).scaled(1.25);
        // Whole-number division picks the album: frames 0 to 3 go to the first, 4 to 7 to the
        // second, 8 and 9 to the third. The file numbers run on across the albums, from 01 to 10.
        sheets[frame / 4]->picture(fmt::format("TX_quanya_{:02}.png", frame + 1), {640, 360},
                                   edges + sparkles(t, 14, 0xFFB070).faded(0.5));
    }
}

Brush flopGround() {
    // The plate reaches 30 points below the picture, more than its corner radius of 22, so it
    // seems to rise from the bottom edge with only its top corners round.
    return rimmed(rounded(22), kWine.paint(), 4).inset(4, 2, 4, -30) + well().at(640, 95, 420, 136) +
           title("翻牌机", 32).at(640, 190, 200, 44);
}

void flopMachine(Catalog& art) {
    // Each payout stands under its hand, so the two rows must keep the same length and order. The
    // names are written out again here, so renaming a hand in kHandTypes does not reach this
    // table.
    const Brush odds = textTable({{"豹子", "顺金", "金花", "顺子", "对子"}, {"60倍", "40倍", "5倍", "4倍", "2倍"}}, 21);
    // The first background lays the odds inside the left well. The second lifts them above it,
    // from 128 to 196 points, and leaves the well empty from 16 to 116.
    art.picture("Room/fanpaiji/fanpaiji_bg1.png", {1280, 220}, flopGround() + (well() + odds).at(222, 100, 380, 120));
    art.picture("Room/fanpaiji/fanpaiji_bg2.png", {1280, 220},
                flopGround() + odds.at(222, 162, 380, 68) + well().at(222, 66, 380, 100));
    art.picture("Room/fanpaiji/cardback.png", {84, 112}, card(rules::kCardBack));

    Album& sheet = art.sheet("Room/fanpaiji/flopMachine");
    const auto key = [&](const char* name, Hue hue) { sheet.picture(name, {92, 88}, button("", hue)); };
    key("gree_img.png", kGreen);
    key("red_img.png", kRed);
    key("orange_img.png", kOrange);
    key("back.png", kSlate);
    const Brush machine = icon(cardFan({makeCard(Suit::Spades, rules::kAce), rules::kCardBack}), "翻牌机");
    sheet.picture("fanpaiji_btn.png", {56, 62}, machine);
    sheet.picture("fanpaiji_btn2.png", {56, 62}, machine.greyed());
}

/// The quick-chat strip, and the drawer of other games.
void drawers(Catalog& art) {
    constexpr const char* kFaces[4][3] = {{"😘", "💪", "👏"}, {"😊", "😈", "😤"}, {"😍", "🥳", "😭"}, {"😱", "🥺", "🤝"}};
    art.picture("newRes/SetScene/chat_xiadi.png", {1280, 84},
                rimmed(rounded(18), kWine.paint(), 2).inset(0, 0, 0, -20));
    Album& sheet = art.sheet("newRes/SetScene/SetScene");
    sheet.picture("anniu.png", {286, 56}, capsule());
    for (int type = 0; type < 4; ++type) {
        // The first number in the name counts from 1 and the second from 0, so 💪 in the first row
        // is gameface1_1.png.
        sheet.series(fmt::format("gameface{}_%d.png", type + 1), 0, 2, {60, 60},
                     [&](int i) { return emoji(kFaces[type][i]); });
    }

    // The handle is drawn first and the body, which ends at 168 points, covers its inner part, so
    // 41 points of it stick out. On the left the body runs 30 points off the picture, which hides
    // the rounded corners there.
    sheet.picture("setscene_di.png", {230, 720},
                  rimmed(rounded(14), kWine.paint()).at(176, 360, 66, 96) +
                      rimmed(rounded(22), kWine.paint()).inset(-30, 4, 62, 4));
    sheet.picture("shousuojian.png", {38, 64}, chevron(kAmount).mirrored().sized(26, 32));
    const auto game = [&](const char* name, Brush figure, const char* caption, Hue hue) {
        sheet.picture(name, {120, 100}, plate(hue) + icon(std::move(figure), caption).inset(8, 6));
    };
    game("pinsanzhang.png",
         cardFan({makeCard(Suit::Hearts, rules::kQueen), makeCard(Suit::Hearts, rules::kKing),
                  makeCard(Suit::Hearts, rules::kAce)}),
         "拼三张", kGreen);
    game("bairenchang.png", emoji("👑"), "百人场", kRed);
    game("yanhuizhan.png", die(5).square(), "雁回栈", kTeal);
    game("wanrenzhengba.png", emoji("🏆"), "万人争霸", kBlue);
    game("aomenpk.png", cardFan({makeCard(Suit::Spades, 9), makeCard(Suit::Diamonds, rules::kKing)}), "澳门扑克",
         kPurple);
    game("dragontigerbtn.png", row({emoji("🐲"), emoji("🐯")}), "龙虎斗", kOrange);
}

// Buttons, marks and the compare share the Room/room album, so it is opened once here and handed
// to them.
const Area kArea("threecard", [](Catalog& art) {
    Album& sheet = art.sheet("Room/room");
    bettingButtons(sheet);
    marks(sheet);
    compare(art, sheet);
    handTypes(art);
    glories(art);
    flopMachine(art);
    drawers(art);

    const Brush ring = stroke(rounded(16), 0x6CFF8A, 6);
    art.picture("Room/room-player-border.png", {139, 198}, ring);
    art.picture("Room/room-my-border.png", {320, 150}, ring);
    art.picture("Room/room-raise-bg.png", {676, 160}, panel());
});

}  // namespace
}  // namespace art
