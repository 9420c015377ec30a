/*
 * Feeds made-up responses, one at a time, to the function that decides what a game connection does
 * next, and counts which callbacks it calls. The rules of a connection say how losses, failed
 * connects and silence are taken, while the running count of failures lives outside it, in the
 * fixture, and is passed along each time. A test therefore clears both the trace and the count
 * when it turns to another connection and wants a fresh start.
 */
#include <gmock/gmock.h>

#include "net/clients.h"
#include "net/connection_rules.h"

namespace game {
namespace {

using enum TcpEvent;
using enum OnFailure;
using testing::ElementsAre;
using testing::IsEmpty;

/// What a connection's callbacks were asked to do.
struct Trace {
    int reconnects = 0;
    int silentReconnects = 0;
    int warnings = 0;
    std::vector<TcpEvent> giveUps;
    std::vector<int> received;
    int unreadable = 0;
};

// The text is transformed in place, so that a body looks as it does on arrival, before it has been
// decoded.
std::string body(std::string json) {
    xorfunc(json);
    return json;
}

class ConnectionLoopTest : public testing::Test {
protected:
    // The callbacks write to the fixture's trace through its address. Assigning an empty trace
    // therefore resets what they count without building the connection anew.
    Connection connectionOf(const ConnectionRules& rules, bool separateSilence = false) {
        Connection connection{
            .rules = rules,
            .client = []() -> TcpClient& { return MyTcpClient::getInstance(); },
            .login = [] { return JPacket(1001); },
            .receive = [this](const JPacket& packet) { trace.received.push_back(packet.cmd()); },
            .reconnect = [this] { ++trace.reconnects; },
            .warn = [this] { ++trace.warnings; },
            .giveUp = [this](TcpEvent failure) { trace.giveUps.push_back(failure); },
        };
        // Left unset otherwise, in which case silence falls back on the ordinary reconnect.
        if (separateSilence) connection.reconnectAfterSilence = [this] { ++trace.silentReconnects; };
        return connection;
    }

    // No response at all stands for a poll that found nothing. The count carries over from one
    // call to the next, even between different connections.
    void feed(const Connection& connection, std::optional<CCTcpResponse> response, int times = 1) {
        for (int i = 0; i < times; ++i) handleResponse(connection, failures, response);
    }
    void lose(const Connection& connection, int times = 1) { feed(connection, CCTcpResponse{DISCONNECT_RES}, times); }
    void silence(const Connection& connection, int times) { feed(connection, std::nullopt, times); }
    void packet(const Connection& connection) {
        feed(connection, CCTcpResponse{RECV_DATA_RES, body(R"({"cmd": 4006})")});
    }

