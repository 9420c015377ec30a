#include <gmock/gmock.h>

#include <fmt/format.h>

#include "support/full_disk.h"
#include "support/test_peer.h"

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

}  // namespace
}  // namespace server
