/*
 * Checks the shared game model and what hangs on it: levels, texts, chat histories, seats, the
 * tree, sounds, music and achievements. Tests set fields of the model directly, call one method
 * and then read the model, the scene or the list of played sounds. Time passes only through step()
 * and advance(), so delays are exact. The achievement tests need their goals in two places, the
 * cached server answer and the model, and a fixture fills both.
 */
#include "app/app_delegate.h"
#include "core/achievements.h"
#include "core/screens.h"
#include "core/sound.h"
#include "core/utils.h"
#include "engine/services/audio.h"
#include "support/core_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using ModelTest = CoreTest;

TEST_F(ModelTest, LevelsFollowFromExperience) {
    // The pairs sit on both sides of a threshold: 24 is still level 1 and 25 is level 2. Negative
    // experience counts as the lowest level.
    for (const auto& [exp, level] : {std::pair{-5, 1}, {24, 1}, {25, 2}, {48110309, 99}, {48110310, 100}}) {
        EXPECT_EQ(XOLModel::getLevel(exp), level) << exp;
    }
    // Level 2 starts at 25, so 34 is 9 points into a level that spans 36, and 9 / 36 = 0.25.
    model().exp = 34;
    EXPECT_EQ(model().getMyExpPercent(), 0.25f);
    EXPECT_EQ(model().getCurLvExpMax(), 36);
    model().exp = 48110310;
    EXPECT_EQ(model().getMyExpPercent(), 1);
    // The top level has no successor, yet its span stays above zero.
    EXPECT_GT(model().getCurLvExpMax(), 0);

    EXPECT_NE(XOLModel::getLevelString(100), "");
    EXPECT_EQ(XOLModel::getLevelString(101), "");
    EXPECT_EQ(XOLModel::getStr("no_such_key"), "");
    // Only the unknown key is reported as missing; asking for the name of level 101 leaves no
    // report.
    EXPECT_THAT(takeMissing(), ElementsAre(HasSubstr("no_such_key")));
}

TEST_F(ModelTest, TextsAndAchievementDefinitionsAreFoundByNumber) {
    model().configDict["roomChat_3"] = "快点吧";
    EXPECT_EQ(XOLModel::getRoomChatStr(3), "快点吧");
    EXPECT_EQ(XOLModel::getRoomChatStr(4), "");
    // The addresses are compared: both lookups must return a reference to the same stored text.
    EXPECT_EQ(&XOLModel::getStrFromXml("SAFE_TITLE"), &XOLModel::getStr("SAFE_TITLE"));
    EXPECT_NE(XOLModel::getStrFromXml("SAFE_TITLE"), "");
    takeMissing();

    model().achievements = json(R"([{"needNums": 5, "tag": 3, "type": 7}, {}, {"needNums": 9, "tag": 0, "type": 0}])");
    struct Case {
        int index, needNums, tag, type;
    };
    // An entry that lacks the fields reads as 0 in all three, as index 1 shows. An index outside
    // the list, 3 or -1, gives 0 for the need but 1 for the tag and the type.
    for (const Case& c : {Case{0, 5, 3, 7}, {1, 0, 0, 0}, {2, 9, 0, 0}, {3, 0, 1, 1}, {-1, 0, 1, 1}}) {
        EXPECT_EQ(model().getAchievementNeedNums(c.index), c.needNums) << c.index;
        EXPECT_EQ(model().getAchievementTagIndex(c.index), c.tag) << c.index;
        EXPECT_EQ(model().getAchievementType(c.index), c.type) << c.index;
    }
    // The list now reaches index 60, yet lookups end at 52, so 53 gets the fallback although an
    // entry stands there.
    for (int i = 3; i <= 60; ++i) model().achievements.append(json(R"({"needNums": 1, "tag": 2, "type": 2})"));
    EXPECT_EQ(model().getAchievementType(52), 2);
    EXPECT_EQ(model().getAchievementType(53), 1) << "past the count of definitions";
}

