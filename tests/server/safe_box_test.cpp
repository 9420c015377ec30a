/*
 * Exercises the safe box and the password checks through a player's own calls, and reads balances
 * to see what really moved. The fixture gives the player gold and a first box password, which
 * leaves the box open for that session; the lockout test therefore signs in again before guessing.
 * The last test starts its own server and measures how long a password request holds the loop.
 */
#include <gmock/gmock.h>

#include "support/test_peer.h"

namespace server {
namespace {

using testing::HasSubstr;

struct ServerSafeBox : testing::Test {
    // The first password is set without an oldpwd. ASSERT_EQ may stand here because SetUp returns
    // void; in a constructor it would not compile.
    void SetUp() override {
        server.world().wallet.set(player.uid(), Asset::Gold, 100'000'000);
        ASSERT_EQ(player.call("BoxPwdSave", object({{"newpwd", "secret1"}}))["ret"], 0);
    }

    std::int64_t inBox() { return server.world().wallet.balance(player.uid(), Asset::BoxGold); }

    support::TestServer server;
    support::TestPeer player{server};
};

TEST_F(ServerSafeBox, AmountsWithAFractionOrTrailingTextAreRefused) {
    support::TestPeer other(server);
    // A lenient parser could read " 3" and "1e3" as numbers, and 1e300 is whole but fits no 64-bit
    // integer; all three must be refused as well.
    for (const Json::Value& amount : {Json::Value("1.5"), Json::Value(1.5), Json::Value("2x"), Json::Value("1e3"),
                                      Json::Value(" 3"), Json::Value(1e300)}) {
        SCOPED_TRACE(amount.toStyledString());
        EXPECT_NE(player.call("BoxSaveMoney", object({{"save_money", amount}}))["ret"], 0);
        EXPECT_NE(player.call("BoxDrawMoney", object({{"draw_money", amount}}))["ret"], 0);
        EXPECT_NE(player.call("Transfer", object({{"give_money", amount}, {"tuid", other.uid()}}))["ret"], 0);
    }
    EXPECT_EQ(inBox(), 0);
    EXPECT_EQ(player.gold(), 100'000'000);

    // A double passes when it is whole: 3.0 counts like 3, so the box ends at 3 + 3 + 3 = 9.
    for (const Json::Value& amount : {Json::Value("3"), Json::Value(3), Json::Value(3.0)}) {
        EXPECT_EQ(player.call("BoxSaveMoney", object({{"save_money", amount}}))["ret"], 0);
    }
    EXPECT_EQ(inBox(), 9);
    EXPECT_EQ(player.call("Transfer", object({{"give_money", "2"}, {"tuid", other.uid()}}))["ret"], 0);
    // The other player starts with the new_player gold, so the difference is the transfer alone:
    // an amount of 2 arrives as 2 * 10,000 gold.
    EXPECT_EQ(other.gold() - server.world().data["new_player"]["gold"].asInt64(), 20'000);
}

TEST_F(ServerSafeBox, WrongPasswordsShutTheBoxForAWhile) {
    const std::string user = player.account()["user"].asString();
    const std::string password = player.account()["password"].asString();
    player.login(user, password);
    // The answer counts down the tries that remain: the first wrong guess leaves 4, the fourth
    // leaves 1.
    for (int left = 4; left >= 1; --left) {
        const Json::Value answer = player.call("BoxPwdChecked", object({{"password", "guess00"}}));
        EXPECT_NE(answer["ret"], 0);
        EXPECT_THAT(answer["desc"].asString(), HasSubstr(fmt::format("还可尝试{}次", left)));
    }
    // The fifth wrong guess shuts the box; then even the right password, or a change of it, is refused unheard.
    EXPECT_THAT(player.call("BoxPwdChecked", object({{"password", "guess00"}}))["desc"].asString(),
                HasSubstr("15分钟后再试"));
    for (const auto& [action, param] :
         {std::pair{"BoxPwdChecked", object({{"password", "secret1"}})},
          std::pair{"BoxPwdSave", object({{"oldpwd", "secret1"}, {"newpwd", "secret2"}})}}) {
        const Json::Value answer = player.call(action, param);
        EXPECT_NE(answer["ret"], 0);
        EXPECT_THAT(answer["desc"].asString(), HasSubstr("次数过多"));
    }
    EXPECT_NE(player.call("BoxSaveMoney", object({{"save_money", 1}}))["ret"], 0);

    // Another player's guesses are their own.
    support::TestPeer other(server);
    EXPECT_EQ(other.call("BoxPwdSave", object({{"newpwd", "secret1"}}))["ret"], 0);

    // A restart forgets nothing of it.
    server->advance(5 * 60);
    // Five of the 15 minutes have passed before the restart, and the answer after it must name the
    // 10 that remain.
    server.restart();
    player.login(user, password);
    EXPECT_THAT(player.call("BoxPwdChecked", object({{"password", "secret1"}}))["desc"].asString(),
                HasSubstr("请10分钟后再试"));

    server->advance(10 * 60);
    EXPECT_EQ(player.call("BoxPwdChecked", object({{"password", "secret1"}}))["ret"], 0);
    EXPECT_EQ(player.call("BoxSaveMoney", object({{"save_money", 1}}))["ret"], 0);
    // A right password starts the count again.
    player.login(user, password);
    EXPECT_THAT(player.call("BoxPwdChecked", object({{"password", "guess00"}}))["desc"].asString(),
                HasSubstr("还可尝试4次"));
}

/// Each hash takes a good part of a tenth of a second, on purpose; the loop meanwhile serves other players. Each
/// request is made three times, and the best of them counts, so that a busy machine does not decide.
TEST(ServerPasswords, AreHashedAndCheckedWhileTheLoopServesOthers) {
    support::TestServer server(HashCost::Full);
    support::TestPeer player(server);
    const std::string user = player.account()["user"].asString();
    const std::string password = player.account()["password"].asString();
    // The order matters: "set" gives the box the password that "unlock" needs, and setting the
    // same one again lets the request run three times. The three wrong guesses stay below the five
    // that shut the box.
    const std::pair<const char*, std::function<Json::Value(int)>> requests[] = {
        {"set",
         [&](int) {
             return player.call("BoxPwdSave", object({{"oldpwd", "secret1"}, {"newpwd", "secret1"}}));
         }},
        {"guess",
         [&](int) {
             return player.call("BoxPwdChecked", object({{"password", "guess00"}}));
         }},
        {"unlock",
         [&](int) {
             return player.call("BoxPwdChecked", object({{"password", "secret1"}}));
         }},
        {"login", [&](int) { return player.login(user, password); }},
        {"register", [&](int time) { return player.registerAs(fmt::format("alice{}", time), "secret2"); }},
    };
    for (const auto& [what, request] : requests) {
        double leastShare = 1;
        for (int time = 0; time < 3; ++time) {
            const auto start = std::chrono::steady_clock::now();
            const Json::Value answer = request(time);
            const double whole = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            // Only the guess may fail; a request refused early could skip the very work being
            // timed.
            EXPECT_EQ(answer["ret"] == 0, std::string_view(what) != "guess") << what;
            // A hash run on the loop would make one turn nearly as long as the whole request, a
            // share near 1; a turn of 0.01 s in a request of 0.08 s gives 0.125.
            leastShare = std::min(leastShare, player.longestTurnSeconds() / whole);
        }
        EXPECT_LT(leastShare, 0.5) << what << " held the loop";
    }
}

}  // namespace
}  // namespace server
