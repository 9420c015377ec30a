#pragma once

#include "world.h"

namespace server {

/// New-year money. A try at a packet costs a fifth of its size; a miss goes into the packet, and what nobody has won
/// in time goes back to its owner. The system's own packet is always there, and now and then free.
class NewYearPackets {
public:
    static constexpr int kSystemPacket = 1;

    explicit NewYearPackets(World& world);

private:
    enum Status { kOnOffer = 1, kGrabbed, kUnclaimed, kTakenBack };

    struct Packet {
        int id = 0;
        int owner = 0;
        int gold = 0;
        int extra = 0;
        int tries = 0;
        std::int64_t ends = 0;
        int status = kOnOffer;
        int winner = 0;
    };

    Json::Value list(int uid, int type);
    Json::Value give(int uid, int size);
    Json::Value grab(WebRequest& request);
    Json::Value takeBack(int uid, int id);

    void putUp(int owner, int gold);
    /// The gold won, if any.
    int tryFor(Packet packet, int uid);
    int tryForSystemPacket(int uid);
    void letBotsPlay();

    std::vector<Packet> select(const std::string& condition, std::initializer_list<SqlValue> values);
    void store(const Packet& packet);
    Json::Value describe(const Packet& packet) const;
    Json::Value describeSystemPacket(int uid) const;
    std::int64_t secondsToFreeTry(int uid) const;
    int setting(const char* key) const { return intOf(world_.data["new_year"], key); }
    int priceOf(int gold) const { return gold * std::int64_t{setting("price_percent")} / 100; }
    bool isLucky() { return world_.random.between(1, 100) <= setting("win_percent"); }

    World& world_;
    std::int64_t botsPlayedAt_ = 0;
};

}  // namespace server