TEST_F(ModelTest, AChatHistoryKeepsItsNewestThirty) {
    // These 29 records and the greeting of the house fill the history to 30. The next one pushes
    // out the greeting, which leaves uid 1 at the front. dice is a reference and follows the
    // change.
    for (int uid = 1; uid <= 29; ++uid) model().recordChat(RoomType::Dice, {.uid = uid});
    const auto& dice = model().chatHistory(RoomType::Dice);
    EXPECT_EQ(dice.front().name, "鹤汀斋");
    model().recordChat(RoomType::Dice, {.uid = 30});
    EXPECT_EQ(dice.front().uid, 1);
    EXPECT_EQ(dice.size(), 30u);
    // Every classic room shares one history, which the house does not greet.
    EXPECT_THAT(model().chatHistory(3), IsEmpty());
    EXPECT_EQ(&model().chatHistory(3), &model().chatHistory(501));
}

TEST_F(ModelTest, ResetEmptiesTheTableButNotWhatSeatsKeep) {
    model().classicSeats[3] = {.seatId = 3, .uid = 9, .name = "Ann", .ps = "hello", .money = 5};
    model().baccaratSeats[7].uid = 9;
    model().totalBet = 100;
    model().reset();

    const PlayerModel& seat = model().classicSeats[3];
    // The seat number and ps outlive the reset, while the uid returns to -1 and the name and the
    // money are cleared.
    EXPECT_EQ(std::tuple(seat.seatId, seat.uid, seat.name, seat.ps, seat.money), std::tuple(3, -1, "", "hello", 0));
    EXPECT_EQ(model().baccaratSeats[7].uid, 9);
    EXPECT_EQ(model().totalBet, 0);
}

TEST_F(ModelTest, TheTreeStopsGrowingAfterEightHours) {
    // Eight hours are 28800 seconds, so the tree is two seconds short and shows 7 whole hours.
    // Five seconds later it would be 28803, but the age is held at 28800.
    model().setTreeAge(1000, 1000 + 28798);
    EXPECT_EQ(model().treeHours, 7);
    model().startCountdownTime();
    advance(5);
    EXPECT_EQ(std::pair(model().treeSeconds, model().treeHours), std::pair(28800, 8));
}

TEST_F(ModelTest, TheShippedWordListIsInForce) {
    std::string text = "出售金币，找我";
    EXPECT_TRUE(Utils::isShield(text));
    // The text is masked in place, and one star stands for all four characters.
    EXPECT_EQ(text, "*，找我");
}

TEST_F(ModelTest, EffectsAreSilentWhenOffWhileRecordingAndUntilATableHasCaughtUp) {
    // The first three cases each have one reason for silence, and the last has none. The check at
    // the top of a pass looks at the sounds of the pass before it, so those of the last are left
    // for the end.
    for (const auto& [on, recording, resumed] : {std::tuple{0, 0, false}, {1, 1, false}, {1, 0, true}, {1, 0, false}}) {
        EXPECT_THAT(takeSounds(), IsEmpty());
        std::tie(model().effectsOn, model().recording, model().resumedInTable) = std::tie(on, recording, resumed);
        sound().playGameEffect(GameEffectId::Click);
        sound().playAnimalsGameEffect(0, 11, AnimalsCue::Result);
        sound().playAnimalsGameEffect(0, 12, AnimalsCue::Result);
    }
    // Three effects were asked for and two files played, so one of the two animal results has no
    // sound of its own.
    EXPECT_THAT(takeSounds(), ElementsAre("Sound/click.mp3", "Sound/AnimalsAudio/animal_tongsha.mp3"));
}

TEST_F(ModelTest, EachFireworksShowLoadsTheFramesThatItPlays) {
    scene().add<Node>({.tag = kMainLayerTag});
    for (const int tag : {1, 2}) {
        model().checkFrieWorks(tag, "小明");
        step();
        const auto* sprite = findTag<Sprite>(17);
        // Stops the test here if no sprite was found, since the next line reads through the
        // pointer.
        ASSERT_TRUE(sprite);
        EXPECT_TRUE(sprite->hasPicture()) << tag;
    }
}

