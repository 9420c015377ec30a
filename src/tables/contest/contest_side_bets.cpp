// The spectators' bets on who will win the hand.

#include "core/bridge.h"
#include "core/checked.h"
#include "core/model.h"
#include "protocol/fields.h"
#include "tables/contest/room_million_scene.h"
#include "tables/threecard/flop_machine.h"

namespace game::contest {

namespace field = protocol::field;

using namespace threecard;

namespace {

constexpr int kSideBetOfferYuan = 10;
constexpr Vec2 kOwnCorner{50, 50};
constexpr Vec2 kOwnExpAt{55, 80};

// The range check matters as much as the occupied flag: callers use the number as an index, among
// others into the bitset of winning chairs.
bool isTakenChair(JsonView side) {
    const int chair = side[field::kSideId].asInt();
    return side[field::kOccupied].asInt() != 0 && chair >= 0 && chair < kSideChairs;
}

}  // namespace

void RoomMillionScene::handler_server_bet_start_bc(const JPacket& packet) {
    cutSettlementShort();
    oneSeatOnly_ = packet[field::kBettingType].asInt() == 1;
    quickChatOn_ = !isSpectator();
    // The state and the seats' `ready` marks must be set before showRole at the end, because it
    // calls offerSideBets, which opens nothing unless the state is BetsOpen and a seat's mark is
    // 1.
    model().tableState = ContestState::BetsOpen;
    tips().banners().removeStopBetStateTip();
    tips().banners().showStateTip(true);
    tips().showGameBeginTime(betCountdown_);
    FanpaijiLayer::removeScene();
    showSidePot(packet);

    // Clearing every mark first closes the seats that the packet does not list, such as one that
    // played the last hand but sits this one out.
    for (PlayerModel& seat : seats_) seat.ready = 0;
    for (PlayerModel* seat : seatsOf(packet[field::kSeatids])) {
        seat->ready = 1;
        cards().setBetFlagVisble(positionOf(*seat));
    }
    betInFlight_ = false;
    isSpectator() ? showRole() : enableFlop(false);
}

// Hides every area before it opens any, so it can be called again after a change of role or state,
// and for a seated player it only hides.
void RoomMillionScene::offerSideBets() {
    buttons().hideAllBetVisble();
    if (!isSpectator() || !isState(ContestState::BetsOpen)) return;
    for (const PlayerModel& seat : seats_) {
        if (seat.ready != 1) continue;
        buttons().setBetVisble(positionOf(seat));
        tips().showShanShuoBetDes(positionOf(seat));
    }
    // Looks for a seat that the player has backed already, as after a restored table. With seats
    // 0, 2 and 3 ready and 50 on seat 2, three areas open and, under the one-seat rule, those of 0
    // and 3 are hidden again.
    const auto backed = std::ranges::find_if(seats_, [](const PlayerModel& seat) { return seat.myBet > 0; });
    if (oneSeatOnly_ && backed != seats_.end()) buttons().hideAllBetVisbleBut(positionOf(*backed));
}

// One bet at a time: betInFlight_ blocks further taps until the server accepts or refuses the bet,
// or a new round of betting starts. It is raised only after the money check, so a player who is
// short of money is not locked out.
void RoomMillionScene::betCallback(int position) {
    if (betInFlight_) return;
    const int chip = buttons().chipRadio().selected();
    model().payKind = PayKind::Recharge;
    if (model().checkNoMoney(chip, kSideBetOfferYuan)) return;
    betInFlight_ = true;
    client().send(ContestRequest::SideBet,
                  {{field::kSeatid, getSeatidByPos(position)}, {field::kBetType, chip}, {"my_money", chip}});
}

// The lock is released and the player's money booked before the seat is looked up, so both happen
// even if the packet names no valid seat.
void RoomMillionScene::handler_server_my_bet_uc(const JPacket& packet) {
    betInFlight_ = false;
    model().money = packet[field::kMoney].asInt();
    model().piggyMoney = packet[field::kPiggyMoney].asInt();
    showOwnMoney();
    showSidePot(packet);
    const int chair = packet[field::kSideId].asInt();
    chairs().updateSitUserMoney(chair, model().money);

    PlayerModel* seat = seatOf(packet[field::kSeatid]);
    if (!seat) return;
    // The packet carries the player's total on this seat, so it replaces the old figure and is not
    // added to it.
    seat->myBet = packet[field::kBuyTotalBet].asInt();
    showSideTotal(*seat, packet.view());
    cards().setMyBetValue(positionOf(*seat), seat->myBet);
    tally_.addOwn(seat->seatId, seat->myBet);
    // Only the crowd's chip rings: the player's own from a chair flies in silence.
    const int owner = chairs().occupant(chair) ? chair : kCrowd;
    throwSideChips(*seat, owner, 1, owner == kCrowd);
    if (oneSeatOnly_) buttons().hideAllBetVisbleBut(positionOf(*seat));
}

// A seat's count includes the chips from the side chairs, as restoreChairChips also relies on, so
// the chairs go through the tally before the crowd does. The player's own chair is skipped,
// because handler_server_my_bet_uc has already thrown those chips.
void RoomMillionScene::handler_server_all_bet_bc(const JPacket& packet) {
    showSidePot(packet);
    for (const JsonView side : packet[field::kSides]) {
        if (!isTakenChair(side) || side[field::kUid].asInt() == model().uid) continue;
        const int chair = side[field::kSideId].asInt();
        chairs().updateSitUserMoney(chair, side[field::kMoney].asInt());
        for (const PlayerModel& seat : seats_) {
            throwSideChips(seat, chair,
                           tally_.fromChair(chair, seat.seatId, side[field::kBetCount][seat.seatId].asInt()));
        }
    }
    for (const JsonView bets : packet[field::kBets]) {
        PlayerModel* seat = seatOf(bets[field::kSeatid]);
        if (!seat) continue;
        showSideTotal(*seat, bets);
        throwSideChips(*seat, kCrowd, tally_.fromCrowd(seat->seatId, bets[field::kBetCount].asInt()));
    }
}

void RoomMillionScene::handler_server_bet_stop_bc(const JPacket& packet) {
    // From here on offerSideBets opens nothing, so a later showRole cannot bring the betting areas
    // back.
    model().tableState = ContestState::BetsClosed;
    for (const JsonView bets : packet[field::kBets]) {
        if (PlayerModel* seat = seatOf(bets[field::kSeatid])) showSideTotal(*seat, bets);
    }
    tips().hideCountTimeState();
    tips().sideChips().moveAllJettonToPot(true);
    buttons().hideAllBetVisble();
    bar_->hideBetBtn(isSpectator());
    bar_->hideChatShow();
}

// Needs seat.ready to be restored already. The chips are laid out as the crowd's, straight through
// showBetAnimation, so no coins ring and no chair plays a throw for bets made earlier.
void RoomMillionScene::restoreSideBets(PlayerModel& seat, JsonView record) {
    const int position = positionOf(seat);
    if (seat.ready == 1) cards().setBetFlagVisble(position);
    seat.myBet = record[field::kBuyTotalBet].asInt();
    cards().setMyBetValue(position, seat.myBet);
    showSideTotal(seat, record);
    tally_.restore(seat.seatId, record[field::kBetCount].asInt(), seat.myBet);
    tips().sideChips().showBetAnimation(position, kCrowd, record[field::kBetCount].asInt());
}

// They are among the chips that the seats' counts have laid out already.
void RoomMillionScene::restoreChairChips(const JPacket& packet) {
    for (const JsonView side : packet[field::kSides]) {
        if (!isTakenChair(side)) continue;
        for (const PlayerModel& seat : seats_) {
            tally_.restoreChair(side[field::kSideId].asInt(), seat.seatId, side[field::kBetCount][seat.seatId].asInt());
        }
    }
}

// A count of zero or less does nothing at all, which lets callers pass on the tally's answer
// unchecked: a seat without new chips stays still and silent.
void RoomMillionScene::throwSideChips(const PlayerModel& seat, int owner, std::int64_t count, bool ringing) {
    if (count <= 0) return;
    tips().sideChips().showBetAnimation(positionOf(seat), owner, count);
    chairs().playUserBet(owner, RoomMillionConfig::getBetBtnPos(positionOf(seat)));
    if (ringing) sound().playEffect("Sound/coins_fly_in_short.mp3");
}

void RoomMillionScene::showSideTotal(PlayerModel& seat, JsonView bets) {
    // seatBet is the whole sum on the seat, while myBet holds the player's own part of it.
    seat.seatBet = bets[field::kBetMoney].asInt();
    cards().setBetValue(positionOf(seat), seat.seatBet);
}

void RoomMillionScene::showSidePot(const JPacket& packet) {
    sidePot_->setText(std::to_string(packet[field::kTotalMoney].asInt64()));
}

// Works from endJpacket_, the stored packet of the hand's end, so that has to be in place before
// this runs.
void RoomMillionScene::delayShowBetMove() {
    cards().removeAllBet();
    showSidePot(endJpacket_);

    std::bitset<kSideChairs> chairWon;
    for (const JsonView side : endJpacket_[field::kSides]) {
        const int chair = side[field::kSideId].asInt();
        PlayerModel* occupant = isTakenChair(side) ? chairs().occupant(chair) : nullptr;
        if (!occupant) continue;
        // A chair counts as a winner if any of its bets won, even when it lost more on others.
        // With 50 won and 80 lost its bit is set, yet the figure shown below is -30. The
        // difference is taken in 64 bits and then saturated, so it cannot wrap round.
        chairWon[chair] = side[field::kWin].asInt() > 0;
        chairs().updateSitUserMoney(chair, side[field::kMoney].asInt());
        chairs().showSitUserAdddMoney(chair,
                                      saturate(std::int64_t{side[field::kWin].asInt()} - side[field::kLose].asInt()));
        // The levels are compared before the occupant's exp is overwritten below; the other way
        // round, no rise would ever show.
        if (XOLModel::getLevel(side[field::kExp].asInt()) > XOLModel::getLevel(occupant->exp)) {
            effects::showLevel(*tips_, RoomMillionConfig::getChairPos(chair), 1.3f);
        }
        occupant->exp = side[field::kExp].asInt();
    }
    // The winning chips must move before clearBetJetton takes the bets away.
    if (endJpacket_[field::kAwardsNumbers].asInt() > 0) tips().sideChips().playWinJettonAnimation(chairWon);
    tips().sideChips().clearBetJetton();
}

void RoomMillionScene::handler_server_win_uc(const JPacket& packet) {
    XOLModel& me = model();
    const int exp = packet[field::kExp].asInt();
    me.money = packet[field::kMoney].asInt();
    showOwnMoney();
    // Only a spectator's exp is booked here. It is stored last, since the level gift and both
    // effects depend on the difference from the old value.
    if (isSpectator()) {
        if (XOLModel::getLevel(exp) > XOLModel::getLevel(me.exp)) {
            effects::showLevel(*tips_, kOwnCorner, 1.3f);
            me.levelGift(exp);
        }
        if (exp > me.exp) effects::showMyLevel(*tips_, kOwnExpAt, 1.5f);
        me.exp = exp;
    }
    tips().setMyExpInfo(exp);

    // The prize decides first: a prize of 200 on a stake of 300 is still announced as a win of
    // 200. With no prize and 300 staked, the loss of 300 is told. A player who did not bet sees
    // neither.
    if (const int prize = packet[field::kPrize].asInt(); prize >= 1) {
        showToast(fmt::format("恭喜你，您本局压中{}", prize));
    } else if (tally_.ownStake() > 0) {
        showToast(fmt::format("很遗憾，您本局输了{}", tally_.ownStake()));
    }
    me.updateMoneyInRoom();
}

}  // namespace game::contest
