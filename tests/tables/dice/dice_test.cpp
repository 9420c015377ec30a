/*
 * Checks the dice game on two levels: its rules as plain functions, and the running table through
 * taps, sounds and what the screen shows. The table tests enter the room, stake, rig the throw on
 * the server and then wait from phase to phase, so the throw is rigged before Showing is awaited.
 * The net that finishRound returns is compared with a sum worked out by hand from the stakes.
 * Several tests also save pictures at set moments of the animation.
 */
#include "rooms/dice_room.h"
#include "support/betting_scenario.h"
#include "support/shown_gold.h"
#include "tables/betting/countdown.h"
#include "tables/dice/dice_rules.h"
#include "tables/dice/road_board.h"

namespace game::dice {
namespace {

namespace rule = rules::dice;
using testing::Contains;
using testing::ElementsAre;

// Areas 0 and 2 lose on a triple, which leaves each of them 105 of the 216 throws instead of 108.
// From area 3 on, an area stands for the total one above its index: area 3 is a total of 4, which
// 3 throws make.
TEST(DiceRules, EachAreaWinsAsOftenAsItShouldAndNoneBeatsTheBank) {
    std::array<int, rule::kAreas> wins{};
    for (const rules::Returns& returns : rule::allOutcomes()) {
        for (int area = 0; area < rule::kAreas; ++area) wins[area] += returns[area] > 0;
    }
    EXPECT_THAT(wins, ElementsAre(105, 6, 105, 3, 6, 10, 15, 21, 25, 27, 27, 25, 21, 15, 10, 6, 3));
    // A stake of one on the same area in all 216 throws brings back its wins times the odds plus
    // the stake itself. Below 216 the bank keeps an edge; the triple, at 24 to 1, returns 6 * 25 =
    // 150.
    for (int area = 0; area < rule::kAreas; ++area) EXPECT_LT(wins[area] * (rule::kOdds[area] + 1), 216) << area;
}

TEST(DiceRules, ARoundsIcon) {
    // A triple outranks its total, so three twos are not small. Totals 10 and 11 stand on either
    // side of the line between small and big, and impossible faces or an empty round give no icon.
    const std::pair<betting::Round, std::string> kCases[] = {{{2, 2, 2}, "dice_icon1.png"},
                                                             {{6, 6, 6}, "dice_icon1.png"},
                                                             {{5, 3, 2}, "dice_small.png"},
                                                             {{5, 4, 2}, "dice_big.png"},
                                                             {{6, 5, 6}, "dice_big.png"},
                                                             {{9, 9, 8}, ""},
                                                             {{}, ""}};
    for (const auto& [dice, icon] : kCases) EXPECT_EQ(outcomeIcon(dice), icon) << testing::PrintToString(dice);
}

class Dice : public BettingScenario<server::DiceRoom> {
protected:
    /// From the right, which is the oldest.
    std::vector<std::string> strip() {
        std::vector<std::string> icons;
        for (Node* icon : findName("latest")->children()) icons.push_back(dynamic_cast<Sprite*>(icon)->pictureName());
        return icons;
    }
};

TEST_F(Dice, ShowsAndPaysSmallBigAndTriples) {
    struct Round {
        rule::Throw dice;
        const char* outcome;
        const char* voice;
        const char* middleDie;
        // The total less one, as 1 + 3 + 5 gives area 8. Three sixes make 18, which has no area of
        // its own, so that die lies on the triple, area 1.
        int landsOn;
        int net;  ///< Of 10万 on small, and 1万 on each of triple, big, 6 and 17.
    };
    const Round kRounds[] = {
        {{1, 3, 5}, "small.png", "dice9", "ttz_sezi_3.png", 8, 60'000},
        {{6, 5, 6}, "big.png", "dice17", "yb_sz_j5.png", 16, 390'000},
        {{2, 2, 2}, "king.png", "baozi_dice6", "ttz_sezi_2.png", 5, 260'000},
        {{6, 6, 6}, "king.png", "baozi_dice18", "ttz_sezi_6.png", 1, 110'000},
    };
    withoutBots();
    enter();
    bet(rule::kLeftWide, 100'000);
    for (const int area : {1, 2, 5, 16}) bet(area, 10'000);

    for (const Round& round : kRounds) {
        SCOPED_TRACE(round.voice);
        room().rig(round.dice);
        waitFor(Phase::Showing);
        advance(4.5);
        savePicture(fmt::format("dice-reveal-{}", round.voice));
        advance(4.5);
        EXPECT_TRUE(findPicture(round.outcome));
        EXPECT_THAT(takeSounds(), Contains(fmt::format("Sound/DiceAudio/{}.mp3", round.voice)));
        ASSERT_TRUE(findPicture(round.middleDie));
        EXPECT_TRUE(findName(fmt::format("area{}", round.landsOn))->covers(findPicture(round.middleDie)->position()));

        // Three twos win twice: 240'000 on the triple and 140'000 on the total of 6. The 120'000
        // lost on small, big and 17 leaves 260'000.
        EXPECT_EQ(finishRound(), round.net);
        EXPECT_THAT(textsIn(find<betting::Balance>()), Contains("疯狂雁回栈"));
        waitFor(Phase::Betting);
        // The next round's net is right only if the same five stakes are down again.
        tap("repeat");
    }
    EXPECT_THAT(strip(), ElementsAre(testing::_, testing::_, "dice_small.png", "dice_big.png", "dice_icon1.png",
                                     "dice_icon1.png"));
}

TEST_F(Dice, ASnapshotsStripShowsTheNewestSixAndItsCountdownBleeps) {
    withoutBots();
    enter();
    // The message lists the newest round first while the strip runs from the oldest, so the
    // expected icons are its first six entries reversed. The last two triples fall off.
    const auto history = parseJson("[[1,1,1], [6,6,5], [1,2,3], [1,2,3], [1,2,3], [6,5,4], [2,2,2], [3,3,3]]");
    receive(4006, {{"history", *history}, {"state", 1}, {"betting_timer_stamp", 4}});
    EXPECT_THAT(strip(), ElementsAre("dice_big.png", "dice_small.png", "dice_small.png", "dice_small.png",
                                     "dice_big.png", "dice_icon1.png"));

    // Drops what sounded on entering, so that the exact list below holds the countdown's sounds
    // alone.
    takeSounds();
    EXPECT_THAT(textsIn(find<betting::SecondsCountdown>()), ElementsAre("3"));
    advance(4.1);
    EXPECT_THAT(takeSounds(), ElementsAre("Sound/DiceAudio/bettime.mp3", "Sound/DiceAudio/bettime.mp3",
                                          "Sound/DiceAudio/bettimeover.mp3"));
    EXPECT_FALSE(find<betting::SecondsCountdown>());
}

TEST_F(Dice, TheBankerPlaysAgainstTheCrowd) {
    enter();
    takeTheBank();
    advance(15);
    savePicture("dice-banker");
    // The throw is not rigged here, so the test can ask only that the bank gained or lost
    // something.
    EXPECT_NE(finishRound(), 0);
    EXPECT_THAT(textsIn(findName("bankerPanel")), Contains(ShowsGold(serverGold())));
}

TEST_F(Dice, ARoundAmongTheCrowd) {
    enter();
    tap(findPicture("dice_nullPlayer.png"));
    bet(rule::kRightWide, 500'000);
    bet(11, 100'000);
    advance(16);
    savePicture("dice-betting");

    room().rig({4, 4, 4});
    waitFor(Phase::Showing);
    advance(2.4);
    savePicture("dice-cup");
    advance(1.8);
    savePicture("dice-result");
    tap("history");
    waitFor(Phase::Resting);
    advance(1.5);
    EXPECT_EQ(textsIn(find<RoomDiceLuZi>()).front(), "12");
    savePicture("dice-roads");
    tap(Vec2{385, 360});
    EXPECT_FALSE(find<RoomDiceLuZi>());
    // Three fours make 12, which pays 6 to 1 on 100'000, while the triple loses the 500'000 on the
    // wide area.
    EXPECT_EQ(finishRound(), 100'000);
    savePicture("dice-balance");

    waitFor(Phase::Betting);
    tap("rules");
    advance(2);
    savePicture("dice-rules");
}

}  // namespace
}  // namespace game::dice
