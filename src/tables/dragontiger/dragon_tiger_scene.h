#pragma once

#include "tables/betting/betting_scene.h"
#include "tables/dragontiger/dragon_tiger_rules.h"

namespace game::dragon_tiger {

class CardReveal;

betting::TablePlan tablePlan(int roomType);

/// One card for the dragon and one for the tiger.
class RoomDragonTigerScene : public betting::BettingScene {
public:
    explicit RoomDragonTigerScene(int roomType);

private:
    void handler_cmd(const JPacket& packet) override;
    void onSnapshot(const JPacket&) override { removeAllSprites(); }
    void onPreparation(const JPacket&) override;
    void onBets(const JPacket& packet) override;
    void onDeal(const JPacket& deal) override;
    void onResult(const JPacket& result) override;
    void onSettlement() override { forgetCapacities(); }
    void onHistory(HistoryCause cause) override;
    bool mayStake(const std::vector<int>& stakes, bool repeated) override;

    /// The panel on which the two cards are uncovered.
    void showOpenDateAnimation(int dragonCard, int tigerCard);
    void setSimpleLuzi();
    /// What the banker can still take on an area, never below nothing.
    void setBetAreaPlayerAllNumText(int area, std::int64_t capacity);
    void forgetCapacities();
    void removeAllSprites();

    Sprite* strip_;
    Handle<CardReveal> reveal_;
    Amounts capacities_{};
    std::array<Label*, kAreas> capacityLabels_{};
};

}  // namespace game::dragon_tiger
