#pragma once

#include "world.h"

namespace server {

/// The red packets that the hall socket scatters. Bots send one now and then, and take what the players leave.
class RedPackets {
public:
    struct Packet {
        int sender = 0;
        int gold = 0;
        int shares = 1;
        int venue = 0;  ///< 0 for every room.
        int table = 0;
        int fireworks = 0;
    };

    explicit RedPackets(World& world);

    /// Shows it to everybody; whoever pays for it has done so. Returns its id.
    int offer(const Packet& packet);

private:
    struct OpenPacket : Packet {
        std::set<int> takers;
    };

    void send(int uid, const Json::Value& request);
    void grab(int uid, int id);
    int takeShare(Packet& packet);
    void letBotsGrab(int id);
    void letBotSend();

    World& world_;
    Random random_;
    Timers timers_;
    std::map<int, OpenPacket> open_;
    int lastId_ = 0;
};

}  // namespace server
