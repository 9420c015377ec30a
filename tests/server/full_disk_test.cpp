#include <gmock/gmock.h>

#include <fmt/format.h>

#include "base/round_steps.h"
#include "economy/red_packets.h"
#include "support/full_disk.h"
#include "support/open_betting.h"

namespace server {
namespace {

/// Runs `work` as if the disk were full. The write-ahead log is emptied first, so that whatever is kept must grow it.
void whileFull(World& world, const std::function<void()>& work) {
    world.database.run("PRAGMA wal_checkpoint(TRUNCATE)");
    support::whileFull(work);
}

struct Action {
    const char* name;
    std::function<Json::Value(support::TestPeer&)> call;
};

void PrintTo(const Action& action, std::ostream* out) {
    *out << action.name;
}

class FullDisk : public testing::TestWithParam<Action> {
protected:
    /// Every row of every table.
    std::string contents() {
        Database& database = server.world().database;
        std::string text;
        for (const Row& table : database.run("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
            text += table.text(0) + ":";
            for (const Row& row : database.run("SELECT * FROM " + table.text(0) + " ORDER BY 1")) {
                for (const SqlValue& column : row.columns) {
                    text += std::visit([](const auto& value) { return fmt::format(" {}", value); }, column);
                }
                text += ";";
            }
            text += "\n";
        }
        return text;
    }

    support::TestServer server;
    support::TestPeer peer{server};
};

// A web action that the disk refuses answers as any refused action does, and keeps nothing, so that it can be tried
// again once there is room.
TEST_P(FullDisk, AWebActionAnswersWithItsReasonAndKeepsNothing) {
    const std::string before = contents();
    Json::Value answer;
    whileFull(server.world(), [&] { answer = GetParam().call(peer); });
    ASSERT_TRUE(answer.isObject()) << "a bare failure of the request";
    EXPECT_NE(answer["ret"].asInt(), 0);
    EXPECT_EQ(answer["desc"].asString(), "您网络异常,稍后再试!") << "as the client says of a failed request";
    EXPECT_EQ(contents(), before);

    EXPECT_EQ(GetParam().call(peer)["ret"], 0);
    EXPECT_NE(contents(), before);
    EXPECT_EQ(server.world().database.run("PRAGMA integrity_check").front().text(0), "ok");
}

const Action kActions[] = {
    {"DailyLogin", [](support::TestPeer& peer) { return peer.call("DailyLogin"); }},
    {"ModifyInfo",
     [](support::TestPeer& peer) {
         return peer.call("ModifyInfo", object({{"name", "新的名字"}, {"ps", "签名"}, {"sex", 1}}));
     }},
    // A sign-in finishes in a transaction of its own, once its hash is worked out.
    {"Register", [](support::TestPeer& peer) { return peer.registerAs("diskfull", "secret12"); }},
};

INSTANTIATE_TEST_SUITE_P(Actions, FullDisk, testing::ValuesIn(kActions),
                         [](const auto& info) { return std::string(info.param.name); });

// The commit is what a full disk refuses: then nothing of the transaction is kept, nor what memory holds beside it,
// and no transaction is left open for the next ones to nest in, which would keep them from ever being stored.
TEST(FullDiskAtTheCommit, KeepsNothingAndLeavesNothingOpen) {
    support::TestServer server;
    Database& database = server.world().database;
    database.run("CREATE TABLE notes (text TEXT)");
    int inMemory = 0;
    bool workDone = false;
    whileFull(server.world(), [&] {
        EXPECT_THROW(database.transaction([&] {
            database.transaction([&] {
                database.run("INSERT INTO notes VALUES ('lost')");
                ++inMemory;
                database.onRollback([&] { --inMemory; });
            });
            workDone = true;
        }),
                     DatabaseError);
    });
    ASSERT_TRUE(workDone) << "a statement failed, not the commit";
    EXPECT_EQ(inMemory, 0);

    database.transaction([&] { database.run("INSERT INTO notes VALUES ('kept')"); });
    server.restart();
    const std::vector<Row> notes = server.world().database.run("SELECT text FROM notes");
    ASSERT_EQ(notes.size(), 1U);
    EXPECT_EQ(notes.front().text(0), "kept");
}

// The disk freed, what is confirmed is kept again without a restart, for the player who met the full disk and for
// everybody else.
TEST(FullDiskFreed, WhatIsConfirmedOutlastsARestart) {
    support::TestServer server;
    support::TestPeer player(server);
    server.world().wallet.set(player.uid(), Asset::Gold, 100'000'000);
    ASSERT_EQ(player.call("BoxPwdSave", object({{"newpwd", "secret1"}}))["ret"], 0);
    const auto deposit = [&](int amount) {
        return player.call("BoxSaveMoney", object({{"save_money", amount}}))["ret"];
    };

    whileFull(server.world(), [&] { EXPECT_NE(deposit(1), 0); });
    for (int turn = 0; turn < 5; ++turn) ASSERT_EQ(deposit(1), 0);
    ASSERT_EQ(player.call("BoxDrawMoney", object({{"draw_money", 2}}))["ret"], 0);
    support::TestPeer newcomer(server);
    ASSERT_EQ(newcomer.call("DailyLogin")["ret"], 0);
    const auto balances = [&] {
        const Wallet& wallet = server.world().wallet;
        return std::array{wallet.gold(player.uid()), wallet.balance(player.uid(), Asset::BoxGold),
                          wallet.gold(newcomer.uid())};
    };
    const auto confirmed = balances();
    EXPECT_EQ(confirmed[1], 3);

    server.restart();
    EXPECT_EQ(balances(), confirmed);
    EXPECT_EQ(server.world().database.run("PRAGMA integrity_check").front().text(0), "ok");
}

// A bet that the disk refuses is not confirmed, neither to the player nor to the table; once there is room, one is.
TEST(FullDiskAtATable, ABetThatIsNotStoredIsNotConfirmed) {
    constexpr int kDice = 9;
    constexpr int kBet = 1009;
    constexpr int kBetTaken = 4012;
    support::TestServer server;
    support::TestPeer player(server);
    server.world().wallet.set(player.uid(), Asset::Gold, 10'000'000);
    player.join(kDice);
    const Json::Value bet = object({{"seatid", 0}, {"my_money", 10'000}});

    whileFull(server.world(), [&] { EXPECT_THROW(player.send(kBet, bet), DatabaseError); });
    EXPECT_TRUE(player.await(kBetTaken).isNull());
    EXPECT_EQ(player.gold(), 10'000'000);
    EXPECT_EQ(server.world().wallet.staked(player.uid(), kDice), 0);

    player.send(kBet, bet);
    const Json::Value taken = player.await(kBetTaken);
    EXPECT_EQ(taken["money"], 10'000'000 - 10'000);
    EXPECT_EQ(taken["buy_total_bet"], 10'000) << "the refused bet is no bet";
}

/// A table that keeps its round's stakes in memory, and the answer to a stake that tells the player's own.
struct Stake {
    const char* name;
    int room;
    int command;
    const char* key;  ///< The member that carries the gold.
    int gold;
    int accepted;
    const char* own;  ///< The member of the answer with all that the player has staked there.
};

void PrintTo(const Stake& stake, std::ostream* out) {
    *out << stake.name;
}

class FullDiskAtAStake : public testing::TestWithParam<Stake> {
protected:
    FullDiskAtAStake() { server.world().wallet.set(peer.uid(), Asset::Gold, 10'000'000); }

    support::TestServer server;
    support::TestPeer peer{server};
};

// A stake that the disk refuses leaves the table as it was: the turn is still the player's, and the next stake that
// is taken is counted once, as it is stored.
TEST_P(FullDiskAtAStake, LeavesTheRoundAsItWas) {
    const Stake& stake = GetParam();
    Json::Value request = support::openBetting(server, peer, stake.room);
    request[stake.key] = stake.gold;

    whileFull(server.world(), [&] { EXPECT_THROW(peer.send(stake.command, request), DatabaseError); });
    EXPECT_TRUE(peer.await(stake.accepted).isNull());

    peer.send(stake.command, request);
    const Json::Value taken = peer.await(stake.accepted);
    ASSERT_FALSE(taken.isNull()) << "the same stake is taken once there is room";
    EXPECT_EQ(taken[stake.own].asInt64(), server.world().wallet.staked(peer.uid(), stake.room));
}

const Stake kStakes[] = {
    {"classic", 1, 1004, "raise_bet", 200, 4011, "bet"},
    {"contest", 10, 1015, "bet_type", 10'000, 4027, "buy_total_bet"},
    {"lottery", Channel::kLottery, 1005, "my_money", 10'000, 5010, "buy_total_bet"},
};

INSTANTIATE_TEST_SUITE_P(Tables, FullDiskAtAStake, testing::ValuesIn(kStakes),
                         [](const auto& info) { return std::string(info.param.name); });

// A turn that runs out while the disk is full is let run out again once there is room, and only then do the
// players see the fold: until then the hand waits on the player whose turn it is.
TEST(FullDiskInAHand, ATurnThatRunsOutUnstoredIsTriedAgain) {
    constexpr int kMoved = 4011;
    constexpr int kFold = 2005;
    support::TestServer server;
    support::TestPeer peer(server);
    const auto snapshot = [&] {
        peer.send(1010);
        return peer.await(4006);
    };
    support::openBetting(server, peer, 1);
    const Json::Value seat = snapshot()["seatid"];
    const std::int64_t ante = server.world().wallet.staked(peer.uid(), 1);

    whileFull(server.world(), [&] { EXPECT_THROW(server->advance(threecard::Hand::kTurnSeconds), DatabaseError); });
    EXPECT_EQ(snapshot()["cur_seat"], seat) << "the turn is still the player's";
    EXPECT_EQ(server.world().wallet.staked(peer.uid(), 1), ante);

    const Json::Value moved = peer.await(kMoved, 2 * threecard::Hand::kRetrySeconds);
    ASSERT_FALSE(moved.isNull());
    EXPECT_EQ(moved["seatid"], seat);
    EXPECT_EQ(moved["action"], kFold);
    EXPECT_EQ(server.world().wallet.staked(peer.uid(), 1), 0);
}

// Antes that the disk refuses deal no hand, and the table deals again once there is room.
TEST(FullDiskInAHand, AntesThatAreNotStoredDealNothing) {
    constexpr int kPreReady = 4015;
    constexpr int kHandStart = 4009;
    support::TestServer server;
    support::TestPeer peer(server);
    peer.join(1);
    peer.send(1003);
    // Once the table has been prepared, which may hire bots, the next write is the antes'.
    ASSERT_FALSE(peer.await(kPreReady, 5).isNull());
    whileFull(server.world(), [&] { EXPECT_THROW(peer.await(kHandStart, 30), DatabaseError); });
    EXPECT_TRUE(peer.await(kHandStart).isNull());
    EXPECT_EQ(server.world().wallet.staked(peer.uid(), 1), 0);

    const Json::Value start = peer.await(kHandStart, 2 * threecard::Hand::kRetrySeconds);
    ASSERT_FALSE(start.isNull()) << "dealt again";
    EXPECT_GT(server.world().wallet.staked(peer.uid(), 1), 0);
    EXPECT_EQ(start["total_bet"].asInt64(),
              server.world().database.number("SELECT SUM(amount) FROM escrow WHERE room = 1"));
}

// A match's last hand whose end the disk refuses, as its champion's reward is not stored, ends again once there is
// room: the champion is named and rewarded once, and the table goes on to the next match.
TEST(FullDiskInAHand, AMatchThatEndsUnstoredEndsAgainAndRewardsOnce) {
    constexpr int kMatchRoom = 6;
    constexpr int kHandStart = 4009;
    constexpr int kHandEnd = 4014;
    constexpr int kPreReady = 4015;
    constexpr double kStep = 0.1;
    support::TestServer server;
    support::TestPeer peer(server);
    World& world = server.world();
    Json::Value& venue = world.data["venue_lists"]["venue_playoffs"][0];
    venue["start_time"] = 0;
    const rules::Play* play = nullptr;
    world.events.on<threecard::CardsDealt>([&](const auto& dealt) { play = &dealt.play; });
    int preparations = 0;
    world.events.on<PacketSent>([&](const PacketSent& sent) {
        if (sent.uid == peer.uid() && intOf(sent.packet, "cmd") == kPreReady) ++preparations;
    });
    // The bots play the match; the player, seated, watches it.
    peer.join(kMatchRoom);
    const auto balances = [&](Asset asset) {
        std::map<int, int> held;
        for (const rules::Player& player : play->players) held[player.uid] = world.wallet.balance(player.uid, asset);
        return held;
    };

    bool refused = false;
    std::map<int, int> gold;
    std::map<int, int> tickets;
    // Each hand's end step meets a full disk; only the last one's, which rewards the champion, writes.
    while (!refused) {
        ASSERT_FALSE(peer.await(kHandStart, 60).isNull());
        for (double waited = 0; play->activeSeats().size() > 1; waited += kStep) {
            ASSERT_LT(waited, 600) << "the hand is decided";
            server->advance(kStep);
        }
        gold = balances(Asset::Gold);
        tickets = balances(Asset::Tickets);
        whileFull(world, [&] {
            try {
                const Json::Value end = peer.await(kHandEnd, 10);
                ASSERT_FALSE(end.isNull());
                EXPECT_EQ(end["champion_seatid"], -1);
            } catch (const DatabaseError&) {
                refused = true;
            }
        });
    }
    EXPECT_TRUE(peer.await(kHandEnd).isNull());

    const Json::Value end = peer.await(kHandEnd, 2 * threecard::Hand::kRetrySeconds);
    ASSERT_FALSE(end.isNull()) << "ended again once there is room";
    const int champion = intOf(end, "champion_seatid");
    ASSERT_GE(champion, 0);
    const int uid = play->players[champion].uid;
    EXPECT_EQ(world.wallet.gold(uid), gold[uid] + intOf(venue, "reward_money"));
    EXPECT_EQ(world.wallet.balance(uid, Asset::Tickets), tickets[uid] + intOf(venue, "reward_coin"));
    preparations = 0;
    EXPECT_FALSE(peer.await(kHandStart, 60).isNull()) << "the table deals again";
    EXPECT_EQ(preparations, 1);
}

/// A table whose round is paid in a step of its own, and how a stake there is made and its outcome shown.
struct RoundStep {
    const char* name;
    int room;
    int bet;
    int area;
    int opensBetting;
    int shown;   ///< Goes out in the step that pays.
    int rounds;  ///< That the round counts in the player's record.
};

void PrintTo(const RoundStep& step, std::ostream* out) {
    *out << step.name;
}

class FullDiskAtARoundStep : public testing::TestWithParam<RoundStep> {
protected:
    FullDiskAtARoundStep() {
        // Without bots, the step that pays is the first write after the stake.
        server.world().data["crowd_tables"]["bots"] = 0;
        server.world().wallet.set(peer.uid(), Asset::Gold, 10'000'000);
    }

    std::int64_t escrow() { return server.world().database.number("SELECT COUNT(*) FROM escrow"); }

    support::TestServer server;
    support::TestPeer peer{server};
};

// A payout that the disk refuses is neither shown nor lost: the round waits with the stake in escrow, is paid once
// there is room, once only, and goes on to the next.
TEST_P(FullDiskAtARoundStep, IsPaidOnceThereIsRoomAndOnlyOnce) {
    constexpr int kStake = 100'000;
    const RoundStep& step = GetParam();
    peer.join(step.room);
    ASSERT_FALSE(peer.await(step.opensBetting, 60).isNull());
    peer.send(step.bet, object({{"seatid", step.area}, {"my_money", kStake}}));
    const int staked = peer.gold();
    ASSERT_EQ(staked, 10'000'000 - kStake);

    whileFull(server.world(), [&] { EXPECT_THROW(peer.await(step.shown, 60), DatabaseError); });
    EXPECT_TRUE(peer.await(step.shown).isNull());
    EXPECT_EQ(peer.gold(), staked);
    EXPECT_EQ(escrow(), 1);

    ASSERT_FALSE(peer.await(step.shown, 2 * RoundSteps::kRetrySeconds).isNull()) << "paid again once there is room";
    EXPECT_EQ(escrow(), 0);
    EXPECT_FALSE(peer.await(step.opensBetting, 60).isNull()) << "the next round";
    EXPECT_EQ(server.world().accounts.get(peer.uid()).roundsPlayed, step.rounds) << "paid once";
    const int paid = peer.gold();
    server.restart();
    EXPECT_EQ(server.world().wallet.gold(peer.uid()), paid);
}

const RoundStep kRoundSteps[] = {
    {"dice", 9, 1009, 0, 4021, 4010, 1},
    {"animals", 12, 1009, 0, 4021, 4010, 1},
    {"banker", 7, 1015, 1, 4034, 4043, 1},
    {"lottery", Channel::kLottery, 1005, 0, 5013, 5008, 0},
};

INSTANTIATE_TEST_SUITE_P(Tables, FullDiskAtARoundStep, testing::ValuesIn(kRoundSteps),
                         [](const auto& info) { return std::string(info.param.name); });

// A password that the disk refuses opens no box.
TEST(FullDiskAtTheSafeBox, APasswordThatIsNotStoredOpensNothing) {
    support::TestServer server;
    support::TestPeer player(server);
    server.world().wallet.set(player.uid(), Asset::Gold, 10'000'000);
    whileFull(server.world(), [&] { EXPECT_NE(player.call("BoxPwdSave", object({{"newpwd", "secret1"}}))["ret"], 0); });
    const Json::Value deposit = player.call("BoxSaveMoney", object({{"save_money", 1}}));
    EXPECT_EQ(deposit["desc"], "请先输入保险箱密码");
    EXPECT_EQ(server.world().wallet.balance(player.uid(), Asset::BoxGold), 0);
}

// A share of a red packet that the disk refuses stays in the packet, and the player may still take one.
TEST(FullDiskAtARedPacket, AShareThatIsNotStoredIsStillThere) {
    constexpr int kGrab = 1005;
    constexpr int kGrabbed = 4013;
    support::TestServer server;
    support::TestPeer sender(server);
    support::TestPeer player(server);
    player.join(Channel::kHall);
    const int id = server.world().feature<RedPackets>().offer({.sender = sender.uid(), .gold = 100'000, .shares = 2});
    const Json::Value grab = object({{"red_uuid", id}});
    const int gold = player.gold();

    whileFull(server.world(), [&] { EXPECT_THROW(player.send(kGrab, grab), DatabaseError); });
    EXPECT_TRUE(player.await(kGrabbed).isNull());
    EXPECT_EQ(player.gold(), gold);

    player.send(kGrab, grab);
    const Json::Value grabbed = player.await(kGrabbed);
    ASSERT_FALSE(grabbed.isNull()) << "the share is still there";
    EXPECT_EQ(player.gold(), gold + grabbed["rob_money"].asInt());
}

}  // namespace
}  // namespace server
