#pragma once

#include "rooms/betting_table.h"
#include "rules/animals.h"

namespace server {

/// The animal wheel. Beside the round of every betting table it keeps a jackpot, which some rounds open to those who
/// backed the winning areas, and the records of its winners and of the golden shark's.
class AnimalsRoom : public BettingTable {
public:
    AnimalsRoom(World& world, int type);

    /// Fixes the slot on which the wheel of a table that is open stops next, and whether that round opens the jackpot.
    void rig(int slot, bool opensJackpot = false) { rigged_ = Spin{slot, opensJackpot}; }
    /// The gold in the jackpot.
    std::int64_t jackpot() const;

private:
    struct Spin {
        int slot;
        bool opensJackpot;
    };

    Draw draw() override;
    void extend(Message message, Json::Value& body) override;
    void onPaid(const Draw& draw, const Settlement& settlement) override;
    void keepRoundUndoable() override;
    void announceSettlement(const Draw& draw, const Settlement& settlement) override;

    /// The shares of an open jackpot, by uid, in proportion to the gold on the winning areas.
    std::map<int, std::int64_t> sharesOf(const rules::Returns& returns) const;
    void payShares(const std::map<int, std::int64_t>& shares);
    void announceShares(const std::map<int, std::int64_t>& shares);
    void recordSharkWinners(const rules::Returns& returns, const Settlement& settlement);
    Json::Value recordOf(int uid, std::int64_t value) const;
    /// The jackpot and its records, as they are kept.
    Json::Value stored() const;
    void store(const Json::Value& kept);
    void sendRecords(int uid);
    /// Seconds since such a round ended, or -1 before the first.
    int secondsSince(double time) const;

    std::optional<Spin> rigged_;
    double lastShark_ = -1;
    double lastAllPay_ = -1;
    std::map<int, std::int64_t> shares_;  ///< Paid, and not yet shown.
};

}  // namespace server
