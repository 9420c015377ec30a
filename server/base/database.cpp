#include "base/database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace server {
namespace {

void bindValue(sqlite3_stmt* statement, int index, const SqlValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    } else {
        sqlite3_bind_int64(statement, index, std::get<std::int64_t>(value));
    }
}

/// Marks a file as this server's: "GHal".
constexpr std::int64_t kApplicationId = 0x4748616C;

using Cause = DatabaseError::Cause;

Cause causeOf(int sqliteCode) {
    switch (sqliteCode) {
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM: return Cause::Storage;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return Cause::Held;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return Cause::Damaged;
        default: return Cause::Other;
    }
}

Cause causeOf(const std::error_code& error) {
    for (const std::errc storage :
         {std::errc::no_space_on_device, std::errc::permission_denied, std::errc::operation_not_permitted,
          std::errc::read_only_file_system, std::errc::file_too_large, std::errc::io_error}) {
        if (error == storage) return Cause::Storage;
    }
    // Over its quota, which has no name of its own.
    return error.value() == EDQUOT ? Cause::Storage : Cause::Other;
}

Row readRow(sqlite3_stmt* statement) {
    Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        if (sqlite3_column_type(statement, column) == SQLITE_TEXT) {
            const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            row.columns.emplace_back(std::string(bytes, sqlite3_column_bytes(statement, column)));
        } else {
            row.columns.emplace_back(std::int64_t{sqlite3_column_int64(statement, column)});
        }
    }
    return row;
}

}  // namespace

std::int64_t Row::int64(int column) const {
    const auto* number = std::get_if<std::int64_t>(&columns.at(column));
    return number ? *number : 0;
}

std::string Row::text(int column) const {
    const auto* text = std::get_if<std::string>(&columns.at(column));
    return text ? *text : std::string();
}

void Database::Release::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Release::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::filesystem::path& file, std::function<void()> onStorageFault)
    : file_(file), onStorageFault_(std::move(onStorageFault)) {
    namespace fs = std::filesystem;
    try {
        // Like the file, a folder made for it is its owner's alone.
        if (fs::create_directories(file.parent_path())) fs::permissions(file.parent_path(), fs::perms::owner_all);
        // Made whole under another name, so that an empty file here was never one of ours.
        if (!fs::exists(file)) {
            const fs::path fresh = file.string() + ".new";
            fs::remove(fresh);
            open(fresh);
            run(fmt::format("PRAGMA application_id = {}", kApplicationId));
            close();
            fs::rename(fresh, file);
        }
    } catch (const fs::filesystem_error& error) {
        throw DatabaseError(error.what(), causeOf(error.code()));
    }
    open(file);

    // A second server on this file would hand back the stakes of rounds that the first is still playing.
    run("PRAGMA locking_mode = EXCLUSIVE");
    checkOwnership();
    run("PRAGMA journal_mode = WAL");
    run("PRAGMA synchronous = NORMAL");
}

void Database::close() {
    statements_.clear();
    connection_.reset();
}

void Database::open(const std::filesystem::path& file) {
    close();
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    connection_.reset(connection);
    if (result != SQLITE_OK) fail();
    // The game that used the file last may still be letting go of it.
    sqlite3_busy_timeout(connection, kHeldWaitMs);
    std::error_code error;
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, error);
    if (error) throw DatabaseError(fmt::format("{}: {}", file.string(), error.message()), causeOf(error));
}

// An emptied file, or another program's, would start a new world under the same names without a word.
void Database::checkOwnership() {
    const std::int64_t id = number("PRAGMA application_id");
    if (id == kApplicationId) return;
    // Files from before the mark have the wallet's table.
    if (id == 0 && number("SELECT COUNT(*) FROM sqlite_master WHERE name = 'balances'") > 0) {
        run(fmt::format("PRAGMA application_id = {}", kApplicationId));
        return;
    }
    throw DatabaseError(
        fmt::format(
            "{}: not a database of this server (it is empty or another program's); move it away to start afresh",
            file_.string()),
        Cause::Damaged);
}

std::vector<Row> Database::run(const std::string& sql, std::initializer_list<SqlValue> values) {
    sqlite3_stmt* statement = prepared(sql);
    int index = 0;
    for (const SqlValue& value : values) bindValue(statement, ++index, value);

    std::vector<Row> rows;
    while (sqlite3_step(statement) == SQLITE_ROW) rows.push_back(readRow(statement));
    if (sqlite3_reset(statement) != SQLITE_OK) fail();
    return rows;
}

std::int64_t Database::number(const std::string& sql, std::initializer_list<SqlValue> values) {
    const std::vector<Row> rows = run(sql, values);
    return rows.empty() ? 0 : rows.front().int64(0);
}

void Database::transaction(const std::function<void()>& work) {
    const bool outermost = sqlite3_get_autocommit(connection_.get()) != 0;
    const std::size_t undosBefore = undos_.size();
    run("SAVEPOINT work");
    try {
        work();
        // The outermost release is the commit, which a full disk refuses as it refuses any statement.
        run("RELEASE work");
    } catch (...) {
        undo(outermost, undosBefore);
        throw;
    }
    if (outermost) undos_.clear();
}

void Database::onRollback(std::function<void()> undo) {
    if (sqlite3_get_autocommit(connection_.get()) == 0) undos_.push_back(std::move(undo));
}

// After a failed statement or commit SQLite may have undone the whole transaction or may have left it open; either
// way nothing of it may stay, nor may a transaction stay open for the next ones to nest in. Whatever this meets
// itself, the fault that brought it here is the one to tell.
void Database::undo(bool outermost, std::size_t undosBefore) noexcept {
    sqlite3* connection = connection_.get();
    if (sqlite3_get_autocommit(connection) == 0) {
        sqlite3_exec(connection, outermost ? "ROLLBACK" : "ROLLBACK TO work; RELEASE work", nullptr, nullptr, nullptr);
    }
    while (undos_.size() > undosBefore) {
        const std::function<void()> last = std::move(undos_.back());
        undos_.pop_back();
        last();
    }
}

sqlite3_stmt* Database::prepared(const std::string& sql) {
    auto& cached = statements_[sql];
    if (!cached) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(connection_.get(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) fail();
        cached.reset(statement);
    }
    return cached.get();
}

void Database::fail() const {
    const int code = sqlite3_errcode(connection_.get());
    const Cause cause = causeOf(code);
    if (cause == Cause::Storage && onStorageFault_) onStorageFault_();
    throw DatabaseError(fmt::format("{}: {}", file_.string(), sqlite3_errmsg(connection_.get())), cause);
}

}  // namespace server
