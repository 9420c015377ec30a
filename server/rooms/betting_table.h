#pragma once

#include "protocol/betting.h"
#include "rooms/crowd_table.h"

namespace server {

/// A CrowdTable that speaks the commands of Dragon-Tiger, baccarat, dice and the animal wheel. A member only draws.
/// Its `Draw::shown` goes out with the deal and again with the result.
class BettingTable : public CrowdTable {
protected:
    using Message = protocol::betting::Message;

    /// The client shows a result `resultDelay` seconds after it arrives, and only then starts to count down.
    BettingTable(World& world, int type, Game game, double resultDelay);

    /// Lets a member add to a message of the round before it goes out.
    virtual void extend(Message /*message*/, Json::Value& /*body*/) {}
    /// The ids of the areas that win.
    static Json::Value winnersOf(const rules::Returns& returns);
    /// What a refused bet is answered with.
    virtual int refusalCode(BetVerdict verdict, int area, int amount) const;

    void announceSettlement(const Draw& draw, const Settlement& settlement) override;

private:
    void sendSnapshot(int uid) override;
    void announceBanker(int former) override;
    void announcePreparation() override;
    void announceBetting() override;
    void announceBets() override;
    void announceDraw(const Draw& draw) override;

    void bet(int uid, const Json::Value& request);
    void resign(int uid);

    /// With the round's state, and whatever the member adds.
    Json::Value finished(Message message, Json::Value body);
    void tellAll(Message message, Json::Value body = object()) { broadcast(message, finished(message, body)); }
    Json::Value bankerFields();
    /// The totals; and for a player, their own stakes.
    Json::Value areaList(int uid = 0) const;

    double resultDelay_;
    int persona_ = 0;
};

}  // namespace server
