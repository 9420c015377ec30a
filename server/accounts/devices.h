#pragma once

#include <json/value.h>

#include <optional>
#include <string>

#include "base/database.h"

namespace server {

/// The device that a sign-in request comes from, as its "phonemac" and "phoneimei" say; empty when both are.
/// The client reports these itself: they tell devices apart, and prove nothing.
std::string deviceOf(const Json::Value& param);

/// What the accounts know of the devices that play on them, kept across restarts: the device that each account was
/// made on, if it was made as a guest, and the one that last signed in to it.
class Devices {
public:
    explicit Devices(Database& database);

    /// The newest account made on the device. Never one for the empty device, which is nobody's.
    std::optional<int> newestMadeOn(const std::string& device) const;
    void madeOn(int uid, const std::string& device);

    /// Whether the device is the last that signed in to the account. The empty device never is.
    bool isLastSignedIn(int uid, const std::string& device) const;
    void signedIn(int uid, const std::string& device);

private:
    Database& database_;
};

}  // namespace server