TEST_F(ModelTest, MusicReturnsSixSecondsAfterTheGameUnlessItLeavesAgain) {
    model().musicOn = 1;
    sound().PlayBgSound("Sound/newHall.mp3");
    AppDelegate application;
    // The second visit starts 5.5 seconds after the first return. Had that first wait gone on, the
    // music would be back half a second into the second visit, so leaving must cancel it.
    for (int visit = 0; visit < 2; ++visit) {
        application.onBackground();
        application.onForeground();
        advance(5.5);
        EXPECT_TRUE(audio().isMusicPaused());
    }
    // 5.5 + 1 seconds after the last return, the wait of six is over.
    advance(1);
    EXPECT_FALSE(audio().isMusicPaused());
}

class AchievementTest : public CoreTest {
protected:
    struct Goal {
        AchievementType type;
        int need;
        // 0 is a goal still open and 1 one that is reached and waits to be collected. A goal at -1
        // is not announced again, even when its need is met.
        int state = 0;
    };

    /// Their ids count from 1.
    static void define(std::initializer_list<Goal> goals) {
        // This is a reference into the cached answer, so appending changes what the counters read.
        // The state lives here, the needed amount in the model, and the id ties the two together.
        Json::Value& list = web().editCachedData(WebTag::XolConfig, {"achconf"});
        for (const auto& [type, need, state] : goals) {
            const int id = static_cast<int>(list.size()) + 1;
            list.append(makeJson({{"id", id}, {"type", static_cast<int>(type)}, {"is_get", state}}));
            model().achievements[id] = makeJson({{"id", id},
                                                 {"type", static_cast<int>(type)},
                                                 {"needNums", need},
                                                 {"name", fmt::format("玩{}局", need)}});
        }
    }

    // Returns the states in the order of define(), so position 0 belongs to id 1.
    static std::vector<int> states() {
        std::vector<int> found;
        for (const JsonView entry : web().cachedData(WebTag::XolConfig)["achconf"])
            found.push_back(entry["is_get"].asInt());
        return found;
    }

    AchievementModel& counters = achievementModel();
};

TEST_F(AchievementTest, AGoalIsAnnouncedOnceAndWaitsUntilItIsCollected) {
    using enum AchievementType;
    define({{Rounds, 10}, {Rounds, 20}, {Rounds, 1, -1}, {Wins, 1}, {Experience, 2}});
    counters.loadCounters(json(R"({"total_board": 9})"));

    // 9 + 1 = 10 rounds reach the first goal. The second call makes 11 and must not announce it
    // again, so one sound is heard in all.
    counters.checkDalyPlay(1);
    counters.checkDalyPlay(1);
    advance(0.5);
    EXPECT_THAT(states(), ElementsAre(1, 0, -1, 0, 0));
    EXPECT_THAT(takeSounds(), ElementsAre("Sound/sound_chengjiu.mp3"));
    EXPECT_TRUE(findText("玩10局"));
    savePicture("achievement");
    advance(3);
    EXPECT_THAT(texts(), IsEmpty());

    // 25 points make level 2, which meets the goal of type Experience. Together with the rounds,
    // two goals now wait.
    model().exp = 25;
    counters.checkLv();
    EXPECT_EQ(counters.getGanGetNums(-1), 2);
    // Takes the id of the goal, here the one for 10 rounds.
    counters.overTask(1);
    EXPECT_EQ(counters.getGanGetNums(-1), 1);
    model().cmgameMode = 1;
    EXPECT_EQ(counters.getGanGetNums(-1), 0);
}

TEST_F(AchievementTest, SomeDailyGoalsLookOnlyAtTheFirstOfTheDay) {
    define({{AchievementType::WinsToday, 2}, {AchievementType::PurchasesToday, 1}});
    counters.checkDailyWin(1);
    // The goal of two wins stays open: the first call finds only one win, and the second is no
    // longer looked at.
    counters.checkDailyWin(1);
    counters.checkDalypay(1);
    EXPECT_THAT(states(), ElementsAre(0, 1));
}

}  // namespace
}  // namespace game
