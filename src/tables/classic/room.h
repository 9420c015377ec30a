#pragma once

#include "tables/classic/room_layers.h"
#include "tables/threecard/three_card_scene.h"

namespace game::classic {

/// The classic table: the player has one of the five seats, and plays hand after hand. Each heading names the file
/// that defines its operations.
class Room : public threecard::ThreeCardScene {
public:
    static Own<Scene> scene() { return sceneOf<Room>(); }

    Room();

private:
    // --- The scene (room.cpp)

    void addScenery();
    void addLayers();
    void handler_cmd(const JPacket& packet) override;
    void actionCallBack(int code) override;
    void onBack() override;
    void leave();
    Json::Value aimAt(int seat, bool magic) const override;

    // --- Seats and hands (room_hand.cpp)

    void handler_server_table_info_uc(const JPacket& packet);
    void restoreSeat(JsonView record);
    void handler_server_login_succ_bc(const JPacket& packet);
    void handler_server_logout_succ_bc(const JPacket& packet);
    void handler_server_game_preready_bc(const JPacket& packet);
    void handler_server_ready_succ_bc(const JPacket& packet);
    void getReady();
    void canEnterReady();
    void checkShowTimeCount();
    void checkWaitNums();
    void showMatchProgress();

    void handler_server_game_start_bc(const JPacket& packet);
    void showMatchBanner();
    void handler_server_get_two_card(const JPacket& packet);
    void nextUserEnterBet() override;
    void stopAllTimer() override;
    void handler_server_bet_succ_bc(const JPacket& packet) override;
    void handler_server_game_end_bc(const JPacket& packet) override;
    void showProgress(const PlayerModel& seat, int exp) override;
    void showWinCard() override;
    void showBalance() override;
    void resetGame() override;
    void countPlayedHand();
    void onMoveSent(threecard::Move move) override;
    /// -1 starts the count of blind moves afresh; 1 counts a move, if made without looking.
    void checkNoSeeCard(int step);

    // --- Prop cards, and what goes on beside the hand (room_messages.cpp)

    void checkPropInfo();
    void offerProps();
    void handler_server_bet_succ_uc(const JPacket& packet) override;
    void handler_server_use_prop_uc(const JPacket& packet) override;
    void handler_server_use_prop_bc(const JPacket& packet) override;
    void handler_server_chat_bc(const JPacket& packet);
    void handler_server_face_bc(const JPacket& packet);
    void handler_server_bigface_bc(const JPacket& packet);
    void handler_server_update_info_uc(const JPacket& packet);
    void handler_server_get_lottery_bc(const JPacket& packet);
    void Handle_requestServerCard(const JPacket& packet);
    void Handle_Guangboxiaoxi(const JPacket& packet);

    // The layers, as what they are at this table.
    RoomPlayer& player(const PlayerModel& seat) const { return *players_[positionOf(seat)]; }
    RoomCard& cards() const { return *cardLayer_; }
    RoomInfo& info() const { return *infoLayer_; }
    RoomAction& bar() const { return *actionLayer_; }
    RoomTip& tips() const { return *tipLayer_; }

    std::array<RoomPlayer*, threecard::kSeats> players_{};
    RoomCard* cardLayer_ = nullptr;
    RoomInfo* infoLayer_ = nullptr;
    RoomAction* actionLayer_ = nullptr;
    RoomTip* tipLayer_ = nullptr;
    Label* matchLabel_ = nullptr;
    bool preReady_ = false;      ///< The server has announced the next hand.
    bool readyAllowed_ = false;  ///< The last hand has been cleared away.
    bool handJoined_ = false;
    bool handCounted_ = false;  ///< For the achievements, which count each hand once.
};

}  // namespace game::classic
