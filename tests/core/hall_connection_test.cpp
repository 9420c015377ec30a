/*
 * Plays the hall server against the real client over a loopback socket. The fixture signs in user
 * 7 and takes the login command off the wire; the tests then write frames to `peer`, pass messages
 * straight to `handle`, or plant web answers, and compare the model, the chat store and the
 * commands sent back. `advance` and `step` drive the frames, so a reply is looked for only after
 * the client has had its turn.
 */
#include "core/local_store.h"
#include "core/table_kinds.h"
#include "net/clients.h"
#include "net/frame.h"
#include "support/core_test.h"
#include "support/loopback_listener.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The signed-in model, with the test itself as the hall server.
class HallConnectionTest : public CoreTest {
protected:
    // The identity must be set before the heartbeat starts, because the login command carries it.
    // Reading that command here leaves the socket empty for the tests.
    HallConnectionTest() {
        model().uid = 7;
        model().name = "Ann";
        model().skey = "key";
        model().heartBeat = 100000;
        chat_store::open(7);
        peer = server.connect(MyTcpClient::getInstance());
        model().startHeartBeat();
        advance(1);
        login = receiveCommand(*peer);
    }

    // Waits for the TCP clients to go idle, so that a frame does not run ahead of bytes the test
    // has just written.
    void beforeFrame() override { EXPECT_TRUE(eventually(allTcpClientsIdle)); }

    static void handle(std::string_view message) {
        JPacket packet;
        packet.tojson() = json(message);
        model().handler_cmd(packet);
    }

    LoopbackListener server;
    std::unique_ptr<Socket> peer;
    Json::Value login;
};

TEST_F(HallConnectionTest, LogsInAgainAfterALossOrALongSilence) {
    EXPECT_EQ(login, json(R"({"cmd": 1001, "uid": 7, "vid": 101, "name": "Ann", "skey": "key"})"));
    // Both frames go out in one write: the first is no JSON and must be skipped without losing the
    // second.
    peer->write_from_string(makeFrame("not json") + makeFrame(R"({"cmd": 4004, "money": 55})"));
    advance(1);
    EXPECT_EQ(model().money, 55);

    // Closing the server's end is the loss; the client must connect anew and send the same login.
    peer.reset();
    advance(2);
    peer = server.accept();
    EXPECT_EQ(receiveCommand(*peer), login);

    // After 145 of silence the client still waits and has sent nothing. At 151 it has closed the
    // connection, so the read ends empty, and a new one brings the login again.
    advance(145);
    EXPECT_FALSE(peer->readable());
    advance(6);
    EXPECT_EQ(receiveBytes(*peer, 1), "");
    EXPECT_EQ(receiveCommand(*server.accept()), login);
}

TEST_F(HallConnectionTest, AHeartbeatOverrulesALocalChangeOnlyWhenItsOwnValueHasMoved) {
    const auto beat = [this](int uid, int rmb) {
        answer(WebTag::HeartBeat,
               fmt::format(R"({{"ret": 0, "data": {{"uid": {}, "money": 9, "rmb": {}}}}})", uid, rmb));
        step();
        return std::pair(model().money, model().rmb);
    };
    EXPECT_EQ(beat(7, 50), std::pair(9, 50));
    model().money = model().rmb = 40;
    // An answer for another user changes nothing, and its 60 must not be remembered either, or the
    // next 50 would look like a move.
    EXPECT_EQ(beat(8, 60), std::pair(40, 40));
    // `money` is taken from the answer even though it repeats 9. `rmb` keeps the local 40, because
    // 50 is what the last answer for this user said; 60 in the next one is new and wins.
    EXPECT_EQ(beat(7, 50), std::pair(9, 40));
    EXPECT_EQ(beat(7, 60), std::pair(9, 60));

    model().money = 1;
    // A failed request must leave the local value alone.
    web().slot(WebTag::HeartBeat).status = HttpSlotStatus::Failed;
    step();
    EXPECT_EQ(model().money, 1);
}

