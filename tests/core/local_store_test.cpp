/*
 * Exercises the chat database that is kept on disk for each player: conversations, recent
 * partners, table rebuilds, failed statements and damaged files. Ordinary use goes through
 * chat_store, while DBUtil reaches the same open database with bare statements. What a read
 * returns therefore depends on the latest open or close, and the tests switch players or reopen
 * the file to prove what was really stored.
 */
#include "core/local_store.h"

#include "support/core_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using LocalStoreTest = CoreTest;

// The quotes and the SQL in this text come back unchanged only if they are stored as plain values
// and never run as part of a statement.
const T_ChatRecord kFirst{7, 1, -1, "O'Neil", "'); drop table chat_record; --", 100};
const T_ChatRecord kSecond{7, 0, 3, "小王", "0", 90};

TEST_F(LocalStoreTest, KeepsEachPlayersConversationsAndPartners) {
    // The record is dropped rather than kept for later: the conversation read below holds kFirst
    // once.
    chat_store::addRecord(kFirst);  // No database is open yet.
    chat_store::open(123);
    EXPECT_EQ(std::filesystem::status(scratch() / "xol_8bb9cc7e3f.db").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    chat_store::addRecord(kFirst);
    chat_store::addRecord(kSecond);
    const T_Friend newest{7, 500, 1, 1, "a.png", "小王", 30};
    const T_Friend other{8, 1, 2, 0, "mm.png", "Ann", 20};
    // Partner 7 is added twice. One entry remains, and it equals the later version.
    for (const T_Friend& partner : {T_Friend{.uid = 7, .time = 25}, other, newest}) chat_store::addPartner(partner);

    chat_store::open(124);
    EXPECT_THAT(chat_store::conversation(7), IsEmpty());
    chat_store::open(123);
    EXPECT_THAT(chat_store::conversation(7), ElementsAre(kSecond, kFirst));
    EXPECT_THAT(chat_store::recentPartners(), ElementsAre(other, newest));

    chat_store::dropOldestPartner();
    EXPECT_THAT(chat_store::recentPartners(), ElementsAre(newest));
    // Forgetting a partner also deletes the conversation with them.
    chat_store::forgetPartner(7);
    EXPECT_FALSE(chat_store::hasPartner(7));
    EXPECT_THAT(chat_store::conversation(7), IsEmpty());
}

TEST_F(LocalStoreTest, ARebuildKeepsEveryRowAndOneThatFailsKeepsTheOldTable) {
    chat_store::open(123);
    chat_store::addRecord(kFirst);
    chat_store::addRecord(kSecond);
    // With this set, createTable rebuilds a table that already exists and carries its rows over.
    DBUtil::setIsUpdateSql(true);

    // The old rows do not fit into a single column, so the copy fails and the old table has to
    // stay in place.
    DBUtil::createTable("create table chat_record(too_few_columns)", "chat_record");
    EXPECT_THAT(chat_store::conversation(7), ElementsAre(kSecond, kFirst));

    DBUtil::createTable(
        "create table chat_record(id integer primary key, uid, who, name, emoji, content, time, added default 1)",
        "chat_record");
    EXPECT_THAT(chat_store::conversation(7), ElementsAre(kSecond, kFirst));
    // count(added) skips nulls, so a positive count shows that the carried rows took the default
    // of the new column.
    EXPECT_TRUE(DBUtil::isExistOneLastFriend("select count(added) from chat_record"));
    EXPECT_FALSE(DBUtil::tableIsExist("chat_record_tmp"));
}

TEST_F(LocalStoreTest, AFailedStatementLeavesTheStoreWorkingAndAClosedStoreHoldsNothing) {
    chat_store::open(123);
    EXPECT_TRUE(DBUtil::tableIsExist("chat_record"));
    EXPECT_FALSE(DBUtil::tableIsExist("no_such_table"));

    DBUtil::insertData("insert into no_such_table values (?)", {1});
    EXPECT_FALSE(DBUtil::isExistOneLastFriend("select count(*) from no_such_table"));
    EXPECT_THAT(DBUtil::getChatRecordList("select * from no_such_table"), IsEmpty());
    chat_store::addRecord(kFirst);
    EXPECT_THAT(chat_store::conversation(7), ElementsAre(kFirst));

    DBUtil::closeDB();
    EXPECT_FALSE(DBUtil::tableIsExist("chat_record"));
    // Nothing is open here, so this record is lost: after the reopening only kFirst is found.
    chat_store::addRecord(kSecond);
    EXPECT_THAT(chat_store::conversation(7), IsEmpty());
    chat_store::open(123);
    EXPECT_THAT(chat_store::conversation(7), ElementsAre(kFirst));
}

// A damaged file is put aside once, and a new one keeps what comes after.
TEST_F(LocalStoreTest, ADamagedDatabaseIsPutAsideAndANewOneBegins) {
    const std::filesystem::path file = scratch() / "xol_8bb9cc7e3f.db";
    // One damage replaces the whole content, the other cuts the file short. A failing ASSERT_TRUE
    // leaves only its lambda, not the test.
    const std::function<void()> damages[] = {
        [&] { ASSERT_TRUE(files::writeAtomically(file, std::string(5000, '\x5A'))); },
        [&] { std::filesystem::resize_file(file, 100); },
    };
    for (const auto& damage : damages) {
        chat_store::open(123);
        chat_store::addRecord(kFirst);
        DBUtil::closeDB();
        damage();

        chat_store::open(123);
        EXPECT_THAT(chat_store::conversation(7), IsEmpty());
        chat_store::addRecord(kSecond);
        // Opening again proves that the new file is sound and is not put aside in its turn, which
        // the count of two at the end relies on.
        chat_store::open(123);
        EXPECT_THAT(chat_store::conversation(7), ElementsAre(kSecond));
        chat_store::clearConversation(7);
    }
    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(scratch())) {
        aside += entry.path().filename().string().starts_with("xol_8bb9cc7e3f.db.damaged-") ? 1 : 0;
    }
    EXPECT_EQ(aside, 2);
}

}  // namespace
}  // namespace game
