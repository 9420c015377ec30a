#pragma once

#include "tables/animals/wheel_spin.h"
#include "tables/betting/bet_area.h"
#include "tables/betting/road_map.h"

namespace game::animals {

/// The ring of 28 slots with its running highlight, the show of each result, the strip of the latest results and the
/// times since the last golden shark and all-pay. It lies under the chips; what it shows of a result lies in `top`.
class RoomAnimalsTipLayer : public Layer {
public:
    RoomAnimalsTipLayer(Node& top, betting::BetAreas areas);
    /// No loop outlives the table.
    ~RoomAnimalsTipLayer() override;

    /// A slot that is none shows the result at once.
    void startMoveAnimation(int targetSlot, int animal, int jackpot);
    /// A shark, all-pay or jackpot round: the wheel spins silently under a loop of its own, which the result ends.
    void beginSpecialRound();
    /// The board's frame flashes for two seconds, after `delay`, while the highlight hides.
    void startshanShuo(float delay);
    void setSimpleLuzi(const betting::History& history);
    /// Seconds since the last shark and the last all-pay; below 0 for never.
    void updateSharkAnTongshaTime(int sharkSeconds, int allPaySeconds);
    /// Chips fly from the jackpot to the area, and on to the crowd.
    void showJackPotToUserAnimation(int area);

    int slot() const { return highlight_->tag(); }
    bool isSpinning() const { return isScheduled(&RoomAnimalsTipLayer::updateMove); }

private:
    void shanShuoDesk();
    void stopShanShuoDesk();
    void updateMove();
    void showResultSound();
    void showConcreteAnimals(int animal);
    void stopLoops();
    void jackpotSound();

    Node& top_;
    betting::BetAreas areas_;
    Sprite* highlight_;
    Sprite* frame_;
    Node* strip_;
    Sprite* newest_;
    Label* sharkTime_;
    Label* allPayTime_;

    WheelSpin spin_;
    int animal_ = 0;
    int jackpot_ = 0;
    bool special_ = false;
    int specialLoop_ = 0;
    int fastLoop_ = 0;
    int slowLoop_ = 0;
    bool jackpotHeard_ = false;
};

/// Where the screen shows a slot; the zero point for a number that is none.
Vec2 slotPoint(int slot);

}  // namespace game::animals
