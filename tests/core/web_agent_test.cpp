/*
 * Runs the web agent against an HTTP server on the loopback address and checks both ends: the
 * requests that arrive and the state that the slots take. A test sets the reply, starts a call,
 * and then exchange() lets the transfers finish and hands over what the server saw. The server
 * answers on its own thread, so the reply and the recorded requests are shared under a mutex.
 * Uploads, avatars and voices also leave files, toasts or sounds, which are read afterwards.
 */
#include <httplib.h>

#include "core/table_kinds.h"
#include "support/core_test.h"
#include "support/loopback_listener.h"

namespace game {
namespace {

using enum HttpSlotStatus;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

/// The agent against a real HTTP server that says what the test tells it to.
class WebAgentTest : public CoreTest {
protected:
    WebAgentTest() {
        // Runs on a thread of the server, so it takes the lock before it touches the reply or the
        // record.
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex_);
            requests_.push_back(request);
            // A path that ends in "absent" fails whatever reply() has set, so one test can mix
            // good and failing downloads.
            response.status = request.path.ends_with("absent") ? 404 : status_;
            response.set_content(body_, "text/plain");
        };
        // One request for each connection, so no idle connection lingers when the server has to
        // stop.
        server_.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
        origin = fmt::format("http://127.0.0.1:{}", server_.bind_to_any_port("127.0.0.1"));
        // The port is bound before this thread starts, so the origin is known by now. The wait
        // below keeps a test from going on before the server runs.
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        EXPECT_TRUE(eventually([this] { return server_.is_running(); }));

        web().setUrl(origin + "/api.php?");
        web().setImageUrl(origin + "/pictures");
        web().setBaiDuASRUrl(origin + "/voice/api.php?");
        web().setUidAndSkey(7, "a b");
    }
    // Ends listen_after_bind(). Without it the join in the destructor of thread_ would never
    // return.
    ~WebAgentTest() override { server_.stop(); }

    void reply(int status, std::string body) {
        const std::lock_guard lock(mutex_);
        status_ = status;
        body_ = std::move(body);
    }

    /// Lets the transfers end, and hands over the requests since the last call.
    std::vector<httplib::Request> exchange() {
        step(2);
        const std::lock_guard lock(mutex_);
        return std::exchange(requests_, {});
    }

    // at(0) throws if no request arrived, which fails the test at the call that sent nothing.
    Json::Value sentParam() { return json(exchange().at(0).get_param_value("param")); }

    std::string origin;

private:
    httplib::Server server_;
    std::mutex mutex_;
    std::vector<httplib::Request> requests_;
    int status_ = 200;
    std::string body_ = R"({"ret": 0})";
    // Declared last and so destroyed first: the thread is joined while the server, the mutex and
    // the record still exist.
    std::jthread thread_;
};

TEST_F(WebAgentTest, ActionsGoOutSigned) {
    web().doRedPacketGive(7, 5);
    // The first argument became uid and the second gid. The space in the session key travels as
    // %20, and the JSON is escaped as a whole.
    EXPECT_EQ(exchange().at(0).target,
              "/api.php?action=RedPacketGive&ver=3.1.0&uid=7&skey=a%20b&sign=ee7647c5c358a73c4820d28962b93f39"
              "&param=%7B%22gid%22%3A5%2C%22uid%22%3A7%7D");

    web().doGetPayOrder(6, 1, 4, "77");
    // Unlike the action above, this one carries no ver between action and uid.
    EXPECT_THAT(exchange().at(0).target, StartsWith("/api.php?action=PayOrder&uid=7&"));

    // Refused before anything is sent: the call returns false, and the player sees a toast.
    EXPECT_FALSE(web().doDelFirend(kServiceUid));
    EXPECT_THAT(exchange(), IsEmpty());
    EXPECT_EQ(host.lastToast(), "客服苒苒，无法删除!");
}

TEST_F(WebAgentTest, EventActionsAnswerInTheSlotOfTheirTag) {
    struct Case {
        WebTag (CCHttpAgent::*send)();
        int tag;
        const char* action;
    };
    for (const Case& c : {Case{&CCHttpAgent::doLoginVipReward, 1079, "LoginVipReward"},
                          {&CCHttpAgent::doPayLotteryReward, 1080, "PayLotteryReward"},
                          {&CCHttpAgent::doPayLotteryTime, 1081, "PayLotteryTimes"}}) {
        // The reply repeats the name of the action, so an answer that landed in the wrong slot
        // would show. Doubled braces are how fmt writes a single one.
        reply(200, fmt::format(R"({{"ret": 0, "desc": "{}"}})", c.action));
        const WebTag tag = (web().*c.send)();
        EXPECT_EQ(static_cast<int>(tag), c.tag);
        EXPECT_EQ(exchange().at(0).get_param_value("action"), c.action);
        EXPECT_EQ(web().slot(tag).status, Done) << c.action;
        EXPECT_EQ(web().slot(tag).answer["desc"].asString(), c.action);
    }
}

