#pragma once

#include "tables/betting/bet_tally.h"
#include "tables/betting/road_map.h"
#include "tables/betting/table_plan.h"
#include "tables/kit/repeat_bet.h"
#include "tables/kit/seat_record.h"
#include "tables/kit/table_scene.h"

namespace game::betting {

/// A table at which a crowd bets on areas against a bank. A member hands in its TablePlan, adds its pictures, and
/// shows its game from the hooks. Each heading names the file that defines its operations.
class BettingScene : public TableScene {
protected:
    /// The order of the scene's layers, and of those within the overlay.
    enum Depth { kGroundZ = -1, kBoardZ = 4, kPanelsZ = 3, kButtonsZ = 12, kCardsZ = 17, kOverlayZ = 18 };
    enum OverlayDepth { kChipsZ = 1, kNumbersZ = 2, kCountdownZ = 3, kEffectsZ = 999, kBannersZ = 10000000 };

    enum class HistoryCause { Snapshot, Answer, Result };

    explicit BettingScene(TablePlan plan);

    // --- What a member does. Each hook runs after the steps that all tables share.

    virtual void onSnapshot(const JPacket& /*snapshot*/) {}
    virtual void onPreparation(const JPacket& /*packet*/) {}
    virtual void onBettingOpened() {}
    /// An accepted bet of the player's, or a broadcast of everybody's.
    virtual void onBets(const JPacket& /*packet*/) {}
    virtual void onDeal(const JPacket& deal) = 0;
    /// The result has arrived, and is not shown yet.
    virtual void onGameEnd(const JPacket& /*result*/) {}
    virtual void onResult(const JPacket& result) = 0;
    /// The chips are leaving the areas.
    virtual void onSettlement() {}
    /// `history()` has changed; for an Answer, the player has asked to see it.
    virtual void onHistory(HistoryCause cause) = 0;
    /// Whether the areas can take these stakes, by area id; if not, says why.
    virtual bool mayStake(const std::vector<int>& /*stakes*/, bool /*repeated*/) { return true; }
    virtual int stake() const { return selector_->selected(); }
    /// From the showing of a result until its winning areas blink.
    virtual float winBlinkDelay(const JPacket& /*result*/) const { return 1; }

    /// A member with commands or buttons of its own overrides these, and hands the rest on.
    void handler_cmd(const JPacket& packet) override;
    virtual void actionCallBack(int action);

    const TablePlan& plan() const { return plan_; }
    /// The centre of an area.
    Vec2 getBJLBetPos(int area) const { return plan_.areas.at(area).box.center(); }
    const History& history() const { return history_; }
    PlayerModel& banker() const;
    /// The button of the plan with that action.
    MyButton* button(int action) const { return buttons_->child<MyButton>(action); }
    Node& overlay() const { return *overlay_; }
    BetBoard& board() const { return *board_; }
    AreaNumbers& numbers() const { return *numbers_; }
    ChipLayer& chips() const { return *chips_; }
    Chairs& chairs() const { return *chairs_; }
    Countdown& countdown() const { return *countdown_; }

    /// Otherwise only the first snapshot says that a round is under way.
    void showStopTipAgain() { hadSnapshot_ = false; }
    /// Takes somebody's gold from a message's "uid", "side_id" and "money", and shows it wherever they are.
    void bookMoney(const JPacket& packet);

private:
    // --- Layers, buttons and the queue for the bank (betting_scene.cpp)
    void initRoom();
    void onBack() override { actionCallBack(TableAction::Menu); }
    void openBackMenu();
    void leave();
    void requestQueue();
    void handler_server_upBanker_info_uc(const JPacket& packet);
    void handler_server_request_upBanker_uc(const JPacket& packet);
    void handler_server_request_downBanker_uc(const JPacket& packet);

    // --- Bets (betting_bets.cpp)
    void setBettingOpen(bool open);
    void ButtonCallback(int area);
    void betAgainCallback();
    /// Enables or disables the repeat bet, whose button stays in view.
    void setRepeatBetsBtnVisable(bool enabled) { button(TableAction::Repeat)->setEnabled(enabled); }
    void sendBet(int area, int gold);
    void forgetStakes();
    void showWager(const Wager& wager, bool nods = true);
    void showTotals(const JPacket& packet);
    void handler_server_my_bet_uc(const JPacket& packet);
    void handler_server_betting_err_uc(const JPacket& packet);
    void handler_server_all_bet_bc(const JPacket& packet);

