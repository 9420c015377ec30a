#pragma once

#include "tables/contest/button_layer.h"
#include "tables/contest/contest_layers.h"
#include "tables/contest/contest_protocol.h"
#include "tables/contest/contest_tips.h"
#include "tables/contest/side_tally.h"
#include "tables/threecard/three_card_scene.h"

namespace game::contest {

/// The contest table: five play, and everybody else bets on who will win, sits on a side chair or queues for a seat.
/// Each heading names the file that defines its operations.
class RoomMillionScene : public threecard::ThreeCardScene {
public:
    static Own<Scene> scene() { return sceneOf<RoomMillionScene>(); }

    RoomMillionScene();

private:
    // --- The scene (room_million_scene.cpp)

    void addLayers();
    void handler_cmd(const JPacket& packet) override;
    void actionCallBack(int code) override;
    void onBack() override;
    void leave();
    void showOwnMoney() override;
    void playerClickCallback(int position) override;
    Json::Value aimAt(int seat, bool magic) const override;
    bool isSpectator() const { return !ownSeat(); }
    /// Lays out the bottom of the screen for a spectator, or for a seated player.
    void showRole();
    void showFlopMachinePos(bool seated);

    // --- The seated hand (contest_hand.cpp)

    void handler_server_table_info_uc(const JPacket& packet);
    void restoreSeat(JsonView record);
    void handler_server_login_succ_bc(const JPacket& packet);
    void handler_server_logout_succ_bc(const JPacket& packet);
    void handler_server_ready_succ_bc(const JPacket& packet);
    void handler_server_game_preready_bc();
    void handler_server_game_start_bc(const JPacket& packet);
    void handler_server_game_end_bc(const JPacket& packet) override;
    void showProgress(const PlayerModel& seat, int exp) override;
    void showBalance() override;
    void fillBalance(bool again);
    void showBalanceAgain();
    void resetGame() override;

    // --- Side bets (contest_side_bets.cpp)

    void handler_server_bet_start_bc(const JPacket& packet);
    void offerSideBets();
    void betCallback(int position);
    void handler_server_my_bet_uc(const JPacket& packet);
    void handler_server_all_bet_bc(const JPacket& packet);
    void handler_server_bet_stop_bc(const JPacket& packet);
    void restoreSideBets(PlayerModel& seat, JsonView record);
    void restoreChairChips(const JPacket& packet);
    /// With the sound of coins, unless `ringing` is off.
    void throwSideChips(const PlayerModel& seat, int owner, std::int64_t count, bool ringing = true);
    void showSideTotal(PlayerModel& seat, JsonView bets);
    void showSidePot(const JPacket& packet);
    void delayShowBetMove();
    void handler_server_win_uc(const JPacket& packet);

    // --- Side chairs and the queue for a seat (contest_seating.cpp)

    void clickChaireCallback(int chair);
    void handler_server_sit_succ_uc(const JPacket& packet);
    void handler_server_stand_succ_bc(const JPacket& packet);
    void openQueue();
    void requestQueue();
    void showQueue();
    void handler_server_request_up_table_uc(const JPacket& packet);
    void handler_server_request_down_table_uc(const JPacket& packet);
    void handler_server_up_table_bc(const JPacket& packet);
    void handler_server_down_table_bc(const JPacket& packet);

    // --- What goes on beside the game (contest_messages.cpp)

    /// Whom a message means by its "seatid", "side_id" and "uid".
    Party sender(const JPacket& packet);
    Party target(const JPacket& packet);
    Party partyOf(JsonView seat, JsonView side, int uid);
    /// Of a side chair, the crowd (kCrowd or kNoSide) or kOwnSide; (0, 0) for anything else.
    static Vec2 getPositionBySideId(int side);
    /// Books a message's "money" to its sender.
    void bookMoney(const JPacket& packet);
    void handler_server_chat_bc(const JPacket& packet);
    void handler_server_face_bc(const JPacket& packet);
    /// A face sent from a side chair.
    void newShowFaceMillion(const JPacket& packet);
    void handler_server_bigface_bc(const JPacket& packet);
    /// A magic item thrown at a seated player or at a chair's.
    void newShowChat(const JPacket& packet);
    void handler_server_update_info_uc(const JPacket& packet);
    void handler_server_get_lottery_bc(const JPacket& packet);
    void handler_server_receive_giveout_uc(const JPacket& packet);
    void handler_server_giveout_succ_uc(const JPacket& packet);
    void handle_server_flopCard_uc(const JPacket& packet);
    void handle_server_flopCard_bc(const JPacket& packet);

    // The layers, as what they are at this table.
    RoomMillionCardLayer& cards() const { return *cardLayer_; }
    RoomMillionButtonLayer& buttons() const { return *buttonLayer_; }
    RoomMillionTipLayer& tips() const { return *tipLayer_; }
    betting::Chairs& chairs() const { return buttons().chairs(); }

    RoomMillionCardLayer* cardLayer_ = nullptr;
    RoomMillionButtonLayer* buttonLayer_ = nullptr;
    RoomMillionTipLayer* tipLayer_ = nullptr;
    Label* sidePot_ = nullptr;
    SideTally tally_;
    betting::SeatTerms chairTerms_;
    JPacket upTableInfo_;  ///< The last word on the queue.
    int betCountdown_ = 30;
    bool oneSeatOnly_ = false;  ///< A spectator may back only one seat in a hand.
    bool betInFlight_ = false;
    bool stopTipShown_ = false;
    bool handDealt_ = false;
};

}  // namespace game::contest
