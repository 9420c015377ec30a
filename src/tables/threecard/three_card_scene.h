#pragma once

#include "core/sound.h"
#include "tables/kit/seat_record.h"
#include "tables/kit/table_scene.h"
#include "tables/threecard/action_bar.h"
#include "tables/threecard/card_layer.h"
#include "tables/threecard/chip_layer.h"
#include "tables/threecard/info_bar.h"
#include "tables/threecard/protocol.h"
#include "tables/threecard/seat_widget.h"
#include "tables/threecard/tip_layer.h"
#include "widgets/popup.h"

namespace game::threecard {

/// What differs between the two tables, apart from their layers.
struct TableTerms {
    Places seats;
    float raiseTop;
    int offerYuan;  ///< What a player who is short of gold is offered to spend.
    /// The server may call for the player, says so with "auto_call", and leaves the chips to be thrown.
    bool serverCalls;

    // Seconds from the end of a hand.
    float showdownAt;
    float balanceAt;
    float resetAt;
};

/// The layers of a table, which the table itself builds.
struct TableLayers {
    std::array<Own<SeatWidget>, kSeats> seats;
    Own<CardLayer> cards;
    Own<ChipLayer> chips;
    Own<InfoBar> info;
    Own<ActionBar> bar;
    Own<TipLayer> tips;

    /// Makes a layer of the table's own kind into one of the slots, and returns it as that kind.
    template <typename Kind, typename Slot, typename... Args>
    static Kind* fill(Own<Slot>& slot, Args&&... args) {
        auto layer = make<Kind>(std::forward<Args>(args)...);
        Kind* kept = layer.get();
        slot = std::move(layer);
        return kept;
    }
};

/// A table at which five seats play a hand. The server decides everything: a handler reads its message into the model
/// and tells the layers. Each heading names the file that defines its operations.
class ThreeCardScene : public TableScene {
protected:
    /// Chips lie beneath the cards while those move, and above everything on their way to the winner.
    enum ChipsZ { kChipsBeneath = 15, kChipsAbove = 45, kChipsOnTop = 100 };

    ThreeCardScene(const TableLink& link, SeatRecords seats, const TableTerms& terms);

    // --- The table and its seats (three_card_scene.cpp)

    void initRoom(TableLayers layers);
    void addFlopButton(Vec2 at);
    void enableFlop(bool enabled);
    /// Both handle what the two tables treat alike.
    void handler_cmd(const JPacket& packet) override;
    virtual void actionCallBack(int code);

    /// Null for an id that is no seat.
    PlayerModel* seatOf(JsonView id) const;
    /// The seats of a list of ids, each once.
    std::vector<PlayerModel*> seatsOf(JsonView ids) const;
    PlayerModel* ownSeat() const;
    bool isMyPlayer(const PlayerModel& seat) const { return &seat == ownSeat(); }
    static int getPosBySeatid(int seat);
    /// The seat record's sex, which picks the voices; 0 for an id that is no seat.
    int getSexBySeatid(int seat) const;
    static bool isState(int state);
    static int getSeatidByPos(int position);
    static int positionOf(const PlayerModel& seat) { return getPosBySeatid(seat.seatId); }
    Vec2 getPlayerPos(const PlayerModel& seat) const { return terms_.seats[positionOf(seat)]; }
    SeatWidget& widgetOf(const PlayerModel& seat) const { return *widgets_[positionOf(seat)]; }
    Party partyAt(PlayerModel* seat);

    /// Reads a player into the record of its "seatid", which it returns, and draws the seat.
    PlayerModel* seatPlayer(JsonView record);
    virtual void emptySeat(PlayerModel& seat);
    void showMoney(const PlayerModel& seat);
    /// The gold, diamonds and tickets of a message. The own model and a seat record name them alike.
    static void readPurse(auto& owner, JsonView record) {
        owner.money = record["money"].asInt();
        owner.rmb = record["rmb"].asInt();
        owner.coin = record["coin"].asInt();
    }
    /// Copies the own seat's purse into the model.
    void syncPlayerInfo();
    virtual void playerClickCallback(int position);
    /// The fields by which this table's server knows whom a gift or a magic item is for.
    virtual Json::Value aimAt(int seat, bool magic) const = 0;
    /// Opens a player's card, whose gifts and magic items go out with these fields.
    void openPlayerCard(const PlayerModel& player, const Json::Value& giftAim, const Json::Value& magicAim);

    void offerQuickChat(ChatType type);
    /// A quick phrase is also spoken. Returns false for a phrase that this client does not know.
    static bool speakPhrase(const JPacket& packet, const PlayerModel& speaker);
    /// The server has sent the player to another table, or away.
    void onOwnDeparture(const JPacket& packet, const char* toastKey);