    // --- The round (betting_round.cpp)
    void handler_server_table_info_uc(const JPacket& packet);
    void restoreRound(const JPacket& snapshot);
    void handler_server_game_preready_bc(const JPacket& packet);
    void handler_server_bet_start_bc();
    void handler_server_game_start_bc(const JPacket& packet);
    void handler_server_game_end_bc(const JPacket& packet);
    void handler_server_player_win_uc(const JPacket& packet);
    void showResultDelay(const JPacket& result);
    /// With the banker's name at the end of the round.
    void showWinBalance(const JPacket& result, const std::string& bankerName);
    void delayShowGoldAnimation(const JPacket& result);
    void showResultDelay2(const JPacket& ownResult);
    std::vector<AreaOutcome> outcomesOf(const JPacket& result) const;
    void setHistory(const History& history, HistoryCause cause);
    void showLaba();
    void hideLaba();

    // --- People (betting_people.cpp)
    void seatEverybody(const JPacket& snapshot);
    void setBanker(const JPacket& packet);
    void showOwnMoney() override;
    void takeExperience(PlayerModel& player, int exp, OptionalVec2 sparkAt);
    bool isBanker(int uid) const;
    /// Where gifts and gained points fly for a chair, the crowd (6 or no chair), the player (7) or the banker (8).
    Vec2 getPositionBySeatId(int id) const;
    Party partyOf(int uid, int chair);
    void clickChaireCallback(int chair);
    void requestSitDown(int chair);
    void openCard(PlayerModel player, int seat);
    void handler_server_up_banker_succ_bc(const JPacket& packet);
    void handler_server_update_info_uc(const JPacket& packet);
    void handler_server_sit_succ_uc(const JPacket& packet);
    void handler_server_stand_succ_bc(const JPacket& packet);
    void handler_server_chat_bc(const JPacket& packet);
    /// A chat or a face message, at its sender's chair, at the banker, or from the crowd.
    void newShowChat(const JPacket& packet);
    void handler_server_bigface_bc(const JPacket& packet);
    /// A magic item thrown from a chair, by the banker, the player or one of the crowd, at a chair or the banker.
    void showNewBigFace(int throwerChair, int target, int kind, int sex, int uid);
    /// Where chat and magic items show for a chair, the crowd (6), the banker (7) or the player (8).
    Vec2 getChairFacePos(int index) const;
    void handler_server_get_lottery_bc(const JPacket& packet);
    void handler_server_gift_bc(const JPacket& packet);

    const TablePlan plan_;
    const SeatRecords seats_;  ///< The banker, then the chairs.

    Node* buttons_ = nullptr;
    Node* overlay_ = nullptr;
    Node* effects_ = nullptr;
    Handle<Node> hornBar_;
    BetBoard* board_ = nullptr;
    AreaNumbers* numbers_ = nullptr;
    ChipLayer* chips_ = nullptr;
    ChipSelector* selector_ = nullptr;
    Countdown* countdown_ = nullptr;
    Banners* banners_ = nullptr;
    Chairs* chairs_ = nullptr;
    OwnPanel* ownPanel_ = nullptr;
    BankerPanel* bankerPanel_ = nullptr;
    CornerButtons* corners_ = nullptr;

    // From the snapshot
    bool hadSnapshot_ = false;
    int leastGoldToBet_ = 0;
    SeatTerms seatTerms_;
    int bettingSeconds_ = 0;
    int pauseSeconds_ = 0;

    BetTally tally_;
    RepeatBet repeat_;
    bool playedLastRound_ = false;
    int ownPrize_ = 0;
    History history_;
    // A result is shown seconds after it arrives. These keep it from undoing what has been heard since.
    bool historyOwed_ = false;
    std::optional<int> goldOwed_;
};

}  // namespace game::betting
