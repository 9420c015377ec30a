/*
 * Drives the shared TCP client against a real listener on the loopback interface and checks both
 * the bytes on the wire and the events it reports. A test connects through the fixture, acts on
 * the client or on the peer socket, then takes reports one at a time with next() or drains them
 * with events(). Since connect() consumes the CONNECT_OK_RES report, later expectations list just
 * what happened afterwards. The client works in the background, so the helpers wait for it instead
 * of reading its queue at once.
 */
#include <gmock/gmock.h>

#include "net/clients.h"
#include "net/frame.h"
#include "support/loopback_listener.h"

namespace game {
namespace {

using namespace std::literals;
using enum TcpEvent;
using testing::ElementsAre;
using testing::IsEmpty;

class TcpClientTest : public testing::Test {
protected:
    /// Connects, and takes the report of it.
    std::unique_ptr<Socket> connect() {
        auto peer = server.connect(client);
        EXPECT_EQ(next().code, CONNECT_OK_RES);
        return peer;
    }

    // Waits for one report. If none arrives, the expectation fails and an error response stands
    // in, so the test goes on without reading an empty optional.
    CCTcpResponse next() {
        std::optional<CCTcpResponse> response;
        EXPECT_TRUE(eventually([&] { return (response = client.get()).has_value(); }));
        return response.value_or(CCTcpResponse{CONNECT_ERROR_RES});
    }

    /// All that the client has to report once it is idle.
    std::vector<TcpEvent> events() {
        // Draining before the client is idle could miss a report that is still on its way, and an
        // expected empty list would then prove nothing.
        EXPECT_TRUE(eventually([this] { return client.idle(); }));
        std::vector<TcpEvent> codes;
        while (const auto response = client.get()) codes.push_back(response->code);
        return codes;
    }

    LoopbackListener server;
    // This is one instance for the whole process, so whatever a test leaves in it is met by the
    // next one.
    TcpClient& client = MyTcpClient::getInstance();
};

TEST_F(TcpClientTest, CarriesFramesBothWays) {
    const auto peer = connect();
    client.send(1002);
    // The header is the body length as four little-endian bytes: 0x14 is 20, and 4 + 20 gives the
    // 24 bytes read here.
    EXPECT_EQ(receiveBytes(*peer, 24), "\x14\0\0\0{\n   \"cmd\" : 1002\n}\n"s);
    EXPECT_THAT(events(), ElementsAre(SEND_DATA_OK_RES));

    const std::string largest(kMaxFrameBody, '\0');
    // Sent byte by byte, the frame reaches the client with its header and body in pieces; the next
    // write puts two frames into one string instead.
    for (const char byte : makeFrame("a\0b"s)) peer->write_from_string({&byte, 1});
    peer->write_from_string(makeFrame(largest) + makeFrame("c"));
    for (const std::string& body : {"a\0b"s, largest, "c"s}) EXPECT_TRUE(next().data == body);
}

TEST_F(TcpClientTest, ABadLengthEndsTheConnectionAfterTheGoodFrames) {
    // Read as little-endian, the headers announce 0, 65537 and 4294967295 bytes. The frame behind
    // them must be dropped, because after a bad length nobody can tell where the next frame
    // begins.
    for (const std::string& header : {"\0\0\0\0"s, "\1\0\1\0"s, "\xff\xff\xff\xff"s}) {
        const auto peer = connect();
        peer->write_from_string(makeFrame("good") + header + makeFrame("lost"));
        EXPECT_EQ(next().data, "good");
        EXPECT_THAT(events(), ElementsAre(DISCONNECT_RES));
        EXPECT_EQ(receiveBytes(*peer, 1), "");
    }
}

TEST_F(TcpClientTest, ReportsALostServerAndEachLaterSend) {
    // The returned socket is not kept, so the server's end closes as soon as this statement is
    // over.
    connect();
    EXPECT_EQ(next().code, DISCONNECT_RES);
    EXPECT_FALSE(client.isConnect());
    client.send(1);
    client.send(2);
    EXPECT_THAT(events(), ElementsAre(DISCONNECT_RES, DISCONNECT_RES));
}

TEST_F(TcpClientTest, AServerThatVanishesDuringAWriteIsReportedOnceAndRaisesNoSignal) {
    auto peer = connect();
    // 32 MiB is meant to outlast the socket buffers; the one byte received next shows that the
    // write has begun before the peer goes away.
    client.send_data(std::string(32 << 20, 'x'));
    receiveBytes(*peer, 1);
    peer.reset();
    EXPECT_THAT(events(), ElementsAre(DISCONNECT_RES));

    // Here nothing but the flag on the write itself stands between the process and the signal.
    const auto closed = Network::tcp_connect("127.0.0.1", server.port());
    closed->shutdown();
    EXPECT_FALSE(closed->write_from_string("x"));
}

TEST_F(TcpClientTest, LeavingIsSilentAndWhatWasQueuedGoesFirst) {
    const auto peer = connect();
    client.send_data("goodbye");
    client.disconnect(false);
    // Asking for more than the seven bytes shows that nothing follows the farewell.
    EXPECT_EQ(receiveBytes(*peer, 100), "goodbye");
    EXPECT_THAT(events(), ElementsAre(SEND_DATA_OK_RES));

    const auto second = connect();
    client.disconnect(true);
    EXPECT_FALSE(client.isConnect());
    EXPECT_THAT(events(), IsEmpty());
}

TEST_F(TcpClientTest, NothingOfAnOldConnectionReachesTheNewOne) {
    auto old = connect();
    for (int round = 0; round < 200; ++round) {
        // The two extra bytes are half a header. If they survived the reconnect, they would shift
        // the reading of every frame on the new connection.
        old->write_from_string(makeFrame("stale") + "\5\0"s);
        client.send_data("stale");
        old.reset();

        old = server.connect(client);
        old->write_from_string(makeFrame("fresh"));
        ASSERT_EQ(next().code, CONNECT_OK_RES);
        ASSERT_EQ(next().data, "fresh");
        ASSERT_THAT(events(), IsEmpty());
        // The new peer must not receive the "stale" data that was queued for the old one.
        ASSERT_FALSE(old->readable());
    }
}

TEST_F(TcpClientTest, AnUnreachableServerIsReportedAndANewConnectCutsThePauseShort) {
    client.init();
    client.set_host_port("127.0.0.1", server.port());
    // Without a pause the retries are used up at once, and together they give a single error
    // report.
    client.setRetryPause(0ms);
    client.connect();
    EXPECT_THAT(events(), ElementsAre(CONNECT_ERROR_RES));

    const LoopbackListener deaf;
    client.set_host_port("127.0.0.1", deaf.port());
    // With an hour between tries, connect() below can succeed in time only if it wakes the client
    // from its pause; the abandoned attempt then reports nothing.
    client.setRetryPause(1h);
    client.connect();
    std::this_thread::yield();
    const auto peer = connect();
    EXPECT_THAT(events(), IsEmpty());
}

TEST(Network, TriesAgainAfterEachPause) {
    const LoopbackListener server;
    int pauses = 0;
    EXPECT_FALSE(Network::tcp_connect("127.0.0.1", server.port(), 3, [&] { return ++pauses > 0; }));
    EXPECT_EQ(pauses, 3);

    // The port starts to listen during the pause, so the first try fails and the one retry gets
    // through.
    EXPECT_TRUE(Network::tcp_connect("localhost", server.port(), 1, [&] {
        server.listen();
        return true;
    }));
}

}  // namespace
}  // namespace game
