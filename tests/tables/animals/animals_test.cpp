/*
 * Drives the animals table on screen against a server room and compares the two: gold, jackpot,
 * chair records, pictures and sounds. The Animals fixture builds on BettingScenario: a test
 * enters, bets, rigs the slot and lets the clock run through betting, spin, result and rest, so
 * the order of these steps matters. Where a test needs a particular message, such as one with slot
 * 40, it hands it to the client with receive. Sounds pile up until takeSounds empties them, so a
 * test clears them first and listens afterwards.
 */
#include "rooms/animals_room.h"
#include "social/marquee.h"
#include "social/user_info_layer.h"
#include "support/betting_scenario.h"
#include "support/shown_gold.h"
#include "support/test_peer.h"
#include "tables/animals/animals_countdown.h"
#include "tables/animals/animals_scene.h"
#include "tables/animals/jackpot_popups.h"

namespace game::animals {
namespace {

namespace rule = rules::animals;
using testing::Contains;
using testing::ElementsAre;

// Positions on the wheel, not the animals' own numbers: slot 9 holds the lion, whose number in the
// messages and picture names is 8.
constexpr int kLionSlot = 9;
constexpr int kSharkSlot = 0;
constexpr int kAllPaySlot = 4;
constexpr int kAllLoseSlot = 18;
constexpr int kSwallowSlot = 1;

// Each limit still belongs to the smaller chip: 100'000 gold starts with the 10'000 chip, 100'001
// with the 100'000 one. A player without gold gets a chip too.
TEST(AnimalsChips, TheFirstChipGoesByTheGold) {
    const std::pair<int, int> kCases[] = {{0, 10'000},
                                          {100'000, 10'000},
                                          {100'001, 100'000},
                                          {1'000'000, 100'000},
                                          {1'000'001, 500'000},
                                          {5'000'000, 500'000},
                                          {5'000'001, 1'000'000},
                                          {20'000'000, 1'000'000},
                                          {20'000'001, 5'000'000}};
    for (const auto& [gold, chip] : kCases) EXPECT_EQ(startingChip(gold), chip) << gold;
}

class Animals : public BettingScenario<server::AnimalsRoom> {
protected:
    RoomAnimalsTipLayer& wheel() { return *find<RoomAnimalsTipLayer>(); }

    /// The pictures of the strip, newest first.
    std::vector<std::string> strip() {
        std::vector<std::string> tokens;
        for (Node* token : findName("latest")->children()) {
            tokens.push_back(dynamic_cast<Sprite*>(token)->pictureName());
        }
        return tokens;
    }

    // Bets with whatever chip is selected now, unlike bet, which is told the chip; the test of the
    // chip's choice depends on that difference.
    void tapArea(int area) {
        tap(fmt::format("area{}", area));
        advance(0.3);
    }

    /// From betting to the wheel's stop on the rigged slot.
    void spinTo(int slot, bool opensJackpot = false) {
        room().rig(slot, opensJackpot);
        waitFor(Phase::Showing);
        // Standing still is no sign of the end by itself, since the wheel also rests before it
        // starts; so the slot is checked too. A target equal to the slot it already rests on could
        // therefore pass at once. The ASSERT leaves only this helper, and the calling test goes
        // on.
        ASSERT_TRUE(waitUntil([this, slot] { return !wheel().isSpinning() && wheel().slot() == slot; }, 12));
    }
};

TEST_F(Animals, AnimalSharkAllPayAndAllLoseRoundsPayAsTheServerSays) {
    struct Round {
        int slot;
        const char* name;
        std::vector<std::pair<int, int>> bets;  ///< Area, chip.
        int net;
        const char* voice;
        const char* picture;  ///< Of the result's show; none for all-pay and all-lose.
    };
    // Returns include the stake: the lion's area gives back six stakes and wins five, the beasts'
    // gives back two and wins one. So the first round nets 100'000 * 5 + 10'000 * 1 = 510'000. The
    // shark gives back nine: 800'000 won, less the 100'000 lost on the lion, is 700'000.
    const Round kRounds[] = {
        {kLionSlot, "lion", {{rule::kLionArea, 100'000}, {rule::kBeasts, 10'000}}, 510'000, "Lion", "animalbig_8.png"},
        {kSharkSlot,
         "shark",
         {{rule::kSharkArea, 100'000}, {rule::kLionArea, 100'000}},
         700'000,
         "Shark",
         "animalbig_3.png"},
        {kAllPaySlot,
         "all-pay",
         {{rule::kLionArea, 100'000}, {rule::kBirds, 10'000}},
         510'000,
         "animal_tongpei",
         nullptr},
        {kAllLoseSlot, "all-lose", {{rule::kSwallowArea, 100'000}}, -100'000, "animal_tongsha", nullptr},
    };
    withoutBots();
    enter();
    for (const Round& round : kRounds) {
        SCOPED_TRACE(round.name);
        waitFor(Phase::Betting);
        for (const auto& [area, chip] : round.bets) bet(area, chip);
        if (round.slot == kLionSlot) savePicture("animals-betting");

        takeSounds();
        room().rig(round.slot);
        waitFor(Phase::Showing);
        const bool special = round.slot == kSharkSlot || round.slot == kAllPaySlot;
        if (special) {
            advance(0.4);
            savePicture(fmt::format("animals-flash-{}", round.name));
        }
        // Shark and all-pay flash before the wheel turns, so it is looked at 4 s into the phase,
        // 0.4 of them spent above; an ordinary spin is already turning at 2 s.
        advance(special ? 3.6f : 2);
        EXPECT_TRUE(wheel().isSpinning());
        EXPECT_TRUE(find<Marquee>() && find<Marquee>()->isShown());
        savePicture(fmt::format("animals-spin-{}", round.name));
        const std::vector<std::string> spinSounds = takeSounds();
        EXPECT_EQ(std::ranges::count(spinSounds, "Sound/AnimalsAudio/teshu.mp3"), special ? 1 : 0);
        EXPECT_EQ(std::ranges::count(spinSounds, "Sound/AnimalsAudio/slot_fast.mp3"), special ? 0 : 1);

        ASSERT_TRUE(waitUntil([this] { return !wheel().isSpinning(); }, 10));
        EXPECT_EQ(wheel().slot(), round.slot);
        advance(1.2);
        EXPECT_THAT(takeSounds(), Contains(fmt::format("Sound/AnimalsAudio/{}.mp3", round.voice)));
        EXPECT_EQ(round.picture != nullptr, findPicture(round.picture ? round.picture : "animalbig_1.png") != nullptr);
        savePicture(fmt::format("animals-result-{}", round.name));
        ASSERT_TRUE(waitUntil([this] { return room().phase() == Phase::Resting; }, 6));
        advance(1.2);
        savePicture(fmt::format("animals-payout-{}", round.name));

        EXPECT_EQ(finishRound(), round.net);
        if (round.slot == kAllLoseSlot) savePicture("animals-balance");
    }
    EXPECT_THAT(strip(), testing::IsSupersetOf({"animal_8.png", "animal_3.png", "animal_6.png", "animal_11.png"}));
    EXPECT_EQ(strip().front(), "animal_11.png");
    EXPECT_NE(findName<Label>("sharkTime")->text(), "尚未开金鲨");
    EXPECT_NE(findName<Label>("allPayTime")->text(), "尚未开通赔");
}

TEST_F(Animals, AnOpenedJackpotPaysThoseOnTheWinningAreasAndKeepsTheRecord) {
    withoutBots();
    enter();
    bet(rule::kLionArea, 100'000);
    bet(rule::kPeacockArea, 100'000);
    // A fiftieth of the stakes feeds the jackpot, and a round that opens it shares out three tenths.
    const std::int64_t share = (room().jackpot() + 200'000 / 50) * 3 / 10;

    spinTo(kLionSlot, true);
    EXPECT_TRUE(findName("jackpotOpening"));
    advance(1.5);
    savePicture("animals-jackpot-round");
    EXPECT_EQ(finishRound(), 400'000 + share);
    advance(2.8);
    EXPECT_TRUE(find<betting::Balance>());
    advance(0.6);
    EXPECT_FALSE(find<betting::Balance>());

    advance(3);
    tap("jackpot");
    advance(0.5);
    ASSERT_TRUE(find<RoomAnimalsJackPot>());
    EXPECT_THAT(texts(), Contains(ShowsGold(static_cast<std::int64_t>(share))));
    EXPECT_TRUE(findText(Utils::parseName(6, model().name)));
    savePicture("animals-jackpot");

    tap("Button_pot");
    advance(0.5);
    ASSERT_TRUE(find<RoomAnimalsPotAndShark>());
    EXPECT_TRUE(findImage("newRes/AnimalsRoom/records_pot.png"));
    // One close cross shows at a time: the list's, until the list is gone.
    const ui::Button& beneathClose = *find<RoomAnimalsJackPot>()->layout().button("Button_close");
    EXPECT_FALSE(beneathClose.isVisible());
    savePicture("animals-jackpot-records");
    // Taps on the pop-ups never reach the board beneath.
    waitFor(Phase::Betting);
    // Betting has to be open here: with closed betting, a tap that leaked through would place no
    // chip and the test would prove nothing.
    tap(Vec2{640, 377});
    advance(0.5);
    EXPECT_EQ(serverGold(), model().money);
    EXPECT_EQ(chipsOnTable(), 0u);
    EXPECT_TRUE(find<RoomAnimalsPotAndShark>());

    // The cross acts as soon as it is touched.
    const Vec2 cross = find<RoomAnimalsPotAndShark>()->layout().button("Button_close")->screenBounds().center();
    input().touchDown(cross);
    step();
    EXPECT_FALSE(find<RoomAnimalsPotAndShark>());
    input().touchUp(cross);
    advance(0.5);
    EXPECT_TRUE(beneathClose.isVisible());
    pressBack();
    advance(0.5);
    EXPECT_FALSE(find<RoomAnimalsJackPot>());
}

TEST_F(Animals, TheSharksRecordsListItsWinnersAndAnEmptyListSaysSo) {
    withoutBots();
    enter();
    tap("jackpot");
    advance(0.5);
    tap("Button_shark");
    advance(0.5);
    EXPECT_TRUE(findText("暂无记录"));
    savePicture("animals-records-empty");
    pressBack();
    advance(0.5);
    pressBack();
    advance(0.5);

    bet(rule::kSharkArea, 100'000);
    spinTo(kSharkSlot);
    finishRound();
    advance(6);
    tap("jackpot");
    advance(0.5);
    tap("Button_shark");
    advance(0.5);
    EXPECT_FALSE(findText("暂无记录"));
    // 100'000 on the shark gives back 900'000; the list shows the gain of 800'000, in units of ten
    // thousand with two decimals.
    EXPECT_TRUE(findText("80.00万"));
    savePicture("animals-shark-records");
}

TEST_F(Animals, TheChipIsChosenOnceFromTheGoldAndThenOnlyByThePlayer) {
    withoutBots();
    // One gold above 1'000'000 picks the 500'000 chip. The first bet leaves 500'001, for which
    // startingChip would give the 100'000 chip.
    enter(1'000'001);
    takeSounds();
    tapArea(rule::kLionArea);
    EXPECT_EQ(serverGold(), 500'001);
    EXPECT_THAT(takeSounds(), testing::Not(Contains("Sound/sound_guanbi.mp3")));
    // Here a bet from no chair stirs the crowd's marker.
    EXPECT_TRUE(findPicture("sicbo_player_other.png")->hasActions());

    // Every chip stays open, one beyond the gold too, which then asks for more gold.
    EXPECT_TRUE(findName<MyButton>("chip5000000")->isEnabled());
    tap("chip5000000");
    tapArea(rule::kLionArea);
    EXPECT_EQ(host.lastToast(), "金币不足");
    EXPECT_EQ(serverGold(), 500'001);
    pressBack();
    advance(0.5);

    // Nor does closed betting keep the player from choosing.
    spinTo(kSwallowSlot);
    // The swallow's slot loses the lion bet, so 500'001 gold is left. The chip tapped while
    // betting is closed must still hold in the next round: 500'001 - 100'000 = 400'001.
    tap("chip100000");
    waitFor(Phase::Betting);
    tapArea(rule::kLionArea);
    EXPECT_EQ(serverGold(), 400'001);
    takeSounds();
    tapArea(rule::kDoveArea);
    EXPECT_THAT(takeSounds(), Contains("Sound/sound_guanbi.mp3")) << "the dove's area sounds as a close button";
}

TEST_F(Animals, ANewcomerInTheMiddleOfBettingSeesTheBoardFlash) {
    enterHall();
    support::TestPeer first(server);
    first.join(room().type());
    waitFor(Phase::Betting);
    advance(3);
    enterRoom(room().type());
    advance(0.3);
    const Sprite* face = findName<MyButton>("area0")->face();
    EXPECT_TRUE(face->hasActions());
    EXPECT_EQ(face->pictureName(), "betframe_1_b.png");
}

TEST_F(Animals, AMagicItemFromAChairRefreshesThatChairsRecord) {
    withoutBots();
    enter();
    tap("chair0");
    support::TestPeer guest(server);
    world().wallet.set(guest.uid(), server::Asset::Gold, 20'000'000);
    guest.join(room().type());
    guest.send(betting::Request::Sit, makeJson({{"side_id", 2}}));
    advance(0.5);
    // The client's records are shifted by one against the server's chairs: side 2 is kept at index
    // 3.
    const PlayerModel& record = model().animalsSeats[2 + 1];
    ASSERT_EQ(record.uid, guest.uid());

    // Changed straight in the accounts, without a message to the client; the record learns of it
    // with the item thrown next.
    world().accounts.update(guest.uid(), [](server::Account& account) {
        account.vipLevel = 7;
        account.biggestWin = 4'000'000;
    });
    guest.send(1030, makeJson({{"target_seatid", 0}, {"type", 1}}));
    advance(0.5);
    EXPECT_EQ(record.vlevelNew, 7);
    EXPECT_EQ(record.winMost, 4'000'000);
    EXPECT_EQ(record.money, guest.gold());
}

TEST_F(Animals, RecordTimesThatNoCalendarHoldsAreLeftBlank) {
    withoutBots();
    enter();
    std::tm morning{.tm_min = 5, .tm_hour = 9, .tm_mday = 1, .tm_mon = 1, .tm_year = 2024 - 1900, .tm_isdst = -1};
    JackpotNews news{.total = 1, .potWinners = 1, .sharkWinners = 1};
    // Three of the times lie beyond what a calendar can print; the fourth is an ordinary one that
    // must still appear. mktime counts months from 0 and years from 1900 and reads local time,
    // hence the expected 20240201 09:05.
    for (const Json::Int64 ts : {Json::Int64{67'768'036'191'676'800}, std::numeric_limits<Json::Int64>::max(),
                                 std::numeric_limits<Json::Int64>::min(), Json::Int64{std::mktime(&morning)}}) {
        news.potRecords.append(makeJson({{"ts", ts}, {"value", 1}, {"name", "ann"}}));
    }
    news.sharkRecords = news.potRecords;
    for (const char* list : {"Button_pot", "Button_shark"}) {
        startPopup<RoomAnimalsJackPot>({.z = 200}, news);
        advance(0.5);
        tap(list);
        advance(0.5);
        ASSERT_TRUE(find<RoomAnimalsPotAndShark>());
        EXPECT_TRUE(findText("20240201 09:05"));
        // Closes everything before the next list is opened; the limit of three presses keeps a
        // pop-up that ignores the back key from looping forever.
        for (int presses = 0; presses < 3 && find<RoomAnimalsJackPot>(); ++presses) {
            pressBack();
            advance(0.5);
        }
    }
}

TEST_F(Animals, ASnapshotShowsTheNewestTenAndTheWheelStartsWhereItStopped) {
    withoutBots();
    enter();
    // Twelve entries, newest first: the strip stops after ten, which cuts off 0 and 10. The 42 is
    // no animal, as their numbers end at 11, and is drawn as animal_1.png.
    const auto history = parseJson("[11, 1, 2, 3, 4, 5, 6, 7, 8, 42, 0, 10]");
    receive(4006,
            {{"history", *history}, {"state", 1}, {"betting_timer_stamp", 4}, {"shark_ts", -1}, {"tongpei_ts", 0}});
    EXPECT_THAT(strip(), ElementsAre("animal_11.png", "animal_1.png", "animal_2.png", "animal_3.png", "animal_4.png",
                                     "animal_5.png", "animal_6.png", "animal_7.png", "animal_8.png", "animal_1.png"));
    EXPECT_TRUE(findText("尚未开金鲨"));
    EXPECT_TRUE(findText(Utils::castDownTime2(0)));

    // A slot that is none shows the result at once, and no loop goes on.
    receive(4010, {{"win_seatid", 40}, {"win_animal", 8}, {"open_pot", 0}, {"state", 2}});
    EXPECT_FALSE(wheel().isSpinning());
    advance(0.3);
    EXPECT_TRUE(findPicture("animalbig_8.png"));

    // Animal 6 is all-pay, which flashes first: the wheel still stands at 2 s and turns within the
    // next second.
    receive(4010, {{"win_seatid", 5}, {"win_animal", 6}, {"open_pot", 0}, {"state", 2}});
    advance(2);
    EXPECT_FALSE(wheel().isSpinning());
    EXPECT_TRUE(waitUntil([this] { return wheel().isSpinning(); }, 1));
    ASSERT_TRUE(waitUntil([this] { return !wheel().isSpinning(); }, 10));
    // The new spin sets out from slot 5, where the last one stopped, and not from slot 0.
    receive(4010, {{"win_seatid", 20}, {"win_animal", 2}, {"open_pot", 0}, {"state", 2}});
    advance(0.1);
    EXPECT_EQ(wheel().slot(), 5);
    ASSERT_TRUE(waitUntil([this] { return !wheel().isSpinning(); }, 10));
    EXPECT_EQ(wheel().slot(), 20);
}

TEST_F(Animals, TheBankPanelShowsTextsAloneAndOpensNoCard) {
    withoutBots();
    enter();
    const auto picturesInPanel = [this] {
        std::vector<std::string> found;
        // Returning false for each node keeps the search going through the whole panel; hidden
        // sprites are not counted.
        findName("bankerPanel")->findIf([&](Node& node) {
            if (auto* sprite = dynamic_cast<Sprite*>(&node); sprite && node.isShown()) {
                found.push_back(sprite->pictureName());
            }
            return false;
        });
        return found;
    };
    EXPECT_THAT(textsIn(findName("bankerPanel")), ElementsAre("飞禽走兽", "10.00亿"));
    EXPECT_THAT(picturesInPanel(), ElementsAre());
    savePicture("animals-house-banker");

    const int bot = world().bots.hire(50'000'000, 50'000'000);
    room().bank().apply(bot);
    // A new banker takes over between rounds, so the test has to pass through Preparing before it
    // reads the panel.
    waitFor(Phase::Preparing);
    waitFor(Phase::Betting);
    EXPECT_THAT(textsIn(findName("bankerPanel")),
                testing::UnorderedElementsAre(
                    ShowsGold(world().wallet.gold(bot)),
                    testing::AllOf(testing::Not(testing::IsEmpty()), testing::Ne(std::string("飞禽走兽")))));
    EXPECT_THAT(picturesInPanel(), ElementsAre()) << "no avatar, VIP ring or badge";
    savePicture("animals-player-banker");
    tap(findName("bankerPanel")->screenBounds().origin() + Vec2{90, 30});
    advance(0.5);
    EXPECT_FALSE(find<UserInfoLayer>());
}

TEST_F(Animals, ARoundAmongTheCrowdWithTheBankAndThePopups) {
    enter();
    tap(findPicture("chair.png"));
    bet(rule::kBirds, 500'000);
    bet(rule::kSwallowArea, 100'000);
    advance(8);
    savePicture("animals-crowd-betting");

    tap("chat");
    advance(1);
    savePicture("animals-chat");
    pressBack();
    advance(1);
    tap(Vec2{162, 46});
    advance(1);
    savePicture("animals-card");
    pressBack();
    advance(1);

    spinTo(kSwallowSlot);
    // The birds win one stake and the swallow five: 500'000 * 1 + 100'000 * 5 = 1'000'000.
    EXPECT_EQ(finishRound(), 1'000'000);
    waitFor(Phase::Betting);
    tap("queue");
    advance(1);
    savePicture("animals-queue");
    pressBack();
    advance(1);
    tap("menu");
    advance(1);
    savePicture("animals-menu");
    tap("million_help01.png");
    advance(1);
    savePicture("animals-rules");
    pressBack();
    advance(1);

    takeTheBank();
    advance(10);
    savePicture("animals-banker");
    EXPECT_NE(finishRound(), 0);
    EXPECT_THAT(textsIn(findName("bankerPanel")), Contains(ShowsGold(serverGold())));
}

}  // namespace
}  // namespace game::animals
