#include <arpa/inet.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "support/test_peer.h"
#include "web/signature.h"

namespace server {
namespace {

struct ServerAccounts : testing::Test {
    support::TestServer server;
    support::TestPeer guest{server};
};

TEST_F(ServerAccounts, AGuestWhoRegistersKeepsTheAccountAndLosesTheOldPassword) {
    const Json::Value before = guest.account();
    ASSERT_EQ(guest.registerAs("alice", "secret1")["ret"], 0);

    support::TestPeer other(server);
    EXPECT_EQ(other.registerAs("ALICE", "secret2")["ret"], 313);
    EXPECT_NE(other.registerAs("bob' --", "secret2")["ret"], 0);
    EXPECT_EQ(other.login("alice", "secret2")["ret"], 105);
    EXPECT_EQ(other.login(textOf(before, "user"), textOf(before, "password"))["ret"], 105);

    const Json::Value after = other.login("alice", "secret1")["data"];
    EXPECT_EQ(after["uid"], before["uid"]);
    EXPECT_EQ(after["money"], before["money"]);
    EXPECT_EQ(after["auto_register"], 0);
    EXPECT_THAT(server.world().accounts.get(other.uid()).passwordHash, testing::StartsWith("$argon2"));
    EXPECT_EQ(guest.call("HeartBeat")["ret"], kSignedInElsewhere);
}

// Guesses at one account are turned down for a while after five wrong ones in a row, and for longer after each wrong
// one that follows; the right password then fails too. Nobody else's sign-in is touched, and a restart forgets nothing.
TEST_F(ServerAccounts, GuessingAtAnAccountIsRefusedForAWhileThatGrows) {
    ASSERT_EQ(guest.registerAs("alice", "secret1")["ret"], 0);
    support::TestPeer other(server);
    ASSERT_EQ(other.registerAs("bobby", "secret2")["ret"], 0);
    const auto guess = [&](const char* password) { return other.login("alice", password); };
    const auto expectRefusedFor = [&](const Json::Value& answer, const char* wait) {
        EXPECT_EQ(answer["ret"], 105);
        EXPECT_EQ(answer["desc"], std::string("密码错误次数过多，") + wait);
    };

    for (int wrong = 1; wrong <= 4; ++wrong) EXPECT_EQ(guess("guess00")["desc"], "帐号或密码错误");
    EXPECT_EQ(guess("guess00")["desc"], "帐号或密码错误，请30秒后再试");
    expectRefusedFor(guess("secret1"), "请30秒后再试");
    EXPECT_EQ(other.login("bobby", "secret2")["ret"], 0) << "another account is not held up";
    EXPECT_EQ(other.login("nobody", "secret1")["desc"], "帐号或密码错误");

    server->advance(20);
    server.restart();
    expectRefusedFor(guess("secret1"), "请10秒后再试");
    server->advance(10);
    EXPECT_EQ(guess("guess00")["desc"], "帐号或密码错误，请1分钟后再试");
    server->advance(60);
    EXPECT_EQ(guess("guess00")["desc"], "帐号或密码错误，请2分钟后再试");
    for (int waits = 0; waits < 6; ++waits) {
        server->advance(15 * 60);
        guess("guess00");
    }
    expectRefusedFor(guess("secret1"), "请15分钟后再试");

    // Once the wait is over, the right password signs in and starts the count again.
    server->advance(15 * 60);
    EXPECT_EQ(guess("secret1")["ret"], 0);
    EXPECT_EQ(guess("guess00")["desc"], "帐号或密码错误");
}

// Guesses from another device count and wait as ever, but the device that signed in last has a run of its own: its
// right password gets through at once, and only its own wrong ones make it wait.
TEST_F(ServerAccounts, StrangersGuessesMakeOnlyStrangersWait) {
    const std::string user = textOf(guest.account(), "user");
    const std::string password = textOf(guest.account(), "password");
    support::TestPeer stranger(server);
    for (int wrong = 1; wrong <= 8; ++wrong) {
        // Each guess after the fifth comes as soon as the wait allows, and so counts.
        if (wrong > 5) server->advance(30 << (wrong - 6));
        EXPECT_EQ(stranger.login(user, "guess00")["ret"], 105);
    }
    server.restart();
    EXPECT_EQ(guest.login(user, password)["ret"], 0);
    EXPECT_EQ(stranger.login(user, password)["desc"], "密码错误次数过多，请4分钟后再试");

    for (int wrong = 1; wrong <= 5; ++wrong) guest.login(user, "guess00");
    EXPECT_EQ(guest.login(user, password)["desc"], "密码错误次数过多，请30秒后再试");
    server->advance(30);
    EXPECT_EQ(guest.login(user, password)["ret"], 0);
    EXPECT_EQ(stranger.login(user, password)["desc"], "密码错误次数过多，请4分钟后再试");
}

/// A wrong password at the name, refused: the answer's words, and its time in milliseconds.
std::string timedWrongGuess(support::TestPeer& peer, const std::string& name, double& milliseconds) {
    const auto start = std::chrono::steady_clock::now();
    const Json::Value answer = peer.login(name, "guess00");
    milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(answer["ret"], 105);
    return textOf(answer, "desc");
}

double median(std::vector<double> values) {
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
}

TEST(ServerSignInTime, AnUnknownNameIsAnsweredInTheTimeAndWordsOfAWrongPassword) {
    support::TestServer server(HashCost::Full);
    support::TestPeer guest(server);
    const std::string user = textOf(guest.account(), "user");
    const std::string password = textOf(guest.account(), "password");
    const auto timed = [&](const std::string& name, double& milliseconds) {
        return timedWrongGuess(guest, name, milliseconds);
    };

    // In pairs, each led by the other every second time, so that the machine's drift weighs on both alike.
    constexpr int kPairs = 12;
    std::vector<double> wrong, difference;
    for (int pair = 0; pair < kPairs; ++pair) {
        // A new one for each run of four, as the account's run starts again below.
        const std::string unknown = fmt::format("nobody{}", pair / 4);
        double unknownTime = 0;
        double wrongTime = 0;
        if (pair % 2 == 0) {
            EXPECT_EQ(timed(unknown, unknownTime), timed(user, wrongTime));
        } else {
            EXPECT_EQ(timed(user, wrongTime), timed(unknown, unknownTime));
        }
        wrong.push_back(wrongTime);
        difference.push_back(unknownTime - wrongTime);
        // Before the fifth wrong one, whose answer names a wait.
        if (pair % 4 == 3) {
            ASSERT_EQ(guest.login(user, password)["ret"], 0);
        }
    }
    RecordProperty("wrong_password_ms", fmt::format("{:.1f}", median(wrong)));
    RecordProperty("unknown_name_later_by_ms", fmt::format("{:.1f}", median(difference)));
    EXPECT_GT(median(wrong), 10) << "a full hash takes tens of milliseconds";
    // A few milliseconds, or on a busy machine a quarter of the hash: without the stand-in it is all of it.
    EXPECT_NEAR(median(difference), 0, std::max(6.0, 0.25 * median(wrong)));
}

// Guesses at a name that no account has are counted and answered as a stranger's guesses at an account: the same
// words and waits from each guess on, in the same time, so that a run of them tells nobody which names exist.
TEST(ServerSignInTime, GuessesAtAnUnknownNameAreCountedAndAnsweredAsThoseAtAnAccount) {
    support::TestServer server(HashCost::Full);
    support::TestPeer owner(server);
    support::TestPeer stranger(server);
    const std::string user = textOf(owner.account(), "user");
    const std::string password = textOf(owner.account(), "password");
    const auto timed = [&](const std::string& name, double& milliseconds) {
        return timedWrongGuess(stranger, name, milliseconds);
    };

    struct Guess {
        double secondsBefore;
        const char* words;
        bool restartBefore = false;
    };
    constexpr const char* kWrong = "帐号或密码错误";
    constexpr const char* kWaitHalfAMinute = "密码错误次数过多，请30秒后再试";
    constexpr const char* kWaitAMinute = "密码错误次数过多，请1分钟后再试";
    const Guess kRun[] = {
        {0, kWrong},
        {0, kWrong},
        {0, kWrong},
        {0, kWrong},
        {0, "帐号或密码错误，请30秒后再试"},
        {0, kWaitHalfAMinute},
        {0, kWaitHalfAMinute},
        {0, kWaitHalfAMinute},
        {10, "密码错误次数过多，请20秒后再试", true},
        {20, "帐号或密码错误，请1分钟后再试"},
        {0, kWaitAMinute},
        {0, kWaitAMinute},
        {0, kWaitAMinute},
        {0, kWaitAMinute},
    };
    // Whether the guess's hash is worked out, or it is turned down at once for the wait.
    const auto isHashed = [](const Guess& guess) { return std::string_view(guess.words).starts_with(kWrong); };

    std::vector<double> hashed, hashedGap, waitingGap;
    for (std::size_t index = 0; index < std::size(kRun); ++index) {
        const Guess& guess = kRun[index];
        SCOPED_TRACE(fmt::format("guess {}", index + 1));
        server->advance(guess.secondsBefore);
        if (guess.restartBefore) server.restart();
        double accountTime = 0;
        double unknownTime = 0;
        // Each leads every second time, so that the machine's drift weighs on both alike.
        if (index % 2 == 0) {
            EXPECT_EQ(timed(user, accountTime), guess.words);
            EXPECT_EQ(timed("nobody1", unknownTime), guess.words);
        } else {
            EXPECT_EQ(timed("nobody1", unknownTime), guess.words);
            EXPECT_EQ(timed(user, accountTime), guess.words);
        }
        if (isHashed(guess)) hashed.push_back(accountTime);
        (isHashed(guess) ? hashedGap : waitingGap).push_back(unknownTime - accountTime);
    }
    EXPECT_EQ(owner.login(user, password)["ret"], 0) << "the owner's own device is not held up";

    RecordProperty("hashed_unknown_name_later_by_ms", fmt::format("{:.1f}", median(hashedGap)));
    RecordProperty("waiting_unknown_name_later_by_ms", fmt::format("{:.1f}", median(waitingGap)));
    ASSERT_GT(median(hashed), 10) << "a full hash takes tens of milliseconds";
    // A few milliseconds, or on a busy machine a quarter of the hash; a guess that waits and one that is hashed are a
    // whole hash apart.
    const double bound = std::max(6.0, 0.25 * median(hashed));
    EXPECT_NEAR(median(hashedGap), 0, bound);
    EXPECT_NEAR(median(waitingGap), 0, bound);
}

TEST_F(ServerAccounts, RefusesForgedRequests) {
    HttpRequest request{"/api.php", {{"action", "Update"}, {"param", "null"}}};
    request.query["sign"] = requestSignature(request, "another key");
    EXPECT_NE(intOf(*parseJson(guest.fetch(request).body), "ret"), 0);

    const Json::Value unsignedLogin =
        object({{"user", guest.account()["user"]}, {"password", guest.account()["password"]}});
    EXPECT_NE(guest.call("Login", unsignedLogin)["ret"], 0);
    EXPECT_NE(guest.call("GamePort", arrayOf(std::vector{1}))["ret"], 0);
    EXPECT_EQ(guest.fetch({"/../practice.db"}).status, HttpReply::kNotFound);
}

// A copy of a device's registration signs its guest in again, with what the guest owns and without the password.
TEST_F(ServerAccounts, ADeviceHasOneGuestAccountHoweverOftenItAsks) {
    const std::size_t accounts = server.world().accounts.all().size();
    server.world().wallet.set(guest.uid(), Asset::Gold, 5);
    const Json::Value copy = guest.autoRegister()["data"];
    EXPECT_EQ(copy["uid"], guest.account()["uid"]);
    EXPECT_EQ(copy["money"], 5);
    EXPECT_FALSE(copy.isMember("password"));
    EXPECT_EQ(server.world().accounts.all().size(), accounts);
    EXPECT_EQ(guest.call("HeartBeat")["ret"], 0);

    // A device that says nothing of itself is nobody's, and a registered guest is no longer the device's.
    EXPECT_NE(support::TestPeer(server, "").uid(), support::TestPeer(server, "").uid());
    const int registered = guest.uid();
    ASSERT_EQ(guest.registerAs("alice", "secret1")["ret"], 0);
    EXPECT_NE(intOf(guest.autoRegister()["data"], "uid"), registered);
}

// Banned by the operator for as long as the server runs so; a wrong password still says only that it is wrong.
TEST_F(ServerAccounts, ABannedAccountIsToldSoAfterItsRightPasswordOrFromItsDevice) {
    const std::string guestName = textOf(guest.account(), "user");
    support::TestPeer other(server);
    ASSERT_EQ(other.registerAs("alice", "secret1")["ret"], 0);
    server.banAccounts({"ALICE", guestName});

    const Json::Value banned = other.login("alice", "secret1");
    EXPECT_EQ(banned["ret"], 110);
    EXPECT_THAT(textOf(banned, "desc"), testing::HasSubstr("封停"));
    EXPECT_EQ(other.login("alice", "secret2")["ret"], 105);
    EXPECT_EQ(guest.autoRegister()["ret"], 110);
    EXPECT_EQ(support::TestPeer(server).login(textOf(guest.account(), "user"), "guess00")["ret"], 105);

    server.banAccounts({});
    EXPECT_EQ(other.login("alice", "secret1")["ret"], 0);
    EXPECT_EQ(guest.autoRegister()["ret"], 0);
}

TEST_F(ServerAccounts, TheUpdateCheckAnnouncesANewerVersionOnlyWhenStartedTo) {
    const int current = intOf(guest.call("Update")["data"], "verCode");
    for (const auto& [offer, forced] : {std::pair(UpdateOffer::Optional, 0), std::pair(UpdateOffer::Forced, 1)}) {
        server.offerUpdate(offer);
        const Json::Value update = guest.call("Update")["data"];
        EXPECT_EQ(intOf(update, "verCode"), current + 1);
        EXPECT_EQ(intOf(update, "isForce"), forced);
        const std::string page = textOf(update, "url").substr(server.world().web.origin().size());
        EXPECT_THAT(guest.fetch({page}).body, testing::HasSubstr("没有可以下载的安装包"));
    }
    EXPECT_EQ(guest.fetch({"/download/other.html"}).status, HttpReply::kNotFound);
}

TEST_F(ServerAccounts, ARefusalUndoesWhatTheActionHadChanged) {
    World& world = server.world();
    world.web.on("Buy", [&](WebRequest& request) {
        world.wallet.credit(request.uid, Asset::Gold, 500);
        world.wallet.pay(request.uid, Asset::Diamonds, intOf(request.param, "price"));
        return Json::Value();
    });
    const int gold = guest.gold();
    for (const int price : {1'000'000, -1})
        EXPECT_EQ(guest.call("Buy", object({{"price", price}}))["desc"], "钻石不足");
    EXPECT_EQ(guest.gold(), gold);

    world.wallet.credit(guest.uid(), Asset::Gold, INT64_MAX);
    EXPECT_EQ(guest.gold(), Wallet::kMostBalance);
}

TEST_F(ServerAccounts, ARestartKeepsTheAddressAndBalancesAndReturnsOpenStakes) {
    const int gold = guest.gold();
    const ClientSettings settings = server->clientSettings();
    Wallet& wallet = server.world().wallet;
    ASSERT_TRUE(wallet.stake(guest.uid(), 1, 1000));
    wallet.settle(guest.uid(), 1, 300);
    ASSERT_TRUE(wallet.stake(guest.uid(), 11, 5000));

    server.restart();
    EXPECT_EQ(server->clientSettings().apiUrl, settings.apiUrl);
    EXPECT_EQ(server->clientSettings().signKey, settings.signKey);
    const Json::Value answer = guest.login(textOf(guest.account(), "user"), textOf(guest.account(), "password"));
    EXPECT_EQ(answer["data"]["money"], gold - 700);
    EXPECT_THROW(PracticeServer second(server.world().options), std::runtime_error);
}

TEST_F(ServerAccounts, GrantsEachLevelGiftAndChestOnce) {
    server.world().wallet.set(guest.uid(), Asset::Experience, 61);
    EXPECT_EQ(guest.call("GetExpReward")["data"]["reward"], 480);
    EXPECT_EQ(guest.call("GetExpReward")["data"]["reward"], 1080);
    EXPECT_NE(guest.call("GetExpReward")["ret"], 0);

    EXPECT_NE(guest.call("GetChestReward")["ret"], 0);
    server->advance(intOf(guest.account(), "chest_remain"));
    const int gold = guest.gold();
    const Json::Value chest = guest.call("GetChestReward")["data"];
    EXPECT_GT(guest.gold(), gold);
    EXPECT_EQ(intOf(chest, "add_money"), guest.gold() - gold);
    EXPECT_NE(guest.call("GetChestReward")["ret"], 0);
}

/// Fifty players who start at once all reach the web API at once: none waits for a second try at connecting.
TEST_F(ServerAccounts, ACrowdThatConnectsAtOnceIsAllLetIn) {
    constexpr int kCrowd = 50;
    const std::string& origin = server.world().web.origin();
    const sockaddr_in address{AF_INET,
                              htons(static_cast<std::uint16_t>(std::stoi(origin.substr(origin.rfind(':') + 1)))),
                              {htonl(INADDR_LOOPBACK)}};
    std::vector<pollfd> crowd;
    for (int i = 0; i < kCrowd; ++i) {
        const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ASSERT_TRUE(connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ||
                    errno == EINPROGRESS);
        crowd.push_back({descriptor, POLLOUT, 0});
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    int connected = 0;
    while (connected < kCrowd && std::chrono::steady_clock::now() < deadline) {
        poll(crowd.data(), crowd.size(), 10);
        connected = 0;
        for (pollfd& one : crowd) {
            int fault = 0;
            socklen_t size = sizeof fault;
            getsockopt(one.fd, SOL_SOCKET, SO_ERROR, &fault, &size);
            connected += (one.revents & POLLOUT) != 0 && fault == 0;
        }
    }
    EXPECT_EQ(connected, kCrowd);
    for (const pollfd& one : crowd) close(one.fd);
    server->settle();
}

}  // namespace
}  // namespace server