TEST_F(WebAgentTest, SigningInCarriesTheDeviceAndASignatureOfItsOwn) {
    web().doLogin("ann", "p&=w");
    // The password holds & and =, which would split the query if they were not escaped. It has to
    // come back whole.
    EXPECT_EQ(sentParam(), json(R"({"user": "ann", "password": "p&=w", "phonemac": "02:00:00:00:00:01",
        "phoneimei": "860000000000001", "channel_name": "test", "channel_id": 12, "mm_channel_id": "3003", "type": 0,
        "sign": "c2c1cf321440432381dfaed4d5efaee9"})"));
    web().doRegister("ann", "pw", "9", "Ann");
    EXPECT_EQ(sentParam()["sign"], "b62acb95b15456ee7b642618635c1cef");
    web().doAutoRegister();
    EXPECT_EQ(sentParam()["sign"], "cba50c8670d3f07ad25e7cd6f1b0fa66");
}

TEST_F(WebAgentTest, AWaitEndsOnceAndSeesOnlyItsOwnAnswer) {
    const struct {
        int http;
        const char* body;
        HttpSlotStatus status;
        int ret;
        int gold;
    } cases[] = {{200, R"({"ret": 0, "data": {"gold": 5}})", Done, 0, 5},
                 {500, R"({"ret": 0, "data": {"gold": 6}})", Failed, -1, 0},
                 {200, R"({"ret": "301", "data": []})", Done, 301, 0},
                 {200, "<html>", Unusable, -1, 0},
                 {200, "404 not found", Unusable, -1, 0}};
    for (const auto& each : cases) {
        reply(each.http, each.body);
        std::vector<std::tuple<HttpSlotStatus, int, int>> seen;
        awaitAnswer(scene(), web().doRankList(), [&](const WebAnswer& answer) {
            seen.emplace_back(answer.status(), answer.ret(), answer.data()["gold"].asInt());
        });
        EXPECT_TRUE(isAwaiting(scene(), WebTag::RankList));
        step(4);
        // A single element also proves that the callback ran just once, although the steps go on
        // after the answer.
        EXPECT_THAT(seen, ElementsAre(std::tuple(each.status, each.ret, each.gold))) << each.body;
    }
}

TEST_F(WebAgentTest, TheSpinnerLastsAsLongAsTheWaitOrItsOwner) {
    for (const bool ownerLeaves : {false, true}) {
        // No request is sent here. The slot is made to look busy by hand, and answer() ends the
        // wait later.
        web().slot(WebTag::RankList).status = Pending;
        Node* screen = scene().add<Node>({});
        bool called = false;
        awaitAnswer(
            *screen, WebTag::RankList, [&](const WebAnswer&) { called = true; }, Spinner::Show);
        step(2);
        EXPECT_TRUE(findPicture("Common/Loading/loading3.png"));

        // The wait belongs to the screen: once that is removed, the answer still arrives, but the
        // callback must not run.
        if (ownerLeaves) screen->remove();
        answer(WebTag::RankList, "{}");
        step(2);
        EXPECT_FALSE(findPicture("Common/Loading/loading3.png"));
        EXPECT_EQ(called, !ownerLeaves);
    }
}

TEST_F(WebAgentTest, AnAvatarIsDownloadedOnce) {
    reply(200, "picture");
    // With no downloaded picture for uid 5, the stock picture is given.
    EXPECT_EQ(CCHttpAgent::getImagePath(5, "own.png", kMale), "Common/gg.png");
    web().doGetImageByUri(3, 5, "/absent");
    exchange();
    EXPECT_EQ(web().imageSlot(3).status, Failed);

    // The failed attempt does not stand in the way of another for the same player and slot.
    web().doGetImageByUri(3, 5, "/5.png");
    EXPECT_EQ(exchange().at(0).target, "/pictures/images/5.png");
    EXPECT_EQ(files::read(CCHttpAgent::getImagePath(5, "own.png", kMale)), "picture");
    // The name gg.png asks for a stock picture, and the last argument decides which, even though a
    // file for uid 5 now exists.
    EXPECT_EQ(CCHttpAgent::getImagePath(5, "gg.png", kFemale), "Common/mm.png");

    web().doGetImageByUri(4, 5, "/5.png");
    // Slot 20 sends nothing, although no picture of player 6 was ever fetched. Slot 4 is done at
    // once from the file on disk.
    web().doGetImageByUri(20, 6, "/6.png");
    EXPECT_EQ(web().imageSlot(4).status, Done);
    EXPECT_THAT(exchange(), IsEmpty());
}