TEST_F(HallConnectionTest, SigningInElsewhereStopsTheHallAndAsks) {
    model().serviceContact = "400-1";
    model().onlineRewardLeft = 10;
    answer(WebTag::HeartBeat, R"({"ret": 505})");
    advance(2);
    EXPECT_TRUE(findText("请联系客服 400-1，"));
    // The countdown has not moved during the two steps, which shows that the hall stands still.
    EXPECT_EQ(model().onlineRewardLeft, 10);
}

TEST_F(HallConnectionTest, TheHornRingWrapsAroundAndSparesTheIdleText) {
    model().hornRing[XOLModel::kHornIdleEntry].str = "idle";
    handle(R"({"cmd": 4006, "str": "dropped while the horn is off"})");
    // These are 101 messages, so the last one lands on entry 0 again and replaces the first. The
    // count of 101 also shows that the 4006 message above was not stored.
    for (int i = 0; i <= 100; ++i) handle(fmt::format(R"({{"cmd": 4003, "name": "Bo", "str": "{}"}})", i));
    EXPECT_EQ(model().hornWriteCount, 101);
    EXPECT_EQ(model().hornRing[0].name + model().hornRing[0].str, "Bo: 100");
    EXPECT_EQ(model().hornRing[XOLModel::kHornIdleEntry].str, "idle");

    // The empty text must send nothing, since the next command received belongs to the second
    // call. There the blocked word of two characters becomes one star.
    model().sendLaba("");
    model().sendLaba("卖外挂");
    EXPECT_EQ(receiveCommand(*peer), json(R"({"cmd": 1002, "uid": 7, "vid": 101, "str": "卖*"})"));
}

TEST_F(HallConnectionTest, APaymentUpdatesTheCachedAnswersAndTheTable) {
    const LoopbackListener table;
    // The assignment inside the call sets the current room and picks that room's client at once.
    const auto tablePeer = table.connect(tableClient(model().curRoomID = RoomType::Animals));
    model().inTable = true;
    model().loginKind = LoginKind::Account;
    model().payGoodsId = 5;
    answer(WebTag::Login, R"({"data": {"break_pay": 2}})");
    // Goods 5 is listed twice. The entry with -1 must stay as it is; the one with a single
    // purchase left gives way to its `limit_nextid`, 9, found in the other list. It takes the
    // price 30 from there and keeps its icon, as entry 9 has none.
    answer(WebTag::GoodsList, R"({"data": {"g3_list": [{"id": 8}, {"id": 9, "price": 30}], "g1_list": [
        {"id": 5, "limit_num": -1}, {"id": 5, "limit_num": 1, "limit_nextid": 9, "price": 6, "icon": "kept"}]}})");

    // The tree has grown for 8300 - 1000 = 7300 seconds, which makes 2 whole hours. `pos` becomes
    // the new `break_pay`, in the model and in the cached login answer.
    handle(R"({"cmd": 4007, "money": 800, "rmb": 6, "addrmb": 6, "pos": 3, "tree": {"stime": 1000, "systime": 8300}})");
    EXPECT_EQ(std::tuple(model().money, model().rmb, model().treeHours, model().breakPay), std::tuple(800, 6, 2, 3));
    EXPECT_EQ(web().cachedData(WebTag::Login)["break_pay"].asInt(), 3);
    const JsonView goods = web().cachedData(WebTag::GoodsList)["g1_list"];
    EXPECT_EQ(std::tuple(goods[0]["id"].asInt(), goods[1]["price"].asInt(), goods[1]["icon"].asString()),
              std::tuple(5, 30, "kept"));
    EXPECT_EQ(receiveCommand(*tablePeer), json(R"({"cmd": 1020, "uid": 7, "vid": 101})"));

    handle(R"({"cmd": 4013, "money": 900, "rob_money": 100})");
    EXPECT_EQ(receiveCommand(*tablePeer)["cmd"], 1020);
    // The table hears of the payment first and of the robbed 100 after it, in this order.
    EXPECT_EQ(receiveCommand(*tablePeer), json(R"({"cmd": 1031, "uid": 7, "type": 3, "value": 100})"));
}

