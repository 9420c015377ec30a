#pragma once

#include "protocol/animals.h"
#include "tables/animals/jackpot_popups.h"
#include "tables/animals/tip_layer.h"
#include "tables/betting/betting_scene.h"

namespace game::animals {

/// The eight animals, birds, beasts and the shark.
using protocol::animals::kAreas;
/// The jackpot's button, beside the actions of betting::TableAction.
constexpr int kJackpotAction = 114;

betting::TablePlan tablePlan(int roomType);
/// The chip chosen for a player who arrives with that gold; afterwards only the player changes it.
int startingChip(int gold);

/// A wheel of 28 animals round a board of eleven areas, with the golden shark, all-pay, all-lose and a jackpot.
class RoomAnimalsScene : public betting::BettingScene {
public:
    explicit RoomAnimalsScene(int roomType);

private:
    void handler_cmd(const JPacket& packet) override;
    void actionCallBack(int action) override;
    void handler_server_update_info_uc(const JPacket& packet);

    void onSnapshot(const JPacket& snapshot) override;
    void onPreparation(const JPacket& packet) override;
    void onDeal(const JPacket& start) override;
    void onGameEnd(const JPacket& result) override;
    void onResult(const JPacket& result) override;
    void onHistory(HistoryCause cause) override;

    void startAnimalsMove();
    /// The answer opens the jackpot's pop-up.
    void openJackpot();
    void updateJackPot(int total);
    void showEffectOpenJackpot(int openPot);
    void handle_getJackPot_uc(const JPacket& packet);
    void handle_getJackPotMessage_uc(const JPacket& packet);

    RoomAnimalsTipLayer* tip_;
    Label* jackpotTotal_;
    JPacket start_;
    int openPot_ = 0;
    JackpotNews jackpot_;
};

}  // namespace game::animals