TEST_F(WebAgentTest, TwoDownloadsInOneSlotKeepTheirOwnFiles) {
    reply(200, "picture");
    // The folder has .png in its own name, so only the ending of the last part may turn into .bin.
    const files::Path folder = scratch() / "my.png.files";
    web().doGetImageByURLWithOutUid("/first", folder / "first.png", 0);
    web().doGetImageByURLWithOutUid("/absent", folder / "second.png", 0);
    exchange();
    // The slot shows the later download, which failed, but the first one still reached its own
    // file.
    EXPECT_EQ(files::read((folder / "first.bin").string()), "picture");
    EXPECT_EQ(web().imageSlot(0).status, Failed);
    EXPECT_FALSE(files::locate(web().imageSlot(0).localPath));
}

TEST_F(WebAgentTest, UploadsEndAsTheServerSaysOrAtOnceWithoutAFile) {
    const std::string file = scratch() / "photo";
    // There is no file yet, so the upload ends here without a request.
    EXPECT_FALSE(web().doPostImage(file));
    EXPECT_EQ(web().imageUploadStatus, Unusable);

    // The length is given because the text begins with a zero byte, at which a plain C string
    // would end.
    const std::string bytes("\0\xff raw", 6);
    ASSERT_TRUE(files::writeAtomically(file, bytes));
    for (const auto& [body, status] : {std::pair{R"({"ret": 0})", Done}, {R"({"ret": 1})", Unusable}, {"", Unusable}}) {
        reply(200, body);
        web().doPostPhotoImage(file, 2);
        EXPECT_EQ(web().imageUploadStatus, Pending);
        const httplib::Request request = exchange().at(0);
        EXPECT_EQ(request.target, "/pictures/api.php?action=PlayerImage&uid=7&skey=a%20b&image_pos=2&param=null");
        EXPECT_EQ(request.body, bytes);
        EXPECT_EQ(web().imageUploadStatus, status);
    }
}

TEST_F(WebAgentTest, ARecordingIsUploadedAndThenSentToTheTable) {
    const LoopbackListener table;
    // Sets the current room as well as choosing its client, since the recording goes to the table
    // the player sits at.
    const auto peer = table.connect(tableClient(model().curRoomID = RoomType::Dice));
    host.recognisedText = "有外挂";
    reply(200, R"({"ret": 302})");
    stopVoiceRecognition();
    exchange();
    EXPECT_EQ(host.lastToast(), "格式转换失败");

    reply(200, R"({"ret": 0, "data": {"vo_url": "http://v/1"}})");
    stopVoiceRecognition();
    EXPECT_EQ(exchange().at(0).body, host.recording);
    // This is the first command the table receives, so the failed conversion above sent nothing.
    // The recognised text passes the word filter on its way.
    EXPECT_EQ(receiveCommand(*peer),
              json(R"({"cmd": 1003, "seatid": 0, "faceid": 0, "text": "有*", "voice": "http://v/1"})"));

    // Another recording right after one has reached the table brings up only the tip.
    stopVoiceRecognition();
    exchange();
    EXPECT_EQ(host.lastToast(), XOLModel::getStr("roomuserinfo_tip"));
}

TEST_F(WebAgentTest, NoVoiceAddressCanBlockTheQueueOrLeadElsewhere) {
    const auto arrive = [](const std::string& url) {
        model().pendingVoices.push_back(url);
        web().doGetBaiduASRUrlFormList();
    };
    const LoopbackListener stranger;
    // The host is the same, but the port is not, so the address is turned down and does not stay
    // in the queue.
    arrive(fmt::format("http://127.0.0.1:{}/voice", stranger.port()));
    EXPECT_EQ(web().voiceSlot(0).status, Unusable);
    arrive(origin + "/absent");
    advance(1);
    EXPECT_THAT(model().pendingVoices, ElementsAre(EndsWith("absent")));

    // The failed address still waits in front, yet both of these play in order and the queue ends
    // empty. The dots in the path are resolved by getHttpVoicePath to a local file like any other
    // address.
    arrive(origin + "/../../first");
    arrive(origin + "/second");
    advance(1);
    EXPECT_THAT(takeSounds(), ElementsAre(CCHttpAgent::getHttpVoicePath(origin + "/../../first"),
                                          CCHttpAgent::getHttpVoicePath(origin + "/second")));
    EXPECT_THAT(model().pendingVoices, IsEmpty());
}

}  // namespace
}  // namespace game