    Trace trace;
    int failures = 0;
};

// The numbers of the connections in the game, each driven through a run of losses one longer than it bears.
TEST_F(ConnectionLoopTest, ARunOfLossesReconnectsThenWarnsThenGivesUp) {
    struct Case {
        const char* name;
        ConnectionRules rules;
        int losses;
        int reconnects;
        int warnings;
        int giveUps;
        int countAfter;
    };
    // For the first row, losses 1 to 300 each reconnect, and those from the 60th on also warn: 300
    // - 59 = 241. Loss 301 gives up instead and sets the count back to 0. The lottery never gives
    // up, so its count simply grows, and the last row ignores losses altogether.
    const Case cases[] = {
        {"classic table, Dragon-Tiger and baccarat", connection_rules::kTable, 301, 300, 241, 1, 0},
        {"hundred-player table, dice and animals", connection_rules::kQuickTable, 181, 180, 121, 1, 0},
        {"contest table", connection_rules::kContestTable, 41, 40, 21, 1, 0},
        {"hall", connection_rules::kHall, 9001, 9000, 0, 1, 0},
        {"lottery", connection_rules::kLottery, 20'000, 20'000, 0, 0, 20'000},
        {"room entry", connection_rules::kRoomEntry, 1, 0, 0, 1, 0},
        {"away from the banker table", connection_rules::kAwayFromBankerTable, 50, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        trace = {};
        failures = 0;
        const Connection connection = connectionOf(c.rules);
        // One loss short of the end, nothing may have been given up yet; the next one decides.
        lose(connection, c.losses - 1);
        EXPECT_THAT(trace.giveUps, IsEmpty());
        lose(connection);
        EXPECT_EQ(trace.reconnects, c.reconnects);
        EXPECT_EQ(trace.warnings, c.warnings);
        EXPECT_EQ(std::ssize(trace.giveUps), c.giveUps);
        EXPECT_EQ(failures, c.countAfter);
    }
}

TEST_F(ConnectionLoopTest, AfterGivingUpTheCountStartsAfreshAndAPacketEndsARun) {
    const Connection connection = connectionOf(connection_rules::kTable);
    lose(connection, 301);
    lose(connection, 60);
    // The 60th loss of the new run is the first to warn again, which shows that the count went
    // back to zero.
    EXPECT_EQ(trace.warnings, 241 + 1);
    EXPECT_EQ(trace.giveUps.size(), 1U);

    packet(connection);
    // Without the packet, the 60 losses before it would count too, and the connection would be
    // given up during this run.
    lose(connection, 300);
    EXPECT_EQ(trace.giveUps.size(), 1U);
    lose(connection);
    EXPECT_THAT(trace.giveUps, ElementsAre(DISCONNECT_RES, DISCONNECT_RES));
    EXPECT_THAT(trace.received, ElementsAre(4006));
}

TEST_F(ConnectionLoopTest, SilenceCountsWithTheLossesOnlyWhereItHasALimit) {
    // The hall: past its limit every silent poll reconnects, until a packet arrives.
    Connection hall = connectionOf(connection_rules::kHall, true);
    silence(hall, 200);
    // 200 silent polls and 99 losses make 299, one below the hall's limit of 300.
    lose(hall, 99);
    EXPECT_EQ(trace.silentReconnects, 0);
    // The count reaches 300, 301 and 302, and each of these polls reconnects, since doing so does
    // not reset it.
    silence(hall, 3);
    EXPECT_EQ(trace.silentReconnects, 3);
    EXPECT_EQ(trace.reconnects, 99) << "silence has its own way of reconnecting";
    packet(hall);
    // The packet has cleared the count, so 299 silent polls stay below the limit again.
    silence(hall, 299);
    EXPECT_EQ(trace.silentReconnects, 3);

    // The lottery: each reconnect for silence starts the count again; without a way of its own, it reconnects as a
    // loss does.
    trace = {};
    failures = 0;
    const Connection lottery = connectionOf(connection_rules::kLottery);
    silence(lottery, 1800);
    EXPECT_EQ(trace.reconnects, 1);
    // The reconnect at 1800 set the count back to zero, so it takes a full 1800 more, not one, to
    // bring the next.
    silence(lottery, 1799);
    EXPECT_EQ(trace.reconnects, 1);
    silence(lottery, 1);
    EXPECT_EQ(trace.reconnects, 2);

    // A table: silence is not counted, so it brings no loss nearer to the warning.
    trace = {};
    failures = 0;
    const Connection table = connectionOf(connection_rules::table(0, ConnectionRules::kNever));
    silence(table, 10'000);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(trace.reconnects, 0);
}

TEST_F(ConnectionLoopTest, AFailedConnectIsTakenByItsOwnRule) {
    const CCTcpResponse failed{CONNECT_ERROR_RES};
    // At a table it counts as a loss, so a server that stays away is warned of and then asked about.
    feed(connectionOf(connection_rules::kContestTable), failed, 41);
    // The same figures as for 41 losses in the contest table's row above, but the failure handed
    // on is the failed connect.
    EXPECT_EQ(trace.reconnects, 40);
    EXPECT_EQ(trace.warnings, 21);
    EXPECT_THAT(trace.giveUps, ElementsAre(CONNECT_ERROR_RES));

    // The count needs no reset here: giving up has already set it to zero.
    trace = {};
    feed(connectionOf(connection_rules::kHall), failed, 5);
    EXPECT_EQ(trace.reconnects, 5);
    EXPECT_EQ(failures, 0) << "a reconnect for a failed connect is not counted";

    feed(connectionOf(connection_rules::kRoomEntry), failed);
    EXPECT_THAT(trace.giveUps, ElementsAre(CONNECT_ERROR_RES));
}

TEST_F(ConnectionLoopTest, TheOwnerMayTakeALossOtherwiseForAWhile) {
    Connection connection = connectionOf({.onLoss = Count, .lossesBeforeGivingUp = 2});
    OnFailure now = Ignore;
    // Asked anew at each loss, so changing the variable changes how the same connection behaves.
    connection.lossNow = [&] { return now; };
    lose(connection, 10);
    EXPECT_EQ(trace.reconnects, 0);
    now = Reconnect;
    lose(connection, 10);
    EXPECT_EQ(trace.reconnects, 10);
    EXPECT_EQ(failures, 0);
    now = Count;
    // The twenty losses before were never counted, so two are borne and the third gives up.
    lose(connection, 3);
    EXPECT_EQ(trace.giveUps.size(), 1U);
}

TEST_F(ConnectionLoopTest, ABodyThatIsNoPacketIsDroppedOrHandedOnAsTheOwnerWishes) {
    Connection connection = connectionOf({.onLoss = Count});
    // Valid JSON, but a list where a packet is expected, so it decodes and still cannot be read as
    // one.
    const CCTcpResponse nonsense{RECV_DATA_RES, body("[4006]")};
    lose(connection, 5);
    feed(connection, nonsense);
    EXPECT_EQ(failures, 0) << "anything that arrives shows the connection is alive";
    EXPECT_THAT(trace.received, IsEmpty());

    connection.receiveUnreadable = [this](const JPacket& packet) {
        // The owner is told of the body through a packet without content, so it must not expect a
        // command in it.
        EXPECT_TRUE(packet.view().isNull());
        ++trace.unreadable;
    };
    feed(connection, nonsense);
    EXPECT_EQ(trace.unreadable, 1);

    std::vector<TcpEvent> seen;
    connection.observe = [&](TcpEvent event) { seen.push_back(event); };
    packet(connection);
    feed(connection, CCTcpResponse{SEND_DATA_OK_RES});
    silence(connection, 1);
    // A silent poll is no event and is not observed. A confirmed send is observed, but does not
    // reach the receiver.
    EXPECT_THAT(seen, ElementsAre(RECV_DATA_RES, SEND_DATA_OK_RES));
    EXPECT_THAT(trace.received, ElementsAre(4006));
}

}  // namespace
}  // namespace game
