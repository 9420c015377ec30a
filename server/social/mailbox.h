#pragma once

#include "world.h"

namespace server {

/// Mail from the house to a player, and feedback the other way.
class Mailbox {
public:
    explicit Mailbox(World& world);

    /// Any `gold` waits in the mail until the player collects it.
    void post(int uid, const std::string& title, const std::string& content, int gold = 0);

private:
    Json::Value list(int uid);
    Json::Value collect(int uid, int mailId);
    Json::Value takeFeedback(int uid, const std::string& content);

    World& world_;
};

}  // namespace server
