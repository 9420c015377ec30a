/*
 * Keeps chat records and chat partners in a SQLite file through DBUtil, which holds one
 * connection. Every statement passes through run(), which prepares, binds, steps and finalizes it,
 * and each failure through fail(), which logs it and keeps code and message. initDB() has to open
 * the file first: without a connection statements fail, checks give false and lists come back
 * empty. setIsUpdateSql() must precede createTable() if existing tables are to be rebuilt.
 */
#include "core/local_store.h"

#include <sqlite3.h>

#include <functional>
#include <memory>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace game {
namespace {

constexpr const char* kOpenFailed = "打开数据库失败";
constexpr const char* kInsertFailed = "插入记录失败";
constexpr const char* kUpdateFailed = "修改记录失败";
constexpr const char* kQueryFailed = "查询记录失败";
constexpr const char* kCreateFailed = "创建表失败";
constexpr const char* kRenameFailed = "修改表失败";
constexpr const char* kDropFailed = "删除表失败";

/// The current row of a query. NULL reads as 0 or as empty.
struct Row {
    // Borrowed from run() and finalized there, so a Row must not outlive the callback that it is
    // made in.
    sqlite3_stmt* statement;

    int number(int column) const { return sqlite3_column_int(statement, column); }
    std::string text(int column) const {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        // The length is asked for after the text, because fetching the text may convert the value
        // and change its size.
        return bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : std::string();
    }
};

// SQLite numbers parameters from 1, hence the increment before use. SQLITE_STATIC makes no copy of
// a text, so the values must live until the statement is done; run() holds them that long.
void bind(sqlite3_stmt* statement, SqlValues values) {
    int index = 0;
    for (const auto& value : values) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            sqlite3_bind_text(statement, ++index, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
        } else {
            sqlite3_bind_int(statement, ++index, std::get<int>(value));
        }
    }
}

/// The statement that copies a rebuilt table's rows back, or nothing for a table whose columns are not known.
std::string copyRows(const std::string& table) {
    // Columns are named on both sides of the copy, so it does not depend on their order in the old
    // and the new table.
    const std::string_view columns = table == "chat_record"   ? "uid, who, name, emoji, content, time"
                                     : table == "last_friend" ? "uid, gold, sex, name, avatar, online, time"
                                                              : "";
    return columns.empty() ? "" : fmt::format("insert into '{0}'({1}) select {1} from '{0}_tmp'", table, columns);
}

/// With its journal, if it has one: that belongs to it and must not be played into the new file.
void putAside(const std::filesystem::path& path) {
    // Chosen once, so that the file and its companions keep matching names.
    const std::string aside = engine::files::asideName(path).string();
    for (const char* companion : {"", "-journal", "-wal", "-shm"}) {
        std::error_code error;
        const std::filesystem::path file = path.string() + companion;
        if (std::filesystem::exists(file, error)) std::filesystem::rename(file, aside + companion, error);
        // A file that cannot be moved is logged, and the others are still tried.
        if (error) engine::log("{} could not be put aside: {}", file.string(), error.message());
    }
    engine::log("{} is damaged: it is kept as {} and a new one begins", path.string(), aside);
}

}  // namespace

// Returns false in every case, so that a caller can report and leave in one statement. The four
// storage faults are also reported as failed writes.
bool DBUtil::fail(const char* step, int code) {
    for (const int storageFault : {SQLITE_FULL, SQLITE_IOERR, SQLITE_READONLY, SQLITE_CANTOPEN}) {
        if (code == storageFault) engine::files::reportWriteFailure();
    }
    result = code;
    // Read at once, since a later call on the connection replaces the message.
    errMsg = pDB ? sqlite3_errmsg(pDB) : "no database is open";
    engine::log("{}，错误码:{} ，错误原因:{}", step, code, errMsg);
    return false;
}

// Runs one statement to its end and hands each row to onRow, if given. True means that it reached
// SQLITE_DONE; rows may have been handed out before a failure.
bool DBUtil::run(const char* failure, const std::string& statement, SqlValues values,
                 const std::function<void(sqlite3_stmt*)>& onRow) {
    if (!pDB) return fail(failure, SQLITE_MISUSE);
    sqlite3_stmt* prepared = nullptr;
    int status = sqlite3_prepare_v2(pDB, statement.c_str(), -1, &prepared, nullptr);
    if (status != SQLITE_OK) return fail(failure, status);

    // Finalizes on each way out. A statement left open would make sqlite3_close() refuse to close
    // the connection.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(prepared, sqlite3_finalize);
    bind(prepared, values);
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW) {
        if (onRow) onRow(prepared);
    }
    if (status != SQLITE_DONE) return fail(failure, status);
    result = SQLITE_OK;
    return true;
}

