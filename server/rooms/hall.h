#pragma once

#include <string>

#include "base/clock.h"
#include "rooms/channel.h"

namespace server {

/// The socket that every signed-in client keeps open. A client reads two packets a second from it, so send few.
class Hall : public Channel {
public:
    explicit Hall(World& world);

    /// Shows a system message on everybody's horn bar.
    void announce(const std::string& text);

private:
    void onLogin(int uid) override;

    Timers timers_;
};

}  // namespace server
