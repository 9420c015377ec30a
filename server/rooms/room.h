#pragma once

#include "rooms/channel.h"
#include "world.h"

namespace server {

/// The server of one room type. A player is in one room at a time.
class Room : public Channel {
public:
    Room(World& world, int type);

    int type() const { return id(); }
    /// This room's entry of the venue lists: "base_money", "min_money", "info" and so on.
    const Json::Value& venue() const;
    /// The chips of the venue's "info", smallest first: no stake here is less than the first.
    std::vector<int> chips() const;
    /// A player here throws a red packet at the room. Returns whether the room hands it out itself; the gold has
    /// been paid.
    virtual bool catchRedPacket(int /*sender*/, int /*gold*/, int /*shares*/) { return false; }

protected:
    /// The player has been sent 4000: send the snapshot. A player who reconnects joins again, perhaps without
    /// having left.
    virtual void onJoin(int uid) = 0;
    /// While this is true the player is sent back here from any other room's door.
    virtual bool detains(int /*uid*/) const { return false; }

    Json::Value checkLogin(int uid, const Json::Value& packet) override;

    Timers timers_;

private:
    void onLogin(int uid) final;
    void onUnhandled(int uid, const Json::Value& packet) final;
};

}  // namespace server