    // --- A hand, from the deal to the empty table (hand_course.cpp)

    /// Forgets the table, and reads what every snapshot says of the hand.
    void beginSnapshot(const JPacket& packet);
    /// Draws a seat of a snapshot that was taken in mid-hand.
    virtual void restoreHand(PlayerModel& seat, JsonView record);
    void beginHand(const JPacket& packet);
    void payAnte(PlayerModel& seat, int ante, int& purse);
    /// Deals cards `first` to `last` to the packet's seats, and returns when the last one sets out.
    float deal(const JPacket& packet, int first, int last);
    /// Keeps the cards in the seat's record and turns them up in silence; returns how many.
    int turnUpOwnCards(PlayerModel& seat, JsonView holes);
    /// The same, each card flipping with a sound, as when the player looks.
    void showOwnCards(PlayerModel& seat, JsonView holes);
    void showStakes();

    virtual void handler_server_game_end_bc(const JPacket& packet);
    /// A seat is about to take that much experience.
    virtual void showProgress(const PlayerModel& seat, int exp) = 0;
    virtual void showWinCard();
    virtual void showBalance() = 0;
    virtual void resetGame();
    /// For a client that is catching up: the next hand must not be cleared away with the last.
    void cutSettlementShort();
    virtual void resetPlayer();
    /// What an entry of the last hand's "players" has won, or else staked.
    int amountOf(JsonView result) const;

    // --- The player's own turn (own_turn.cpp)

    virtual void nextUserEnterBet();
    virtual void stopAllTimer();
    void stopTip();
    /// Whether the player lacks that much gold, in which case more is offered.
    bool lacks(std::int64_t gold) const;
    Turn turn() const;
    /// The player's own move has gone out.
    virtual void onMoveSent(Move /*move*/) {}

    // --- Everybody's moves (moves.cpp)

    virtual void handler_server_bet_succ_bc(const JPacket& packet);
    virtual void handler_server_bet_succ_uc(const JPacket& packet);
    virtual void handler_server_use_prop_uc(const JPacket& packet);
    virtual void handler_server_use_prop_bc(const JPacket& packet);

    SeatRecords seats_;
    std::array<SeatWidget*, kSeats> widgets_{};
    CardLayer* cards_ = nullptr;
    ChipLayer* chips_ = nullptr;
    InfoBar* info_ = nullptr;
    ActionBar* bar_ = nullptr;
    TipLayer* tips_ = nullptr;
    Node* top_ = nullptr;  ///< Holds the buttons, the overlay and the pickers.
    MyButton* flopButton_ = nullptr;

    JPacket endJpacket_;
    bool quickChatOn_ = true;

private:
    void faPaiOver();
    /// Returns whether there was an all-in to end.
    bool endAllIn();
    void playRoomMusic();
    /// Moves the chips under or over the cards, as they fly.
    void changeCoinLayer(ChipsZ z) { chips_->setZ(z); }
    /// The venue's chips are those of the raise picker.
    void initRaise();
    void recordResult(JsonView result);

    void handler_server_next_bet_bc(const JPacket& packet);
    void checkCanCompareCard();
    void call();
    void startRaiseDialog();
    void raiseCallBack(int chip);
    void payStake(int chip, Move move, JsonFields fields);
    void startCompareDialog();
    void compareCallBack(int position);
    void see();
    void fold();
    void allIn();
    /// Switches calling by itself on or off; switched on during the player's turn, it calls at once.
    void callAllCallBack();
    void resetCallAll();
    void listerCallAll();
    void sendMove(Move move, JsonFields fields = {});
    void closePicker();

    void readStakes(PlayerModel& actor, const JPacket& packet);
    void throwChips(const PlayerModel& seat, Stack stack, bool audible);
    void throwStake(const PlayerModel& actor, const JPacket& packet);
    void announce(const PlayerModel& actor, Hint hint, GameEffectId voice);
    void onCall(PlayerModel& actor, const JPacket& packet);
    void onRaise(PlayerModel& actor, const JPacket& packet);
    void onLook(PlayerModel& actor);
    void onFold(PlayerModel& actor);
    void onAllIn(PlayerModel& actor, const JPacket& packet);
    void onCompare(PlayerModel& actor, const JPacket& packet, bool allIn);
    void showLoseDelay();
    void startTip();

    TableTerms terms_;
    Handle<Popup> picker_;
    bool callAllOn_ = false;
    bool turnOpen_ = false;   ///< It is the player's turn, and a call could still be made.
    bool allInLock_ = false;  ///< Somebody has gone all-in in this hand.
};

}  // namespace game::threecard
