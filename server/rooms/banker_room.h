#pragma once

#include "rooms/crowd_table.h"
#include "rooms/jackpot.h"
#include "rules/hundred.h"

namespace server {

/// The hundred-player table. Its packets number the areas from 1.
class BankerRoom : public CrowdTable {
public:
    /// The banker's hand, then the areas'.
    using Hands = std::array<rules::ThreeCards, 1 + rules::hundred::kAreas>;

    BankerRoom(World& world, int type);

    /// Fixes the next comparison of a table that is open.
    void rig(const Hands& hands) { rigged_ = hands; }

    bool catchRedPacket(int sender, int gold, int shares) override;

private:
    Draw draw() override;
    Hands shuffleAndDeal();

    void onJoin(int uid) override;
    void bet(int uid, const Json::Value& request);
    int refusalCode(BetVerdict verdict, int area, int amount) const;
    void apply(int uid);
    void leave(int uid);
    /// A player who has left the table's screen and still listens on its connection.
    void lookAway(int uid, const Json::Value& request);

    void sendSnapshot(int uid) override;
    void announceBanker(int former) override;
    void announcePreparation() override;
    void announceBetting() override;
    bool takesOneAreaOnly() override;
    void keepRoundUndoable() override;
    void announceBets() override;
    void announceDraw(const Draw& draw) override;
    void announceSettlement(const Draw& draw, const Settlement& settlement) override;
    void tellResult(int uid, std::int64_t net);
    /// Now and then a box falls on an area that somebody has backed, with gold for each of its backers.
    void dropBox();
    /// Now and then the bot who has won most throws a red packet at the table.
    void letWinnerThrow(const Settlement& settlement);
    /// Shares out a red packet among those at the table, who stay here until their result if they have left.
    void scatter(int thrower, int gold, int shares);
    /// A figure of the data file's "banker_table".
    int figure(std::string_view key) const;
    void announceEnd(const Settlement& settlement, int fed);

    /// Promises a hand's part of the jackpot to those who back it, and returns that part.
    std::int64_t promiseShares(int hand, std::int64_t jackpot);
    Json::Value bankerRecord();
    Json::Value areaList() const;

    Jackpot jackpot_;
    std::optional<Hands> rigged_;
    Hands hands_{};
    bool payAll_ = false;
    std::map<int, std::int64_t> shares_;  ///< Of the jackpot in this round, by uid.
    std::set<int> leavers_;               ///< They have left with a stake, and stay only to hear their result.
    std::set<int> away_;                  ///< They have left the screen, and hear their results and red packets.
};

}  // namespace server
