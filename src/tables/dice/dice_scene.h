#pragma once

#include "tables/betting/betting_scene.h"
#include "tables/dice/dice_cup.h"
#include "tables/dice/dice_show.h"

namespace game::dice {

betting::TablePlan tablePlan(int roomType);

/// Three dice under a cup.
class RoomDiceScene : public betting::BettingScene {
public:
    explicit RoomDiceScene(int roomType);

private:
    void onSnapshot(const JPacket&) override;
    void onPreparation(const JPacket&) override;
    void onBettingOpened() override;
    void onDeal(const JPacket& stop) override;
    void onGameEnd(const JPacket&) override { hideDicePoint(); }
    void onResult(const JPacket& result) override;
    void onHistory(HistoryCause cause) override;

    void playSounBet();
    void hideDicePoint();
    void removeAllSprites();
    void setSimpleLuzi(bool popsNewest);

    DiceCup* cup_;
    Node* strip_;
    Handle<DiceShow> show_;
};

}  // namespace game::dice
