#pragma once

#include "tables/banker/banker_model.h"
#include "tables/banker/banker_rules.h"
#include "tables/banker/button_layer.h"
#include "tables/banker/card_layer.h"
#include "tables/banker/tip_layer.h"
#include "tables/betting/panels.h"
#include "tables/kit/repeat_bet.h"
#include "tables/kit/seat_record.h"
#include "tables/kit/table_scene.h"

namespace game::banker {

/// The hundred-player table, at which a crowd bets on four hands against the banker's. Each heading names the file that
/// defines its operations.
class RoomMillion2Scene : public TableScene {
public:
    RoomMillion2Scene();

private:
    // --- Layers, buttons and the queue for the bank (banker_scene.cpp)
    void initRoom();
    void onExit() override;
    void onBack() override { actionCallBack(TableAction::Menu); }
    void onReconnect() override { stopTipShown_ = false; }
    void handler_cmd(const JPacket& packet) override;
    void actionCallBack(int action);
    void leave();
    void openQueue();
    void requestQueue();
    void sendRequestJackPotInfo() { client().send(Request::Jackpot); }
    void handler_server_up_table_info_uc(const JPacket& packet);
    void handler_server_request_up_table_uc(const JPacket& packet);
    void handler_server_request_down_table_uc();
    void handler_server_history_bc(const JPacket& packet);
    void handler_server_pot_info_ui(const JPacket& packet);

    // --- Bets (banker_bets.cpp)
    void betCallback(int column);
    /// What a bet on a column names as its "seatid": the area's id, or the column itself while the player holds the
    /// bank, whose bets the server refuses.
    int getSeatidByPos(int column) const { return seatidOfColumn(column, holdsBank()); }
    void betAgainCallback();
    void forgetStakes();
    void showWager(const betting::Wager& wager);
    void handler_server_bet_start_bc(const JPacket& packet);
    void handler_server_my_bet_uc(const JPacket& packet);
    void handler_server_my_bet_err_uc(const JPacket& packet);
    void handler_server_all_bet_bc(const JPacket& packet);
    void handler_server_bet_stop_bc(const JPacket& packet);

    // --- The round (banker_round.cpp)
    void resetGame();
    void handler_server_table_info_uc(const JPacket& packet);
    void restoreRound(const JPacket& snapshot);
    void deal(bool payAll);
    void faPaiOver();
    void handler_server_game_start_bc(const JPacket& packet);
    void handler_server_compare_card_bc(const JPacket& packet);
    void showResult();
    void showJackpot();
    void delayShowGoldAnimation();
    void handler_server_win_uc(const JPacket& packet);
    void handler_server_win_uc2(const JPacket& packet);
    void handler_server_card_pot_uc(const JPacket& packet);
    /// The player's share of the jackpot floats up, and the gold owed since is shown.
    void showDelayAddJackPotMoney(int share);
    void handler_server_game_end_bc(const JPacket& packet);
    /// With the banker's name at the end of the round.
    void showWinBalance(const JPacket& result, const std::string& bankerName);
    void takeOwnExperience(int exp);
    void takeExperience(PlayerModel& player, int exp, Vec2 sparkAt);

    // --- People (banker_people.cpp)
    PlayerModel& banker() const { return seats_.front(); }
    bool holdsBank() const { return bankerModel().ownSeat != kNoSeat; }
    betting::Chairs& chairs() const { return buttons_->chairs(); }
    void setOwnSeat(int seat);
    void changeOwnSeat(int seat);
    void setBanker(int uid, const JPacket& record);
    /// The house takes the bank that nobody holds.
    void systemUpTable();
    void setOwnGold(int gold);
    void setBankerGold(int gold);
    void showOwnMoney() override;
    void bookMoney(const JPacket& packet);
    void clickChaireCallback(int chair);
    void requestSitDown(int chair);
    void openCard(PlayerModel player, int target);
    /// The point of a column, from 1 on the left, or of the banker's hand (0); any other lies off the table.
    static Vec2 getPlayerPos(int column);
    /// The hand under which the layers address a seat id, counted on from the player's own seat when there is one.
    int getPosBySeatid(int seat) const;
    /// Where gifts and gained points fly for a chair, the crowd (4 or no seat), the player (7) or the banker (8).
    static Vec2 getPositionBySeatId(int id);
    Party partyOf(int uid, int chair);
    void handler_server_login_succ_bc(const JPacket& packet);
    void handler_server_logout_succ_bc(const JPacket& packet);
    void handler_server_ready_succ_bc(const JPacket& packet);
    void handler_server_down_table_bc();
    void handler_server_up_table_bc(const JPacket& packet);
    void handler_server_sit_succ_uc(const JPacket& packet);
    void handler_server_stand_succ_bc(const JPacket& packet);
    void handler_server_update_info_uc(const JPacket& packet);
    void handler_server_chat_bc(const JPacket& packet);
    /// A chat or a face message, at its sender's chair, at the banker, or from the crowd.
    void newShowChat(const JPacket& packet);
    void handler_server_bigface_bc(const JPacket& packet);
    /// A magic item thrown from a chair, by the banker (who holds a seat), the player or one of the crowd.
    void showNewBigFace(int throwerChair, int target, int throwerSeat, int kind, int sex, int uid);
    void handler_server_get_box_bc(const JPacket& packet);
    void handler_server_get_lottery_bc(const JPacket& packet);
    void handler_server_receive_giveout_uc(const JPacket& packet);
    void handler_server_giveout_succ_uc(const JPacket& packet);
    void handler_server_gift_bc(const JPacket& packet);

    const SeatRecords seats_{bankerModel().seats};  ///< The banker, then the chairs.
    betting::BankerPanel* bankerPanel_ = nullptr;
    betting::OwnPanel* ownPanel_ = nullptr;
    RoomMillion2CardLayer* cards_ = nullptr;
    RoomMillion2ButtonLayer* buttons_ = nullptr;
    RoomMillion2TipLayer* tips_ = nullptr;

    // From the snapshot
    bool hadSnapshot_ = false;
    bool stopTipShown_ = false;
    bool waitingToJoin_ = false;  ///< Its countdown runs until the next deal.
    int bettingSeconds_ = 30;
    int afterResultSeconds_ = 0;
    betting::SeatTerms seatTerms_;

    // The player's bets
    RepeatBet repeat_{kAreas};  ///< By area id less 1.
    bool resultSeen_ = false;   ///< Since the snapshot.
    bool repeatRefused_ = false;
    int ownPrize_ = 0;

    // The round
    bool dealt_ = false;
    ChipCount chipCount_;
    JPacket comparison_;
    int revealStep_ = 0;
    int jackpotShares_ = 0;
    /// The gold after a jackpot share that is still to be shown, unless something newer has been heard.
    std::optional<int> goldOwed_;
};

}  // namespace game::banker
