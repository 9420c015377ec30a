/*
 * Plays the lottery through its buttons against a simulated server and compares the gold, the
 * stakes and the toasts with what the rounds should give. The fixture enters a room, opens the
 * lottery and waits for betting, so a test can bet at once. Results are fixed beforehand with
 * rig(), and bets are counted from the server's own events. Rounds follow one another in simulated
 * time, which the waiting helpers move on. A few tests write to the lottery's state directly or
 * hand packets to its service to reach rare cases.
 */
#include "economy/lottery.h"

#include "economy/lottery/global_service.h"
#include "economy/lottery/lottery_popups.h"
#include "economy/lottery/new_lottery_layer.h"
#include "money_scenario.h"
#include "support/shown_gold.h"
#include "support/test_peer.h"

namespace game {
namespace {

// Areas count from 0 but the buttons from 1, so a pair is bet on with Button_bet5 and a high card
// with Button_bet6.
constexpr int kPair = 4;
constexpr int kHighCard = 5;

class Lottery : public MoneyScenario {
protected:
    void SetUp() override {
        // Short rounds, set before the player enters the room.
        world().data["lottery"]["betting_seconds"] = 6;
        world().data["lottery"]["result_seconds"] = 3;
        // The comparison adds 1 for a lottery bet and 0 for other deeds.
        world().events.on<server::Deed>(
            [this](const auto& deed) { bets += deed.kind == server::Deed::Kind::LotteryBet; });
        enterRoom(RoomType::DragonTiger);
        setGold(1'000'000);
        press("lottery");
        await(LotteryPhase::Betting);
    }

    void rig(int area, int rounds = 1) {
        while (rounds-- > 0) world().feature<server::Lottery>().rig(area);
    }

    /// Until the phase begins, and the screen has noticed.
    void await(LotteryPhase phase) {
        // A timeout fails the test but leaves only this helper, so the caller still runs on.
        ASSERT_TRUE(waitUntil([=] { return lottery().phase == phase; }));
        advance(0.4);
    }

    void nextBetting() {
        // Betting may be open already, and waiting for it alone would then return in the same
        // round.
        await(LotteryPhase::Drawn);
        await(LotteryPhase::Betting);
    }

