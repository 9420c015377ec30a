/*
 * Plays the contest room from the client's side against a test server, after two direct checks of
 * the tally that decides how many chips to throw. The fixture finds buttons and labels by name,
 * while the tests steer the bots, edit server data, inject packets or act as a second player. Time
 * moves on when a test advances it or waits for a condition, so most steps first wait for the
 * table state or button they rely on. Gold is checked on the server and, separately, as the client
 * shows it.
 */
#include "core/utils.h"
#include "economy/red_packets/red_packets.h"
#include "hall/set_game_scene.h"
#include "protocol/tables.h"
#include "support/test_peer.h"
#include "support/three_card_scenario.h"
#include "tables/betting/chip_rules.h"
#include "tables/contest/contest_places.h"
#include "tables/contest/contest_popups.h"
#include "tables/contest/room_million_scene.h"
#include "widgets/reward_fly_in.h"

namespace game::contest {
namespace {

using testing::Contains;
using testing::Not;

constexpr int kStartGold = 3'000'000;

// Counts passed in are running totals, and the tally returns what is new. Of 9 chips on position
// 2, three came from chair 1 and one is the player's own, so the crowd throws 5. At 10 the extra
// chip is the player's second, which leaves 0.
TEST(SideTally, OnlyChipsThatHaveNotFlownAreThrown) {
    SideTally tally;
    EXPECT_EQ(tally.fromChair(1, 2, 3), 3);
    tally.addOwn(2, 10'000);
    EXPECT_EQ(tally.fromCrowd(2, 9), 5);

    EXPECT_EQ(tally.fromChair(1, 2, 3), 0);
    tally.addOwn(2, 20'000);
    EXPECT_EQ(tally.fromCrowd(2, 10), 0);
    // The amount given to addOwn is the whole stake so far, so 10,000 followed by 20,000 makes
    // 20,000 and not 30,000.
    EXPECT_EQ(tally.ownStake(), 20'000);

    // The chair's three are in the last count already.
    EXPECT_EQ(tally.fromCrowd(2, 14), 4);
    EXPECT_EQ(tally.fromChair(1, 2, 5), 2);
    // The total grew by 3 from 14, and the chair has just accounted for 2 of them.
    EXPECT_EQ(tally.fromCrowd(2, 17), 1);

    // Without this the chair would still be credited with 5 chips, and the newcomer's first would
    // not be thrown.
    tally.forgetChair(1);
    EXPECT_EQ(tally.fromChair(1, 2, 1), 1) << "a new occupant";
}

// The 12 restored chips already include the chair's 5. When the total reaches 15, one of the three
// new ones has flown from the chair and two are left for the crowd.
TEST(SideTally, ASnapshotsChipsDoNotFlyAgain) {
    SideTally tally;
    tally.restore(3, 12, 10'000);
    tally.restoreChair(4, 3, 5);
    EXPECT_EQ(tally.fromChair(4, 3, 5), 0);
    EXPECT_EQ(tally.fromChair(4, 3, 6), 1);
    EXPECT_EQ(tally.fromCrowd(3, 15), 2);
    EXPECT_EQ(tally.ownStake(), 10'000);
}

class Contest : public ThreeCardScenario {
protected:
    // A thank-you payment would shift the purse that the tests work out to the last coin.
    Contest() {
        // Those that need them turn them on.
        world().data["contest"]["thanks_percent"] = 0;
        world().data["contest"]["box_percent"] = 0;
    }

    void enter() {
        enterHall();
        setGold(kStartGold);
        enterRoom(RoomType::Contest);
    }

    // The target is there only while the player may bet, so waiting for it also waits for the
    // betting to open. The chip is chosen anew on each call, so no call depends on the one before.
    void back(int position, int chip) {
        await(fmt::format("back{}", position));
        tap(fmt::format("chip{}", chip));
        play(fmt::format("back{}", position));
    }

    // A failed ASSERT ends this helper but not the test that called it. The state number is
    // printed to show which wait ran out.
    void awaitState(int state) {
        ASSERT_TRUE(waitUntil([=] { return model().tableState == state; }, 120)) << state;
    }

    // Applying only joins the queue; the seat comes later, when mySeat stops being -1, the value
    // for a spectator.
    void takeASeat() {
        await("back0");
        play("queue");
        play("apply");
        ASSERT_TRUE(waitUntil([] { return model().mySeat != -1; }, 120));
    }

    // Back opens the room's menu here. The pause lets it arrive before the tap, and the steps let
    // the answer come in.
    void choose(std::string_view entry) {
        pressBack();
        advance(0.4);
        tap(entry);
        step(3);
    }

    /// It comes with the bets of the second hand.
    void closeRoadMap() {
        ASSERT_TRUE(waitUntil([&] { return find<RoomMillonLuziPlan>(); }));
        advance(0.4);
        tap(screenCenter());
        advance(0.3);
    }

    /// All but `seat` fold.
    static auto wonBy(int seat) {
        return [=](const rules::Play& play) { return rules::Move{play.turn == seat ? Action::Call : Action::Fold}; };
    }
};

// The bots let seat 2 win both hands. The first hand has 110,000 on the winner and 500,000 on seat
// 0, so 610,000 leaves the purse before a prize is paid. The second bet goes on seat 1 and is
// lost.
TEST_F(Contest, ASpectatorWinsOneSideBetAndLosesTheNext) {
    botMove = wonBy(2);
    enter();
    tap("settlement");
    EXPECT_EQ(host.lastToast(), "请等待本局结算！");
    await("back2");
    const auto secondsLeft = [&] { return std::stoi(findName<AtlasLabel>("countdown")->text()); };
    const int first = secondsLeft();
    advance(3);
    EXPECT_EQ(secondsLeft(), first - 3) << "the betting countdown counts down";
    back(2, 100'000);
    back(2, 10'000);
    back(0, 500'000);
    EXPECT_EQ(findName<Label>("own2")->text(), "11万");
    EXPECT_EQ(serverGold(), kStartGold - 610'000);
    expectGoldShown();
    advance(9);
    savePicture("contest-side-bets");

    awaitState(ContestState::BetsClosed);
    // The connection is cut after the bets close, so the chips on the table must come back from
    // the server's snapshot. The state is asserted again afterwards, because the checks below hold
    // only before the settlement.
    drop(RoomType::Contest);
    advance(0.5);
    ASSERT_EQ(model().tableState, ContestState::BetsClosed);
    EXPECT_TRUE(findPicture("Room/sicbo_chips_2.png")) << "they go to the pot with the deal";
    EXPECT_FALSE(findName("back2"));
    // The prize is the player's share of the side pot: with a pot of 900,000 and 300,000 staked on
    // seat 2 it would be 330,000. Multiplying first keeps the fraction, and the product needs 64
    // bits, since 110,000 * 20,000 already exceeds an int.
    const std::int64_t prize =
        110'000 * std::stoll(findName<Label>("sidePot")->text()) / model().contestSeats[2].seatBet;
    advance(8);
    savePicture("contest-watching");
    awaitState(ContestState::Settled);
    advance(2.7);
    savePicture("contest-showdown");
    EXPECT_EQ(host.lastToast(), fmt::format("恭喜你，您本局压中{}", prize));
    EXPECT_EQ(serverGold(), kStartGold - 610'000 + prize);
    expectGoldShown();

    awaitPicture("million_win.png");
    // Rows lie 82 apart from 385 downwards, which puts the mark for seat 2 at 221.
    EXPECT_EQ(findPicture("million_win.png")->position().y, 385 - 2 * 82);
    closeRoadMap();
    EXPECT_FALSE(findName("own2"));
    back(1, 100'000);
    awaitState(ContestState::Settled);
    step(3);
    EXPECT_EQ(host.lastToast(), "很遗憾，您本局输了100000");
    expectGoldShown();
}

TEST_F(Contest, FromTheQueueToASeatThroughAHandAndBack) {
    // Folding bots keep the hands short until the seat comes free. Once the player is seated they
    // are switched to calling, so that the hand lasts until a compare is possible.
    botMove = wonBy(0);
    enter();
    await("back0");
    play("queue");
    play("apply");
    EXPECT_EQ(host.lastToast(), "当前排在: 1");
    advance(2);
    savePicture("contest-queue");
    ASSERT_TRUE(waitUntil([] { return model().mySeat != -1; }, 120));

    botMove = [](const rules::Play&) { return rules::Move{Action::Call}; };
    awaitState(ContestState::BetsOpen);
    // A seated player plays the hand and has no side bets, so the targets, the chips and the queue
    // button must all be gone.
    EXPECT_FALSE(findName("back1") || findName("chip10000") || findName("apply") || find<RoomMillionBalance>());
    choose("newfanhui_a.png");
    EXPECT_EQ(host.lastToast(), "您已上桌，需要下桌才可以退出房间哦～");
    play("resign");
    EXPECT_EQ(host.lastToast(), "已申请下庄，本局结束自动下庄");

    callUpToCompare();
    // Here a call that the server made for the player has thrown no chips yet.
    PlayerModel& me = model().contestSeats[model().mySeat];
    const int chips = countShown("game_chip1000.png");
    // Money and bet repeat the model's present values, so the packet leaves the purse alone and
    // its visible effect is one more 1000 chip.
    inject(4011, {{"seatid", model().mySeat},
                  {"action", 2001},
                  {"cur_bet", 1000},
                  {"bet_ratio", 1},
                  {"auto_call", 1},
                  {"money", me.money},
                  {"bet", me.bet}});
    EXPECT_EQ(countShown("game_chip1000.png"), chips + 1);
    play("see");
    advance(3);
    savePicture("contest-turn");
    play("compare");
    tap("target3");
    // Set after the compare has been chosen, so the bots still in the hand give up and it ends
    // soon.
    botMove = [](const rules::Play&) { return rules::Move{Action::Fold}; };
    advance(2.5);
    savePicture("contest-compare");

    awaitPicture("gameover1_title.png");
    advance(0.6);
    savePicture("contest-settlement");
    // The antes and calls add up to 16,000, and the hand pays four times that, 64,000. A
    // twentieth, 3,200, is held back, so the purse ends 60,800 above the start.
    const int gain = 4 * (4 * 4000);  // A straight flush, against four antes of 2000 and eight calls of 1000.
    EXPECT_EQ(serverGold(), kStartGold + gain - gain / 20);
    expectGoldShown();

    // Read before the player stands up, because mySeat is -1 afterwards. Positions are still
    // counted from the old seat: from seat 4, position 1 is seat (4 + 1) % 5 = 0.
    const int seat = model().mySeat;
    ASSERT_TRUE(waitUntil([] { return model().mySeat == -1; }));
    EXPECT_FALSE(findName("call"));
    back(1, 10'000);
    EXPECT_EQ(model().contestSeats[(seat + 1) % 5].myBet, 10'000) << "the table stays turned as it was";
    expectGoldShown();

    play("settlement");
    advance(0.4);
    EXPECT_TRUE(findPicture("gameover2_titl2.png"));
    pressBack();
    advance(0.3);
    choose("newfanhui_a.png");
    ASSERT_TRUE(waitForHall());
}

// With this betting type, a spectator on side chair 1 may back position 4 but not position 0.
// After the drop the chair, the stake of 100,000 and that limit must all return from the server.
TEST_F(Contest, ASpectatorsDropKeepsChairAndStakeAndItsRestriction) {
    world().data["contest"]["betting_type"] = 1;
    botMove = wonBy(3);
    enter();
    play("chair1");
    back(4, 100'000);
    EXPECT_FALSE(findName("back0"));
    drop(RoomType::Contest);
    advance(1);
    EXPECT_TRUE(findName("back4") && !findName("back0"));
    EXPECT_EQ(findName<Label>("own4")->text(), "10万");
    // The refusal to change chairs shows that the server and client still have the player on chair
    // 1.
    tap("chair3");
    EXPECT_EQ(host.lastToast(), "你需要先站起才能换座哦～");

    awaitState(ContestState::Settled);
    step(3);
    EXPECT_EQ(host.lastToast(), "很遗憾，您本局输了100000");
    advance(2.2);
    EXPECT_TRUE(findText("-100000"));
    advance(1.5);
    EXPECT_TRUE(findText("-100000")) << "still rising";
    closeRoadMap();
    choose("zhanqi_a.png");
    // One coin short of the 1,000,000 that a side chair asks for.
    setGold(999'999);
    tap("chair1");
    EXPECT_EQ(host.lastToast(), "您的金币不足100万");
}

TEST_F(Contest, OnlyAStakeFromTheCrowdFliesWithTheSoundOfCoins) {
    enter();
    play("chair1");
    awaitState(ContestState::BetsClosed);
    // The first takeSounds empties the record, so the second returns what this packet alone set
    // off. A side_id of -1 stands for the crowd, and 1 is the chair the player took.
    const auto ownBet = [&](int chair, int stake) {
        takeSounds();
        inject(4027, {{"seatid", 2},
                      {"side_id", chair},
                      {"buy_total_bet", stake},
                      {"bet_money", stake},
                      {"total_count", 1},
                      {"money", model().money}});
        EXPECT_EQ(model().contestSeats[2].myBet, stake);
        return takeSounds();
    };
    EXPECT_THAT(ownBet(-1, 10'000), Contains("Sound/coins_fly_in_short.mp3"));
    EXPECT_THAT(ownBet(1, 20'000), Not(Contains("Sound/coins_fly_in_short.mp3"))) << "from the player's own chair";
}

// The cards were looked at before the drop and must lie open after it. The call made before it led
// to round 2, where the hand must still be. A shorter absence of 16 follows, and then the hand is
// played to its end.
TEST_F(Contest, ASeatedPlayersDropEndsInTheSameTurn) {
    botMove = wonBy(0);
    enter();
    takeASeat();
    botMove = lastBot(Action::Call);
    play("see");
    play("call");
    drop(RoomType::Contest);
    advance(1);
    await("call");
    EXPECT_TRUE(findPicture("Room/card/card_2e.png"));
    EXPECT_EQ(model().curRound, 2);

    beAway(16);
    advance(1.6);
    callUpToCompare();
    play("allin");
    awaitPicture("million_cartypetime2.png");
    advance(0.6);
    savePicture("contest-win");
    expectGoldShown();
}

TEST_F(Contest, WhatWasWonDuringAnAbsenceIsThereAfterIt) {
    botMove = wonBy(1);
    enter();
    back(1, 500'000);
    beAway(35);
    advance(2);
    // The 500,000 stake had already left the purse, so a balance above the start proves that the
    // prize was paid while the player was away.
    EXPECT_GT(serverGold(), kStartGold);
    expectGoldShown();
}

TEST_F(Contest, TheRoadMapShowsTheLastTenHandsAndCanBeOpenedAgain) {
    enter();
    Json::Value history;
    // Sends 12 hands of 6 entries, more than the map shows. One entry in each hand is 0 and the
    // rest run from 1 to 3: hand 3 has its 0 at seat 9 % 7 % 5 = 2, and seat 0 gets 1 + 3 / 3 = 2.
    for (int hand = 0; hand < 12; ++hand) {
        for (int seat = 0; seat < 6; ++seat)
            history[hand].append(seat == hand * hand % 7 % 5 ? 0 : 1 + (seat + hand) % 7 / 3);
    }
    for (int opening = 0; opening < 2; ++opening) {
        inject(4047, {{"history", history}});
        advance(0.4);
        // Ten hands by five seats, so two hands and the sixth entry of each are left out.
        EXPECT_EQ(findName("roadMap")->childCount(), 50);
        savePicture("contest-road-map");
        find<RoomMillonLuziPlan>()->remove();
    }
    inject(4047, {{"history", history}});
    tap(screenCenter());
    advance(0.3);
    EXPECT_FALSE(find<RoomMillonLuziPlan>()) << "it closes while it drops in";
    pressBack();
    advance(0.4);
    savePicture("contest-menu");
    tap("set_a.png");
    advance(0.4);
    savePicture("contest-settings");
    pressBack();
    advance(0.4);
    choose("million_help01.png");
    advance(0.3);
    savePicture("contest-help");
}

TEST_F(Contest, SpectatorsChatGiveAndFlop) {
    enter();
    support::TestPeer peer(server);
    peer.join(RoomType::Contest);
    peer.send(1005, server::object({{"text", "我押三号位"}}));
    advance(3);
    EXPECT_TRUE(findText("我押三号位"));
    play("chat");
    advance(0.5);
    savePicture("contest-chat");
    pressBack();
    advance(0.5);

    // The player must be on the chair before the gift is sent, as the gift names side chair 1 and
    // no table seat.
    play("chair1");
    peer.send(1032, server::object({{"target_seatid", -1}, {"target_sideid", 1}, {"gift_id", 1}}));
    step(8);
    EXPECT_GT(model().charmCount, 0);

    await("back0");
    const int before = serverGold();
    play("flop");
    advance(0.3);
    tap("orange_img.png");
    advance(1);
    // The outcome is left to chance, so the check asks only that the purse has changed.
    EXPECT_NE(serverGold(), before);
    expectGoldShown();
}

// The same choice is made twice. While seated, the player is refused and stays; after resigning
// and losing the seat, the player moves to room 3 and the server drops them from the contest
// channel.
TEST_F(Contest, TheSwitcherHoldsASeatedPlayerAndLetsASpectatorGo) {
    botMove = wonBy(0);
    config()["guide"] = server::arrayOf(std::vector{0, 0, 0, 0, 0});
    enter();
    takeASeat();
    const auto pick = [&] {
        awaitState(ContestState::BetsOpen);
        play("switcher");
        advance(0.2);
        tap("pinsanzhang.png");
        step(3);
    };
    pick();
    // Looks through every toast so far, since a later one may have replaced the refusal as the
    // last.
    EXPECT_THAT(host.toasts, Contains("您已上桌，需要下桌才可以退出房间哦～"));
    play("resign");
    // The refusal leaves the switcher open, so it has to be closed before the hand goes on.
    find<SetGameScene>()->dismiss();
    play("fold");
    ASSERT_TRUE(waitUntil([] { return model().mySeat == -1; }, 120));

    pick();
    await("call");
    EXPECT_EQ(model().curRoomID, 3);
    EXPECT_FALSE(world().channel(RoomType::Contest)->has(model().uid));
    expectGoldShown();
}

TEST_F(Contest, BotsComeAndGoAtTheSeatsAndFindTreasure) {
    world().data["contest"]["box_percent"] = 100;
    botMove = wonBy(1);
    std::vector<Json::Value> news;
    // Records the packets as the server sends them, before the client has handled them. The
    // handler keeps a reference to news, so the list must outlive the waits below.
    world().events.on<server::PacketSent>([&](const auto& sent) {
        const int command = sent.packet["cmd"].asInt();
        if (sent.uid == model().uid && (command == 4001 || command == 4004 || command == 4025))
            news.push_back(sent.packet);
    });
    // Returns an index, because the list may grow while time passes. The two steps let the client
    // act on the packet before its effect is checked. If none came, the index equals the list's
    // size, which the caller can test.
    const auto awaitNews = [&](int command) {
        const auto has = [&] { return std::ranges::any_of(news, [&](auto& one) { return one["cmd"] == command; }); };
        EXPECT_TRUE(waitUntil(has, 600)) << command;
        step(2);
        return std::ranges::find_if(news, [&](auto& one) { return one["cmd"] == command; }) - news.begin();
    };
    enter();

    // Copied, since the list is cleared further down.
    const Json::Value box = news[awaitNews(4025)];
    EXPECT_TRUE(findPicture("Room/box/box.png"));
    advance(1.3);
    savePicture("contest-treasure-box");
    EXPECT_TRUE(findPicture("Room/box/boxopen.png"));
    EXPECT_EQ(model().contestSeats[box["seatid"].asInt()].uid > 0, true);

    news.clear();
    awaitNews(4004);
    const auto arrival = awaitNews(4001);
    ASSERT_LT(arrival, std::ssize(news));
    const Json::Value& record = news[arrival];
    const PlayerModel& seat = model().contestSeats[record["seatid"].asInt()];
    EXPECT_EQ(seat.uid, record["uid"].asInt());
    EXPECT_TRUE(findText(Utils::parseName(6, record["name"].asString())));
    // Whoever left must no longer be the player shown at that seat, even if somebody else has sat
    // down there since.
    for (const Json::Value& one : news) {
        if (one["cmd"] == 4004) {
            EXPECT_NE(model().contestSeats[one["seatid"].asInt()].uid, one["uid"].asInt());
        }
    }

    // A purse that changed elsewhere is not shown at a seat: the hand brings it.
    const int money = seat.money;
    inject(4020, {{"uid", seat.uid}, {"seatid", seat.seatId}, {"side_id", -1}, {"money", 777}});
    EXPECT_EQ(seat.money, money);
    EXPECT_FALSE(findText("777"));
}

// The winner gives back a twentieth of what was staked on it: 110,000 / 20 = 5,500. The prize
// itself is already in the purse at the settlement, so the balance read there rises by exactly
// that sum.
TEST_F(Contest, AWinnerThanksItsBackersAndRedPacketsGoRoundTheRoom) {
    world().data["contest"]["thanks_percent"] = 100;
    botMove = wonBy(2);
    enter();
    back(2, 100'000);
    back(2, 10'000);
    awaitState(ContestState::Settled);
    const std::string winner = model().contestSeats[2].name;
    const int gold = serverGold();
    advance(2.6);
    EXPECT_EQ(host.lastToast(), fmt::format("{}豪气盖天，特此打赏你5500金，以感谢你对他的支持", winner));
    EXPECT_EQ(serverGold(), gold + 5'500);
    savePicture("contest-thanks");
    expectGoldShown();
    closeRoadMap();

    support::TestPeer peer(server);
    peer.join(RoomType::Contest);
    peer.join(server::Channel::kHall);
    world().wallet.set(peer.uid(), server::Asset::Gold, 1'000'000);
    // 100,000 in 5 packets makes the 20,000 named in the toast.
    peer.send(1004, server::object({{"amount", 100'000}, {"size", 5}, {"veneu", RoomType::Contest}}));
    step(3);
    const std::string giver = world().accounts.get(peer.uid()).name;
    EXPECT_EQ(host.lastToast(), fmt::format("{}豪气盖天，特此打赏你20000金，以感谢你对他的支持", giver));
    expectGoldShown();
    advance(2.5);

    play("redPackets");
    advance(0.4);
    const TextNode* venue = findText("本场");
    // The box to tick lies 65 to the left of its label. The label's position is relative to its
    // parent, so it is turned into screen coordinates for the tap.
    tap(venue->parent()->toScreen(venue->position() - Vec2{65, 0}));
    step(2);
    savePicture("contest-red-packets");
    const int before = serverGold();
    tap("send_a.png");
    advance(1);
    EXPECT_EQ(host.lastToast(), "撒钱成功，小伙伴正在心花怒放数钱呢！");
    EXPECT_EQ(serverGold(), before - 500'000);
    // The peer has joined two channels, and this picks the one whose packets are read next.
    peer.use(RoomType::Contest);
    EXPECT_EQ(peer.await(4039)["prize"], 100'000);
    expectGoldShown();
    savePicture("contest-red-packet-scattered");
}

TEST_F(Contest, AFlopPrizeOnASideChairFloatsInFromItsSideOfTheScreen) {
    enter();
    support::TestPeer peer(server);
    peer.join(RoomType::Contest);
    world().wallet.set(peer.uid(), server::Asset::Gold, 100'000'000);
    int chair = -1;
    // Bots may hold some of the chairs, so each is tried until the server announces the peer's own
    // uid on one.
    for (int tried = 0; tried < kSideChairs && chair < 0; ++tried) {
        peer.send(protocol::kSit.request, server::object({{"side_id", tried}}));
        const Json::Value seated = peer.await(protocol::kSit.broadcast, 1);
        if (!seated.isNull() && server::intOf(seated, "uid") == peer.uid()) chair = tried;
    }
    ASSERT_NE(chair, -1) << "no side chair was free";
    step(3);

    const RewardFlyIn* prize = nullptr;
    // Prizes are a matter of chance, so the peer plays up to 200 times and skips the rounds that
    // win nothing. Its large purse covers them all.
    for (int play = 0; play < 200 && !prize; ++play) {
        peer.send(1014, server::object({{"flop_bet", 100}}));
        if (server::intOf(peer.await(4076, 1), "flop_money") == 0) continue;
        (void)waitUntil([&] { return (prize = find<RewardFlyIn>([](RewardFlyIn&) { return true; })) != nullptr; }, 1);
    }
    ASSERT_TRUE(prize) << "the prize floats";
    EXPECT_FLOAT_EQ(prize->scale().x, 0.7f);
    // Chairs 0 to 2 are on the left, where the prize starts at x = 0; the others start at the
    // right edge.
    EXPECT_EQ(prize->position().x, chair < 3 ? 0 : screenSize().width) << "from the edge on the chair's side";
    EXPECT_NEAR(prize->position().y, RoomMillionConfig::getChairPos(chair).y, 80);
}

// A purse of 9,000 cannot pay for the 100,000 chip. The chip still answers the tap, but no stake
// is placed and the purse stays as it was.
TEST_F(Contest, APoorSpectatorsChipsStayLiveAndATapOffersGold) {
    enterHall();
    setGold(9'000);
    enterRoom(RoomType::Contest);
    await("back1");
    for (const int chip : betting::kChipValues) EXPECT_TRUE(isLive(fmt::format("chip{}", chip))) << chip;
    tap("chip100000");
    tap("back1");
    step(3);
    EXPECT_FALSE(findName("own1"));
    EXPECT_EQ(serverGold(), 9'000);
}

TEST_F(Contest, ASeatKeepsTheRedPacketScreenOpenAndIsLostByLettingHandsGo) {
    botMove = wonBy(0);
    enter();
    await("back0");
    play("queue");
    play("apply");
    // Closes the queue screen, while the place in the queue is kept.
    pressBack();
    play("redPackets");
    ASSERT_TRUE(find<RedPackets>());
    ASSERT_TRUE(waitUntil([] { return model().mySeat != -1; }, 120));
    EXPECT_TRUE(find<RedPackets>()) << "only the lottery closes for a seated player";
    pressBack();
    // The player opens every hand, and lets it go.
    botMove = wonBy((model().mySeat + 1) % 5);
    // The neighbour is the one bot that calls, so each hand waits on the player until the turn
    // runs out. The server ends this by taking the player out of the room.
    ASSERT_TRUE(waitForHall(600));
    EXPECT_THAT(host.toasts, Contains(XOLModel::getStr("room_logoOut")));
    EXPECT_FALSE(world().channel(RoomType::Contest)->has(model().uid));
}

// The room puts the player out while the game is away, and answers nothing from then on.
TEST_F(Contest, ASeatLostDuringALongAbsenceLeadsToTheHall) {
    botMove = wonBy(0);
    enter();
    takeASeat();
    botMove = wonBy((model().mySeat + 1) % 5);
    beAway(500);
    ASSERT_FALSE(world().channel(RoomType::Contest)->has(model().uid));
    // The removal happened during the absence, so the way to the hall must be short once the game
    // is back.
    ASSERT_TRUE(waitForHall(10));
    EXPECT_THAT(host.toasts, Contains(XOLModel::getStr("room_logoOut")));
}

TEST_F(Contest, NonsenseFromTheServerDoesNoHarm) {
    enter();
    await("back0");
    for (int command = 4000; command < 4080; ++command) {
        // One index below zero, one just above the seats and one close to the limit of an int. It
        // uses -2 because -1 is a regular value that means no seat or the crowd.
        for (const int index : {-2, 6, 2'000'000'000}) {
            Json::Value list;
            list.append(makeJson({{"seatid", index}, {"side_id", index}, {"occupied", 1}, {"bet_count", index}}));
            inject(command, {{"seatid", index},
                             {"side_id", index},
                             {"target_seatid", index},
                             {"target_sideid", index},
                             {"sides", list},
                             {"bets", list},
                             {"players", list},
                             {"win_seatid", index}});
        }
        // Gives whatever this command starts time to run on the bad values. The test has no
        // expectation of its own at the end: it passes if the client gets through all 240 packets.
        if (command == 4014) advance(5);
    }
}

}  // namespace
}  // namespace game::contest
