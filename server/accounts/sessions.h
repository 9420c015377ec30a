#pragma once

#include <map>
#include <string>

#include "base/events.h"
#include "protocol/login.h"

namespace server {

/// The code, on the web and in every room, for a session key that is no longer good.
using protocol::kSignedInElsewhere;

/// Who is signed in, and with which session key.
class Sessions {
public:
    explicit Sessions(Events& events) : events_(events) {}

    /// Returns the session key. A device that signs in again keeps its key; another device takes the session over.
    std::string open(int uid, const std::string& device);

    bool isOpen(int uid) const { return sessions_.contains(uid); }
    bool accepts(int uid, const std::string& key) const;

private:
    struct Session {
        std::string device;
        std::string key;
    };

    Events& events_;
    std::map<int, Session> sessions_;
};

}  // namespace server