// Renames the table, creates it anew, copies the rows and drops the old one, all in one
// transaction. The first step that fails skips the rest, and the rollback brings the old table
// back. A table unknown to copyRows() comes out empty.
void DBUtil::rebuildTable(const std::string& statement, const std::string& table) {
    if (!run(kRenameFailed, "begin")) return;
    const std::string copy = copyRows(table);
    const bool rebuilt = run(kRenameFailed, fmt::format("alter table '{0}' rename to '{0}_tmp'", table)) &&
                         run(kCreateFailed, statement) && (copy.empty() || run(kCreateFailed, copy)) &&
                         run(kDropFailed, fmt::format("drop table '{}_tmp'", table)) && run(kCreateFailed, "commit");
    if (!rebuilt) run(kCreateFailed, "rollback");
}

bool DBUtil::openFile(const std::filesystem::path& path) {
    if (const int status = sqlite3_open(path.c_str(), &pDB); status != SQLITE_OK) {
        // sqlite3_open() usually leaves a handle even when it fails: the message is read from it
        // first, then closeDB() releases it.
        fail(kOpenFailed, status);
        closeDB();
        return false;
    }
    // The conversations are the player's own; the journals that SQLite makes beside the file take its mode.
    std::error_code error;
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, error);
    return true;
}

void DBUtil::initDB(const std::filesystem::path& path) {
    closeDB();
    if (!openFile(path)) return;
    // An empty file reads as a whole database too.
    bool intact = false;
    // Stops at the first problem found. A file that is no database makes the query itself fail,
    // and intact stays false.
    run(kQueryFailed, "pragma quick_check(1)", {}, [&](sqlite3_stmt* row) { intact = Row{row}.text(0) == "ok"; });
    if (intact) return;
    // Closed before the files are moved, so that SQLite no longer holds them; openFile() then
    // creates an empty database under the old name.
    closeDB();
    putAside(path);
    openFile(path);
}

// May be called with nothing open: sqlite3_close() ignores null. Clearing the pointer makes later
// statements fail in run() instead of using a closed handle.
void DBUtil::closeDB() {
    sqlite3_close(pDB);
    pDB = nullptr;
}

void DBUtil::setIsUpdateSql(bool rebuild) {
    _isNeedUpdateSql = rebuild;
}

bool DBUtil::tableIsExist(const std::string& name) {
    sqlstr = "select count(*) from sqlite_master where type = 'table' and name = ?";
    return isExistOneLastFriend(sqlstr, {name});
}

// A missing table is created; an existing one is left alone unless a rebuild was asked for, which
// then applies to each table passed here.
void DBUtil::createTable(const std::string& statement, const std::string& name) {
    if (!tableIsExist(name)) {
        run(kCreateFailed, statement);
    } else if (_isNeedUpdateSql) {
        rebuildTable(statement, name);
    }
}

void DBUtil::insertData(const std::string& statement, SqlValues values) {
    run(kInsertFailed, statement, values);
}

void DBUtil::updateData(const std::string& statement, SqlValues values) {
    run(kUpdateFailed, statement, values);
}

// Serves any query whose first column is a count, as tableIsExist() shows. A failed query reads as
// false.
bool DBUtil::isExistOneLastFriend(const std::string& statement, SqlValues values) {
    int count = 0;
    const bool ran = run(kQueryFailed, statement, values, [&](sqlite3_stmt* row) { count = Row{row}.number(0); });
    return ran && count >= 1;
}

// Reads columns by number, so the statement must select uid, gold, sex, name, avatar, online, time
// in that order.
std::vector<T_Friend> DBUtil::getLastFriendList(const std::string& statement, SqlValues values) {
    std::vector<T_Friend> partners;
    const bool ran = run(kQueryFailed, statement, values, [&](sqlite3_stmt* statementRow) {
        const Row row{statementRow};
        partners.push_back({.uid = row.number(0),
                            .gold = row.number(1),
                            .sex = row.number(2),
                            .online = row.number(5),
                            .avatar = row.text(4),
                            .name = row.text(3),
                            .time = row.number(6)});
    });
    // A query that breaks off midway gives an empty list, not the rows read so far.
    return ran ? partners : std::vector<T_Friend>{};
}

// Expects uid, who, name, emoji, content, time, in that order.
std::vector<T_ChatRecord> DBUtil::getChatRecordList(const std::string& statement, SqlValues values) {
    std::vector<T_ChatRecord> records;
    const bool ran = run(kQueryFailed, statement, values, [&](sqlite3_stmt* statementRow) {
        const Row row{statementRow};
        records.push_back({.uid = row.number(0),
                           .who = row.number(1),
                           .emoji = row.number(3),
                           .name = row.text(2),
                           .content = row.text(4),
                           .time = row.number(5)});
    });
    return ran ? records : std::vector<T_ChatRecord>{};
}

}  // namespace game
