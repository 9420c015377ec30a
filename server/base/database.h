#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

/// A value bound to a "?" or read from a column. NULL reads as 0.
using SqlValue = std::variant<std::int64_t, std::string>;

struct Row {
    std::vector<SqlValue> columns;

    std::int64_t int64(int column) const;
    int integer(int column) const { return static_cast<int>(int64(column)); }
    std::string text(int column) const;
};

/// A database that could not be used, and why.
struct DatabaseError : std::runtime_error {
    enum class Cause {
        Storage,  ///< The disk is full, or the file or its folder cannot be written.
        Held,     ///< Another process has the file open.
        Damaged,  ///< The file is no database of this server, or a broken one.
        Other,
    };

    DatabaseError(const std::string& what, Cause cause) : runtime_error(what), cause(cause) {}

    Cause cause;
};

/// SQLite with bound values. A statement that fails throws DatabaseError.
class Database {
public:
    /// How long opening a file that another process has open waits for it to be let go.
    static constexpr int kHeldWaitMs = 5000;

    /// Opens the file for this process alone, readable by its owner only. A file that exists must be one that this
    /// server has made; else this throws DatabaseError.
    /// `onStorageFault` hears of each statement that fails because the disk is full or cannot be written.
    explicit Database(const std::filesystem::path& file, std::function<void()> onStorageFault = {});

    /// Lets go of the file at once; nothing may be run after it.
    void close();

    /// Runs one statement and returns its rows, if it has any.
    std::vector<Row> run(const std::string& sql, std::initializer_list<SqlValue> values = {});
    /// The first column of the first row, or 0.
    std::int64_t number(const std::string& sql, std::initializer_list<SqlValue> values = {});

    /// Keeps all that `work` writes, or nothing if it throws. Transactions may nest. A commit that fails throws, having
    /// kept nothing.
    void transaction(const std::function<void()>& work);
    /// Inside a transaction: `undo` runs if the transaction is not kept, so that what lives in memory beside the
    /// database is undone with it. Outside one it is dropped, as nothing can undo what is already stored.
    void onRollback(std::function<void()> undo);
    /// The same for values of objects that outlive the transaction: each is put back as it is now.
    template <class... Values>
    void restoreOnRollback(Values&... values) {
        (onRollback([&values, before = values] { values = before; }), ...);
    }

private:
    struct Release {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    void open(const std::filesystem::path& file);
    void checkOwnership();
    sqlite3_stmt* prepared(const std::string& sql);
    void undo(bool outermost, std::size_t undosBefore) noexcept;
    [[noreturn]] void fail() const;

    std::filesystem::path file_;
    std::function<void()> onStorageFault_;
    std::unique_ptr<sqlite3, Release> connection_;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Release>> statements_;
    std::vector<std::function<void()>> undos_;  ///< Of the transactions under way, the innermost last.
};

}  // namespace server
