#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

#include "core/records.h"

struct sqlite3;
struct sqlite3_stmt;

namespace game {

/// The values for a statement's "?" marks. They are always bound, never pasted into its text.
using SqlValues = std::initializer_list<std::variant<int, std::string>>;

/// The signed-in player's own SQLite database. A failure is logged, and reads as no rows.
class DBUtil {
public:
    /// Closes the open database, and opens or creates this one.
    static void initDB(const std::filesystem::path& path);
    static void closeDB();

    /// While set, createTable rebuilds a table that exists.
    static void setIsUpdateSql(bool rebuild);
    static bool tableIsExist(const std::string& name);
    /// `name` is one of the program's own table names.
    static void createTable(const std::string& statement, const std::string& name);

    /// Inserts or deletes.
    static void insertData(const std::string& statement, SqlValues values = {});
    static void updateData(const std::string& statement, SqlValues values = {});
    /// Whether a count query gives at least 1.
    static bool isExistOneLastFriend(const std::string& statement, SqlValues values = {});
    /// For a query of uid, gold, sex, name, avatar, online, time.
    static std::vector<T_Friend> getLastFriendList(const std::string& statement, SqlValues values = {});
    /// For a query of uid, who, name, emoji, content, time.
    static std::vector<T_ChatRecord> getChatRecordList(const std::string& statement, SqlValues values = {});

private:
    /// Runs one statement, reading each row it gives, and keeps its status; a failure is logged.
    static bool run(const char* failure, const std::string& statement, SqlValues values = {},
                    const std::function<void(sqlite3_stmt*)>& onRow = {});
    static bool fail(const char* step, int code);
    static bool openFile(const std::filesystem::path& path);
    /// All or nothing: when a step fails, the old table stays.
    static void rebuildTable(const std::string& statement, const std::string& table);

    // What the store holds between statements. Only the operations above write it.
    static inline sqlite3* pDB = nullptr;  ///< Null while no database is open.
    static inline std::string errMsg;      ///< The error text of the last statement that failed.
    static inline int result = 0;          ///< The SQLite status of the last statement: 0 when it succeeded.
    static inline bool _isNeedUpdateSql = false;
    static inline std::string sqlstr;  ///< The last query of whether a table exists.
};

/// What the game keeps in that database: conversations with friends, and the recent chat partners.
namespace chat_store {

/// Opens this player's file in the writable folder, and creates or rebuilds its tables.
void open(int uid);

void addRecord(const T_ChatRecord& record);
/// Newest first.
std::vector<T_ChatRecord> conversation(int uid);
void clearConversation(int uid);

bool hasPartner(int uid);
void addPartner(const T_Friend& partner);
void refreshPartner(int uid, const std::string& avatar, int time);
void dropOldestPartner();
/// One entry for each partner, the longest silent first.
std::vector<T_Friend> recentPartners();
/// The conversation goes too.
void forgetPartner(int uid);

}  // namespace chat_store
}  // namespace game
