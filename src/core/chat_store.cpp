#include "core/local_store.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "net/md5.h"

namespace game::chat_store {
namespace {

constexpr const char* kCreateChatRecord =
    "create table chat_record(id Integer primary key, uid integer, who integer, name text, emoji integer, "
    "content text, time integer)";
constexpr const char* kCreateLastFriend =
    "create table last_friend(id Integer primary key, uid integer, gold integer, sex integer, name text, "
    "avatar text, online integer, time integer)";

}  // namespace

void open(int uid) {
    const std::string digest = MD5::MD5Str(fmt::format("{0}_DbFile_{0}.db", uid));
    const auto path = engine::files::writablePath() / fmt::format("xol_{}.db", digest.substr(0, 10));
    DBUtil::initDB(path);
    engine::log("DBPath ==> {}", path.string());
    DBUtil::createTable(kCreateChatRecord, "chat_record");
    DBUtil::createTable(kCreateLastFriend, "last_friend");
}

void addRecord(const T_ChatRecord& record) {
    DBUtil::insertData("insert into chat_record(uid, who, name, emoji, content, time) values(?, ?, ?, ?, ?, ?)",
                       {record.uid, record.who, record.name, record.emoji, record.content, record.time});
}

std::vector<T_ChatRecord> conversation(int uid) {
    return DBUtil::getChatRecordList(
        "select uid, who, name, emoji, content, time from chat_record where uid = ? order by id desc", {uid});
}

void clearConversation(int uid) {
    DBUtil::insertData("delete from chat_record where uid = ?", {uid});
}

bool hasPartner(int uid) {
    return DBUtil::isExistOneLastFriend("select count(*) from last_friend where uid = ?", {uid});
}

void addPartner(const T_Friend& partner) {
    DBUtil::insertData(
        "insert into last_friend(uid, gold, sex, name, avatar, online, time) values(?, ?, ?, ?, ?, ?, ?)",
        {partner.uid, partner.gold, partner.sex, partner.name, partner.avatar, partner.online, partner.time});
}

void refreshPartner(int uid, const std::string& avatar, int time) {
    DBUtil::updateData("update last_friend set avatar = ?, time = ? where uid = ?", {avatar, time, uid});
}

void dropOldestPartner() {
    DBUtil::insertData("delete from last_friend where time = (select min(time) from last_friend)");
}

std::vector<T_Friend> recentPartners() {
    return DBUtil::getLastFriendList(
        "select uid, gold, sex, name, avatar, online, time from last_friend "
        "where id in (select max(id) from last_friend group by uid) order by time");
}

void forgetPartner(int uid) {
    clearConversation(uid);
    DBUtil::insertData("delete from last_friend where uid = ?", {uid});
}

}  // namespace game::chat_store
