/*
 * Tests the dragon and tiger table, from the sums behind its betting limits to whole rounds played
 * as a guest, as the banker and among bots. Cards are rigged on the server during betting, and the
 * tests then follow the phases to the payout, comparing the net gold with the stakes. Areas run
 * dragon, tie, tiger, and kStakes and the argument of capacities keep that order. Where the bank
 * changes hands, a test waits for Preparing before it looks at the new state.
 */
#include "engine/ui/ui.h"
#include "rooms/dragon_tiger_room.h"
#include "support/betting_scenario.h"
#include "support/shown_gold.h"
#include "support/test_peer.h"
#include "tables/dragontiger/dragon_tiger_rules.h"
#include "tables/dragontiger/history_layer.h"

namespace game::dragon_tiger {
namespace {

using betting::Mark;
using testing::Contains;
using testing::ElementsAre;

// The low hex digit carries the rank, so 0x27 and 0x17 tie. The ace has the highest digit here but
// counts low: kRounds has it lose to a seven.
constexpr int kKing = 0x3D;
constexpr int kSeven = 0x27;
constexpr int kOtherSeven = 0x17;
constexpr int kAce = 0x0E;

TEST(DragonTigerRules, CapacitiesOffsetEachAreaAgainstTheOthers) {
    // The dragon may take the bank plus the other two areas less its own stakes: 1'000'000 +
    // 10'000 + 100'000 - 300'000 = 810'000. A tie pays 8 to 1, so its share is an eighth:
    // 1'400'000 / 8 - 10'000 = 165'000.
    EXPECT_THAT(capacities(1'000'000, {300'000, 10'000, 100'000}), ElementsAre(810'000, 165'000, 1'210'000));
    // An eighth of -9 is cut toward zero, which gives -1 and not -2.
    EXPECT_EQ(capacities(-9, {})[kTie], -1);
    // The sum goes beyond 32 bits, so the capacities need a wider type than the stakes' figures
    // suggest.
    EXPECT_EQ(capacities(2'000'000'000, {0, 0, 2'000'000'000})[kDragon], 4'000'000'000);
}

TEST(DragonTigerRules, TheBigRoadBreaksAtAChangeAndAfterFive) {
    // The 7 is no result and leaves no mark. Of the six 2s, five fill column 2 down to row 4, and
    // the sixth opens column 3 at row 0.
    const std::vector<Mark> road = bigRoad({{0}, {0}, {1}, {7}, {2}, {2}, {2}, {2}, {2}, {2}});
    const std::vector<Mark> expected{{0, 0, 0}, {0, 1, 0}, {1, 0, 1}, {2, 0, 2}, {2, 1, 2},
                                     {2, 2, 2}, {2, 3, 2}, {2, 4, 2}, {3, 0, 2}};
    EXPECT_EQ(road, expected);
}

class DragonTiger : public BettingScenario<server::DragonTigerRoom> {
protected:
    struct Round {
        int dragon;
        int tiger;
        const char* mark;
        int net;  ///< Of 50万 on the dragon, 1万 on the tie and 10万 on the tiger.
    };

    // On a tie the dragon's and tiger's stakes come back and 10'000 earns 80'000. Otherwise the
    // losing side and the tie are lost, as in 500'000 - 100'000 - 10'000 = 390'000.
    static constexpr std::array<Round, 3> kRounds{{{kKing, kSeven, "win_1.png", 390'000},
                                                   {kAce, kSeven, "win_3.png", -410'000},
                                                   {kSeven, kOtherSeven, "win_2.png", 80'000}}};
    static constexpr std::array kStakes{500'000, 10'000, 100'000};

    int beadsShown() {
        return static_cast<int>(findName<ui::ScrollView>("ScrollView_history")->content()->childCount());
    }
};

TEST_F(DragonTiger, PaysADragonATigerAndATieAndRepeatsTheBet) {
    withoutBots();
    enter();
    for (int area = 0; area < kAreas; ++area) bet(area, kStakes[area]);

    for (const Round& round : kRounds) {
        SCOPED_TRACE(round.mark);
        EXPECT_TRUE(findText("50.0万") && findText("1.0万") && findText("10.0万"));
        EXPECT_EQ(chipsOnTable(), 3u);
        expectGoldOnScreen();

        room().rig(round.dragon, round.tiger);
        waitFor(Phase::Resting);
        advance(1.2);
        EXPECT_TRUE(findPicture(fmt::format("Room/baccaratcard/card_{:02x}.png", round.dragon)));
        EXPECT_TRUE(findPicture(round.mark));
        EXPECT_EQ(finishRound(), round.net);
        EXPECT_THAT(textsIn(find<betting::Balance>()), Contains(betting::signedAmount(round.net)));

        waitFor(Phase::Betting);
        EXPECT_EQ(chipsOnTable(), 0u);
        tap("repeat");
        // The second tap must add nothing: the next pass expects the single stakes, three chips
        // and the same net.
        tap("repeat");
        advance(0.5);
    }
}

TEST_F(DragonTiger, TheBankerWinsWhatTheCrowdLosesAndResigns) {
    withoutBots();
    enter();
    takeTheBank();
    support::TestPeer guest(server);
    guest.join(RoomType::DragonTiger);

    for (const Round& round : kRounds) {
        SCOPED_TRACE(round.mark);
        waitFor(Phase::Betting);
        for (int area = 0; area < kAreas; ++area) {
            guest.send(betting::Request::Bet, makeJson({{"seatid", area}, {"my_money", kStakes[area]}}));
        }
        // The banker may not bet, so this tap has to leave nothing staked in the wallet.
        tap("area0");
        advance(1);
        EXPECT_EQ(world().wallet.staked(model().uid, RoomType::DragonTiger), 0);

        room().rig(round.dragon, round.tiger);
        // With no bots the guest is the only one staking, so the bank's result is the guest's with
        // the sign turned.
        EXPECT_EQ(finishRound(), -round.net);
        EXPECT_THAT(textsIn(findName("bankerPanel")), Contains(ShowsGold(serverGold())));
    }

    waitFor(Phase::Betting);
    pressBack();
    advance(0.4);
    tap("newfanhui_a.png");
    advance(0.3);
    EXPECT_EQ(host.lastToast(), "您已上庄，需要下庄才可以退出房间哦～");
    tap("resign");
    advance(0.3);
    EXPECT_EQ(host.lastToast(), "已申请下庄，本局结束自动下庄");
    // Resigning only takes effect between rounds, so the player is still banker until this phase.
    waitFor(Phase::Preparing);
    EXPECT_EQ(model().isBanker, 0);
    EXPECT_TRUE(findPicture("dragontiger_banker.png"));
}

TEST_F(DragonTiger, APlayersBankLimitsEachArea) {
    withoutBots();
    enter();
    const int bot = world().bots.hire(4'000'000, 4'000'000);
    room().bank().apply(bot);
    // The applicant takes over between rounds. Waiting for Preparing first makes the Betting that
    // follows the first one under the new bank.
    waitFor(Phase::Preparing);
    waitFor(Phase::Betting);
    EXPECT_TRUE(findText("可下注：400.00万") && findText("可下注：50.00万"));

    // Fills the tie to its limit, an eighth of 4'000'000. The next 10'000 is turned down and the
    // gold shows one stake taken.
    bet(kTie, 500'000);
    bet(kTie, 10'000);
    EXPECT_EQ(host.lastToast(), "超出该区域可下注上限，请选择其他区域下注！");
    EXPECT_EQ(serverGold(), kStartGold - 500'000);

    // The client counts on the dragon's stakes, which a tie hands back; the server knows better.
    bet(kDragon, 1'000'000);
    // By the client's sum the tie now has (4'000'000 + 1'000'000) / 8 - 500'000 = 125'000 left, so
    // the bet gets past it. The refusal comes with a different toast from the one above.
    bet(kTie, 10'000);
    EXPECT_EQ(host.lastToast(), "该区域下注已达上限，请选择其他区域下注！");

    room().rig(kSeven, kOtherSeven);
    // The tie pays 8 * 500'000 and the dragon's stake comes back, which takes the bank down to
    // exactly nothing.
    EXPECT_EQ(finishRound(), 4'000'000);
    EXPECT_EQ(world().wallet.gold(bot), 0);
}

TEST_F(DragonTiger, TheRoadMapShieldsTheBoardAndKeepsARoundSettledMeanwhile) {
    withoutBots();
    enter();
    tap("strip");
    advance(0.3);
    const int before = beadsShown();
    // This point lies over the betting board; with the map open, the tap must not reach it and
    // cost gold.
    tap(Vec2{340, 300});
    advance(0.3);
    EXPECT_EQ(serverGold(), kStartGold);

    room().rig(kSeven, kOtherSeven);
    waitFor(Phase::Preparing);
    EXPECT_EQ(beadsShown(), before + 1);
    savePicture("dragontiger-beads");
    tap("Button_open_0");
    savePicture("dragontiger-road");
    tap("Button_close");
    EXPECT_FALSE(find<HistoryLayer>());

    room().rig(kKing, kSeven);
    waitFor(Phase::Resting);
    advance(1);
    const auto strip = findPicture("history_smbg.png")->children();
    // Guards the indexes below. The newest result stands last, so the tie settled behind the open
    // map comes just before the dragon.
    ASSERT_EQ(strip.size(), 5u);
    EXPECT_EQ(dynamic_cast<Sprite*>(strip[3])->pictureName(), resultPicture(kTie));
    EXPECT_EQ(dynamic_cast<Sprite*>(strip[4])->pictureName(), resultPicture(kDragon));
}

TEST_F(DragonTiger, ARoundAmongTheCrowd) {
    enter();
    room().bank().apply(world().bots.hire(60'000'000, 60'000'000));
    advance(10);
    savePicture("dragontiger-house");
    waitFor(Phase::Preparing);
    waitFor(Phase::Betting);
    tap(findPicture("sit.png"));
    advance(3);
    bet(kDragon, 500'000);
    bet(kTie, 10'000);
    advance(9);
    EXPECT_GT(chipsOnTable(), 25u);
    savePicture("dragontiger-betting");

    room().rig(kKing, kSeven);
    waitFor(Phase::Showing);
    advance(7.6);
    savePicture("dragontiger-reveal");
    waitFor(Phase::Resting);
    advance(1.4);
    savePicture("dragontiger-result");
    advance(4.5);
    savePicture("dragontiger-payout");
    EXPECT_EQ(finishRound(), 490'000);
    advance(1.3);
    savePicture("dragontiger-balance");
}

}  // namespace
}  // namespace game::dragon_tiger
