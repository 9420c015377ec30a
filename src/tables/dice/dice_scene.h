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

    /// Arms one betting voice a while later, or calls off the one that is armed.
    void randomPlaySoundBet(bool on);
    void playSounBet();
    /// Where the dice of a total land: on its area, or for a total that has none on the middle one.
    Vec2 getDicesBetPosByPoints(std::int64_t total) const;
    void showPreready();
    /// The dice on the plate, their lights and their flight to the area of their total.
    void showDiceOpenPoint(const JPacket& stop);
    /// The cheer of a banker who has lost.
    void showSendRedPackets();
    void hideDicePoint();
    void removeAllSprites();
    void setSimpleLuzi(bool popsNewest);

    DiceCup* cup_;
    Node* strip_;
    Handle<DiceShow> show_;
};

}  // namespace game::dice
