/*
 * Turns a sign-in request into a device string, and keeps one table row per account with the
 * device it was made on and the one that last signed in. Both lookups turn the empty device away
 * before they query.
 */
#include "accounts/devices.h"

#include "base/json.h"

namespace server {

std::string deviceOf(const Json::Value& param) {
    const std::string mac = textOf(param, "phonemac");
    const std::string imei = textOf(param, "phoneimei");
    // The slash keeps the fields apart: "ab" as the mac alone gives "ab/", as the imei alone
    // "/ab".
    return mac.empty() && imei.empty() ? "" : mac + '/' + imei;
}

Devices::Devices(Database& database) : database_(database) {
    database_.run("CREATE TABLE IF NOT EXISTS devices (uid INTEGER PRIMARY KEY, made_on TEXT, last_signed_in TEXT)");
    database_.run("CREATE INDEX IF NOT EXISTS devices_made_on ON devices (made_on)");
}

std::optional<int> Devices::newestMadeOn(const std::string& device) const {
    if (device.empty()) return std::nullopt;
    // max gives a row even when nothing matches; its NULL reads as 0, which stands for no account.
    const auto rows = database_.run("SELECT max(uid) FROM devices WHERE made_on = ?", {device});
    const int uid = rows.empty() ? 0 : rows.front().integer(0);
    return uid != 0 ? std::optional(uid) : std::nullopt;
}

void Devices::madeOn(int uid, const std::string& device) {
    // Replaces the whole row, so the device also becomes the last signed in.
    database_.run("REPLACE INTO devices VALUES (?, ?, ?)", {uid, device, device});
}

bool Devices::isLastSignedIn(int uid, const std::string& device) const {
    return !device.empty() &&
           database_.number("SELECT count(*) FROM devices WHERE uid = ? AND last_signed_in = ?", {uid, device}) > 0;
}

void Devices::signedIn(int uid, const std::string& device) {
    // An account made before devices were kept has no row of its own yet.
    database_.run("INSERT INTO devices VALUES (?, '', ?) ON CONFLICT (uid) DO UPDATE SET last_signed_in = ?",
                  {uid, device, device});
}

}  // namespace server
