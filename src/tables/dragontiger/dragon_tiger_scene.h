#pragma once

#include "tables/betting/betting_scene.h"
#include "tables/dragontiger/dragon_tiger_rules.h"

namespace game {
namespace dragon_tiger {

class CardReveal;

betting::TablePlan tablePlan();

}  // namespace dragon_tiger

/// One card for the dragon and one for the tiger.
class RoomDragonTigerScene : public betting::BettingScene {
public:
    RoomDragonTigerScene();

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

    void setSimpleLuzi();
    void forgetCapacities();
    void removeAllSprites();

    Sprite* strip_;
    Handle<dragon_tiger::CardReveal> reveal_;
    dragon_tiger::Amounts capacities_{};
    std::array<Label*, dragon_tiger::kAreas> capacityLabels_{};
};

}  // namespace game
