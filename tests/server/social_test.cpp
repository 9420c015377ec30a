/*
 * Checks what players get from the server away from the tables: uploads, gifts, chat, rewards and
 * hall announcements. Ann, bob and cat join the hall and have their packets cleared first, so that
 * a test can compare what an action sends to its doer, its target and a bystander.
 */
#include <gmock/gmock.h>

#include "social/leaderboards.h"
#include "support/test_peer.h"

namespace server {
namespace {

using support::TestPeer;

// The length keeps the zero bytes: eight bytes of PNG signature, two zeros and "pixels" make 16.
// Without it the string would stop after the signature.
const std::string kPng("\x89PNG\r\n\x1A\n\0\0pixels", 16);

class Social : public testing::Test {
protected:
    Social() {
        for (TestPeer* peer : {&ann, &bob, &cat}) {
            peer->join(Channel::kHall);
            peer->takeAll();
        }
    }

    // Empties the peer's queue, so a second call lists just the packets that came in between.
    static std::vector<int> commands(TestPeer& peer) {
        std::vector<int> numbers;
        for (const Json::Value& packet : peer.takeAll()) numbers.push_back(intOf(packet, "cmd"));
        return numbers;
    }

    support::TestServer server;
    TestPeer ann{server};
    TestPeer bob{server};
    TestPeer cat{server};
};

TEST_F(Social, UploadsAreCheckedAndServedBack) {
    EXPECT_NE(ann.upload("ModifyImage", "<script>")["ret"], 0);
    EXPECT_NE(ann.upload("ModifyImage", kPng + std::string(2 << 20, 'x'))["ret"], 0);
    EXPECT_NE(ann.upload("PlayerImage", kPng, {{"image_pos", "5"}})["ret"], 0);
    EXPECT_EQ(ann.upload("PlayerVoice", kPng)["ret"], 302);
    EXPECT_EQ(bob.fetch({.path = "/images/../practice.db"}).status, HttpReply::kNotFound);

    const std::string photo = "/images/photos/" + std::to_string(ann.uid()) + "_4.png";
    ann.upload("PlayerImage", kPng, {{"image_pos", "4"}});
    EXPECT_EQ(bob.fetch({.path = photo}).body, kPng);
    ann.upload("PlayerImageDel", "", {{"image_pos", "4"}});
    EXPECT_EQ(bob.fetch({.path = photo}).status, HttpReply::kNotFound);

    // The returned vo_url begins with the server's origin, whereas fetch takes a path, hence the
    // cut.
    const std::string voice = textOf(ann.upload("PlayerVoice", "RIFF1234WAVEfmt ")["data"], "vo_url");
    EXPECT_EQ(bob.fetch({.path = voice.substr(server.world().web.origin().size())}).body, "RIFF1234WAVEfmt ");
}

TEST_F(Social, NobodyHearsOfAGiftTwice) {
    // Two gifts make two packets for bob and one for cat, so bob is not told of the same gift both
    // privately and with the hall; ann, the giver, gets none.
    for (const int gift : {1, 11}) ann.call("ToUserGift", object({{"to_uid", bob.uid()}, {"gift_id", gift}}));
    EXPECT_THAT(commands(ann), testing::IsEmpty());
    EXPECT_THAT(commands(bob), testing::ElementsAre(4017, 4016));
    EXPECT_THAT(commands(cat), testing::ElementsAre(4016));
}

TEST_F(Social, ChatReachesBothPartiesOnlyAndCustomerServiceAnswers) {
    // The packet claims cat's uid, yet bob must see ann's: the sender is whoever holds the
    // connection.
    ann.send(1006, object({{"uid", cat.uid()}, {"buddy_uid", bob.uid()}, {"faceid", -1}, {"str", "hi"}}));
    EXPECT_EQ(bob.await(4015)["uid"], ann.uid());
    EXPECT_THAT(commands(ann), testing::ElementsAre(4015));
    EXPECT_THAT(commands(cat), testing::IsEmpty());

    ann.send(1006, object({{"buddy_uid", 10000}, {"faceid", -1}, {"str", "help"}}));
    EXPECT_EQ(ann.await(4015)["str"], "help");
    EXPECT_EQ(ann.await(4015, 3)["uid"], 10000);
}

TEST_F(Social, RewardsGoOnceAndOnlyToTheirOwner) {
    const Json::Value mail = object({{"mid", ann.call("MessageList")["data"]["msgs"][0]["mid"]}});
    // Bob tries while the reward is still unclaimed, so the refusal cannot come from its having
    // been taken already.
    EXPECT_NE(bob.call("GetMessageMoney", mail)["ret"], 0);
    EXPECT_EQ(ann.call("GetMessageMoney", mail)["ret"], 0);
    EXPECT_NE(ann.call("GetMessageMoney", mail)["ret"], 0);

    int draws = 0;
    server.world().events.on<FreeDrawsWon>([&](const FreeDrawsWon& won) { draws += won.count; });
    server.world().accounts.recordRound({ann.uid(), 9, 90'000'000});
    server.world().events.emit(Deed{ann.uid(), Deed::Kind::Purchase, 500});
    server->advance(24 * 60 * 60);
    // Asked twice before the sum is checked, so draws handed out again on the second call would
    // show.
    ann.call("RankList");
    const Json::Value claim = object({{"index", ann.call("RankList")["data"]["myreward"]["index"]}});
    EXPECT_EQ(draws, 10);
    EXPECT_NE(bob.call("GetYesWinReward", claim)["ret"], 0);
    EXPECT_EQ(ann.call("GetYesWinReward", claim)["ret"], 0);
    EXPECT_NE(ann.call("GetYesWinReward", claim)["ret"], 0);
}

TEST_F(Social, TheHallHearsOfAPersonsBigWinAndOfTheHousesNoticesInTurn) {
    World& world = server.world();
    const Json::Value& terms = world.data["system_notices"];
    const int bigWin = intOf(terms, "big_win");
    // One gold short, then a bot with the full sum: were either announced, the first 4006 to reach
    // cat would not name bob. A win of exactly the limit already counts.
    world.accounts.recordRound({ann.uid(), 11, bigWin - 1});
    world.accounts.recordRound({world.bots.all().front(), 11, bigWin});
    world.accounts.recordRound({bob.uid(), 11, bigWin});
    EXPECT_EQ(textOf(cat.await(4006), "str"), "恭喜" + world.accounts.get(bob.uid()).name + "在龙虎斗一局赢得" +
                                                  std::to_string(bigWin / 10'000) + "万金币！");
    EXPECT_THAT(commands(cat), testing::IsEmpty());

    for (const Json::Value& notice : terms["texts"]) {
        // Each wait is capped at every_seconds, so the notices must keep that pace as well as the
        // order of the list.
        EXPECT_EQ(cat.await(4006, intOf(terms, "every_seconds"))["str"], notice);
    }
}

}  // namespace
}  // namespace server