TEST_F(HallConnectionTest, FriendChatGoesToTheOpenScreenOrElseToTheStore) {
    const char* fromBo =
        R"({"cmd": 4015, "uid": 8, "buddy_uid": 7, "name": "Bo", "str": "hi", "faceid": -1, "ts": 50})";
    Node* screen = scene().add<Node>({});
    int heard = 0;
    // The callback is tied to the screen node: while the node lives it gets the message, and the
    // store gets none.
    model().setSendMsgSelector({screen, [&](const T_ChatRecord&, const T_Friend&) { ++heard; }});
    handle(fromBo);
    EXPECT_THAT(chat_store::conversation(8), IsEmpty());

    screen->remove();
    handle(fromBo);
    // The player's own message comes back from the server and is filed under the partner, 8, not
    // under the sender.
    handle(R"({"cmd": 4015, "uid": 7, "buddy_uid": 8, "name": "Ann", "str": "0", "faceid": 3, "ts": 51})");
    EXPECT_EQ(heard, 1);
    // The newest comes first. The second field is 1 for the player's own message and 0 for the
    // partner's.
    EXPECT_THAT(chat_store::conversation(8),
                ElementsAre(T_ChatRecord{8, 1, 3, "Ann", "0", 51}, T_ChatRecord{8, 0, -1, "Bo", "hi", 50}));
    EXPECT_THAT(chat_store::recentPartners(), ElementsAre(T_Friend{.uid = 8, .online = 1, .name = "Bo", .time = 50}));
    EXPECT_TRUE(model().unreadChat[8]);
    // Three messages were handled, yet only one sound is expected.
    EXPECT_THAT(takeSounds(), ElementsAre("Sound/getmsg.mp3"));
}

TEST_F(HallConnectionTest, AGiftIsCountedForItsReceiverOnly) {
    model().myGifts = model().giftCatalogue = {{.id = 1}, {.id = 2}};
    handle(R"({"cmd": 4016, "gift_id": 2, "to_uid": 7})");
    handle(R"({"cmd": 4016, "gift_id": 2, "to_uid": 8})");
    // Gift 3 is not in the catalogue, so it counts nowhere and gives the single toast; the gift to
    // user 8 passes without one.
    handle(R"({"cmd": 4016, "gift_id": 3, "to_uid": 7})");
    EXPECT_EQ(std::pair(model().myGifts[0].count, model().myGifts[1].count), std::pair(0, 1));
    EXPECT_THAT(host.toasts, ElementsAre("未找到对应的礼物"));
}

TEST_F(HallConnectionTest, NoMessageOfTheWrongShapeDoesHarm) {
    model().payGoodsId = 0;
    // The cached answers are misshapen as well, since handling a message may read them.
    answer(WebTag::GoodsList, R"({"data": {"g1_list": [7], "g3_list": ["x"]}})");
    answer(WebTag::AutoRegister, R"({"data": "none"})");
    answer(WebTag::XolConfig, R"({"data": {"achievement": [], "achconf": 3}})");
    for (const char* junk : {"[]", "{}", R"("text")", "1e99", "2"}) {
        // Runs through 4000 to 4018 and then jumps to 5000, which makes 20 commands for each kind
        // of junk.
        for (int cmd = 4000; cmd <= 5000; cmd = cmd == 4018 ? 5000 : cmd + 1) {
            handle(fmt::format(R"({{"cmd": {0}, "pos": {1}, "tree": {1}, "name": {1}, "money": {1}, "uid": {1},
                "addrmb": {1}, "addValue": {1}, "gift_id": {1}}})",
                               cmd, junk));
        }
    }
    // The last junk is the number 2, a valid amount, so the model must still accept it after all
    // the rest.
    EXPECT_EQ(model().money, 2);
}

}  // namespace
}  // namespace game
