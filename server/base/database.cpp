#include "base/database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <stdexcept>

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
    fs::create_directories(file.parent_path());
    // Made whole under another name, so that an empty file here was never one of ours.
    if (!fs::exists(file)) {
        const fs::path fresh = file.string() + ".new";
        fs::remove(fresh);
        open(fresh);
        run(fmt::format("PRAGMA application_id = {}", kApplicationId));
        close();
        fs::rename(fresh, file);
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
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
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
    throw std::runtime_error(fmt::format(
        "{}: not a database of this server (it is empty or another program's); move it away to start afresh",
        file_.string()));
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
    run("SAVEPOINT work");
    try {
        work();
    } catch (...) {
        run("ROLLBACK TO work");
        run("RELEASE work");
        throw;
    }
    run("RELEASE work");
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
    for (const int storageFault : {SQLITE_FULL, SQLITE_IOERR, SQLITE_READONLY, SQLITE_CANTOPEN}) {
        if (code == storageFault && onStorageFault_) onStorageFault_();
    }
    throw std::runtime_error(fmt::format("{}: {}", file_.string(), sqlite3_errmsg(connection_.get())));
}

}  // namespace server
