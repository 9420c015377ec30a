/*
 * Keeps JSON values as text, one row for each key and uid, and parses them on reading. A missing
 * row and text that does not parse both read as null.
 */
#include "accounts/records.h"

#include "base/json.h"

namespace server {
namespace {

Json::Value valueIn(const Row& row) {
    return parseJson(row.text(0)).value_or(Json::Value());
}

}  // namespace

Records::Records(Database& database) : database_(database) {
    database_.run("CREATE TABLE IF NOT EXISTS records (key TEXT, uid INT, value TEXT, PRIMARY KEY (key, uid))");
}

Json::Value Records::get(int uid, const std::string& key) const {
    const auto rows = database_.run("SELECT value FROM records WHERE key = ? AND uid = ?", {key, uid});
    return rows.empty() ? Json::Value() : valueIn(rows.front());
}

void Records::set(int uid, const std::string& key, const Json::Value& value) {
    // Storing null keeps the row, so all still lists that uid.
    database_.run("REPLACE INTO records VALUES (?, ?, ?)", {key, uid, writeJson(value)});
}

std::map<int, Json::Value> Records::all(const std::string& key) const {
    std::map<int, Json::Value> values;
    // valueIn reads column 0, so value must be selected first.
    for (const Row& row : database_.run("SELECT value, uid FROM records WHERE key = ?", {key})) {
        values[row.integer(1)] = valueIn(row);
    }
    return values;
}

}  // namespace server