    int bets = 0;
};

TEST_F(Lottery, BetsByHandWinByTheOddsAndCanBeRepeated) {
    rig(kPair);
    press("Button_bet6");
    press("Button_select");
    savePicture("lottery-chips");
    press("Button_type3");
    press("Button_bet5");
    // 10,000 on the high card with the first chip and 100,000 on the pair with the larger one:
    // 1,000,000 - 110,000 = 890,000.
    EXPECT_EQ(model().money, 890'000);
    EXPECT_EQ(textOf("Label_mybet5"), "10.00万");
    savePicture("lottery-betting");

    await(LotteryPhase::Drawn);
    advance(0.5);
    savePicture("lottery-result");
    EXPECT_EQ(rules::typeOf(lottery().cards), rules::HandType::Pair);
    EXPECT_TRUE(findImage("xol/LayerLottery/historycard_4.png"));
    // The pair pays three times its stake of 100,000, and the stake on the high card is lost:
    // 890,000 + 300,000.
    EXPECT_EQ(model().money, 1'190'000);
    press("Button_bet1");
    EXPECT_EQ(bets, 2) << "no bets between rounds";

    await(LotteryPhase::Betting);
    press("Button_again");
    // The second press adds nothing: the stakes equal those of one repeat.
    press("Button_again");
    EXPECT_EQ(lottery().ownBets, (AreaValues{0, 0, 0, 0, 100'000, 10'000}));
    expectGoldInStep();
}

TEST_F(Lottery, ARefusedRepeatDimsItsButtonAtOnceAndCountsNoBet) {
    // The stake to repeat is five times the gold set below. The two fields after it make the
    // button available without playing a round.
    lottery().repeatStakes = {0, 0, 0, 0, 0, 500'000};
    lottery().roundsEnded = 1;
    lottery().hasOwnBets = true;
    setGold(100'000);
    advance(0.4);
    ASSERT_TRUE(findName<ui::Widget>("Button_again")->isTouchable());

    tap("Button_again");
    EXPECT_EQ(host.lastToast(), "金币不足，重复下注失败");
    const ui::Widget* again = findName<ui::Widget>("Button_again");
    EXPECT_FALSE(again->isTouchable() || again->isBright());
    EXPECT_EQ(bets, 0);

    press("Button_bet1");
    // 10,000 on the first area replaces the old 500,000 on the last instead of joining it.
    EXPECT_EQ(lottery().repeatStakes, (AreaValues{10'000})) << "the first bet of the round starts the repeat afresh";
}

TEST_F(Lottery, WhoComesInWhileBettingIsOpenCountsDownWhatIsLeftAndThenWholeRounds) {
    const double length = server::intOf(world().data["lottery"], "betting_seconds");
    advance(2);
    drop(server::Channel::kLottery);
    advance(1);
    ASSERT_TRUE(lottery().loggedIn);
    // About three of the six seconds are gone, so less than 3.5 may be left. A countdown restarted
    // at the login would show close to 6.
    EXPECT_LT(lottery().countdown, length - 2.5);
    EXPECT_GT(lottery().countdown, 0);

    nextBetting();
    EXPECT_GT(lottery().countdown, length - 1);
}

TEST_F(Lottery, RefusedBetsChangeNothingAndALostConnectionLosesNoStake) {
    setGold(10'000);
    // The chip is 10,000 and so is the gold: a stake that takes everything is refused.
    press("Button_bet2");
    EXPECT_EQ(host.lastToast(), "金币不足,请充值！");
    setGold(1'000'000);
    // The first of the two bets fills the area to its limit, so the second must fail.
    world().data["lottery"]["area_limit"] = 10'000;
    press("Button_bet2");
    press("Button_bet2");
    EXPECT_EQ(host.lastToast(), "该区域下注已达到上限，试试下注其他区域吧！！");
    EXPECT_EQ(host.lastToastFlag, kLongToast);

    // Clears the local copy, so that the stake found after the new login can only come from the
    // server.
    lottery().ownBets = {};
    drop(server::Channel::kLottery);
    advance(1);
    EXPECT_TRUE(lottery().loggedIn);
    EXPECT_EQ(lottery().ownBets, (AreaValues{0, 10'000}));
    EXPECT_EQ(model().money, 990'000);
    expectGoldInStep();
}

TEST_F(Lottery, ASignInElsewhereRefusesTheLoginThatTheLotteryThenTriesAgain) {
    int refusals = 0;
    int logins = 0;
    world().events.on<server::PacketSent>([&](const server::PacketSent& sent) {
        // Other players and channels send packets too; only those to this player's lottery
        // connection count.
        if (sent.channel != server::Channel::kLottery || sent.uid != model().uid) return;
        refusals += server::intOf(sent.packet, "cmd") == 5002 ? 1 : 0;
        logins += server::intOf(sent.packet, "cmd") == 5000 ? 1 : 0;
    });
    support::TestPeer elsewhere(server);
    elsewhere.login(host.credentials.account, host.credentials.password);
    // loggedIn may still be true from before the other sign-in, so a new login has to be seen as
    // well.
    ASSERT_TRUE(waitUntil([&] { return logins > 0 && lottery().loggedIn; }, 5));
    EXPECT_EQ(refusals, 1);
}

TEST_F(Lottery, TenFollowedRoundsPlaceTenBetsWithTheScreenClosed) {
    // The bet lies on the high card while pairs are drawn, so every stake is lost and the gold
    // simply counts the bets: 11 times 10,000 leaves 890,000.
    rig(kPair, 13);
    press("Button_bet6");
    press("Button_call");
    savePicture("lottery-follow");
    press("Button_call1");
    savePicture("lottery-following");
    press("Button_close");
    // Two rounds more than the follow lasts, to show that it stops by itself.
    for (int round = 0; round < 12; ++round) nextBetting();
    EXPECT_EQ(bets, 1 + 10);
    EXPECT_EQ(model().money, 890'000);
    expectGoldInStep();
}

TEST_F(Lottery, AFollowThatFailsOnTheScreenDoesNotGoOnUnseen) {
    rig(kHighCard, 4);
    press("Button_bet5");
    press("Button_call");
    press("Button_call1");
    // One short of the stake, so the first followed bet fails.
    setGold(9'999);
    nextBetting();
    EXPECT_EQ(host.lastToast(), "金币不足，自动跟注失败");

    setGold(1'000'000);
    press("Button_bet5");
    press("Button_close");
    nextBetting();
    nextBetting();
    // Both bets were pressed by hand. Had the follow survived its failure, the rounds after
    // closing would have added more.
    EXPECT_EQ(bets, 2);
}

TEST_F(Lottery, TheJackpotsWinnerIsListedAndItsPopupsShieldTheBoard) {
    rig(rules::kJackpotArea);
    press("Button_bet1");
    nextBetting();
    expectGoldInStep();
    // Taken before a popup covers the board. Pressing there later closes the popup, and the bet
    // count at the end shows that no press went through to the button.
    const Vec2 area = findName("Button_bet1")->screenBounds().center();
    press("Button_history");
    advance(0.5);
    ASSERT_TRUE(find<LotteryHistory>());
    EXPECT_THAT(textOf("Label_value"), ShowsGold(lottery().lastPrize));
    savePicture("lottery-winners");
    press(area);
    EXPECT_FALSE(find<LotteryHistory>());

    press("Button_help");
    savePicture("lottery-help");
    press(area);
    EXPECT_EQ(bets, 1);
}

TEST_F(Lottery, WinnersAtTimesThatNoCalendarHoldsAreListedWithoutATime) {
    // Past the reach of 32 bits, as well.
    std::tm morning{.tm_min = 5, .tm_hour = 9, .tm_mday = 1, .tm_mon = 1, .tm_year = 2100 - 1900, .tm_isdst = -1};
    lottery().potWinners = Json::arrayValue;
    // For the first two the year does not fit into the int of std::tm, so they cannot be turned
    // into a date. The third is 1 February 2100, a valid time beyond 32 bits of seconds.
    for (const Json::Int64 ts : {Json::Int64{67'768'036'191'676'800}, std::numeric_limits<Json::Int64>::min(),
                                 Json::Int64{std::mktime(&morning)}}) {
        lottery().potWinners.append(makeJson({{"ts", ts}, {"value", 1}, {"name", "ann"}}));
    }
    lottery().potWinnerCount = 3;
    startPopup<LotteryHistory>({.z = 1000});
    advance(0.5);
    ASSERT_TRUE(find<LotteryHistory>());
    EXPECT_TRUE(findText("21000201 09:05"));
}

TEST_F(Lottery, AreasAndCardsThatDoNotExistAreSkipped) {
    for (const char* text :
         {R"({"cmd": 5010, "seatid": 6, "money": 1})", R"({"cmd": 5008, "state": 3, "cards": [999, -1]})",
          R"({"cmd": 5009, "state": 3, "history": [0, 7]})"}) {
        JPacket packet;
        packet.tojson() = *parseJson(text);
        // Handed straight to the service, without the server, which would not send such values on
        // its own. The time that follows lets the screen react to them.
        lotteryService().handler_cmd(packet);
        advance(0.7);
    }
    expectGoldInStep();
    // 360,005 seconds are 100 hours and 5 seconds: hours go on past 24 and are not turned into
    // days.
    EXPECT_EQ(GlobalService::Countdown(360'005), "100:00:05");
}

}  // namespace
}  // namespace game
