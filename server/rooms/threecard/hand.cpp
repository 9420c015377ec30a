/*
 * Plays one hand, from the shuffle and antes until one active player is left. Between steps it
 * waits on the clock: openTurn awaits a move, the move is paid or folded, and pause leads to
 * advance, which finishes, deals the last two cards or opens the next turn. People's moves come in
 * through request and bots' through playBot, and both are judged by make. All steps work on play_,
 * while awaiting_ tells whether a turn is open or something is still being shown.
 */
#include "rooms/threecard/hand.h"

#include <utility>

#include "protocol/fields.h"
#include "rooms/stake.h"
#include "rooms/threecard/bot.h"
#include "rooms/threecard/card_table.h"
#include "rules/five_card.h"

namespace server::threecard {

namespace field = protocol::field;

using namespace rules;

namespace {

/// A little longer than the client takes to show it.
constexpr double kCompareSeconds = 5.4;
constexpr double kMoveSeconds = 0.4;

// Five players with three cards each make 15 cards, so 1.2 + 0.17 * 15 = 3.75 seconds.
double dealSeconds(std::size_t cards) {
    return 1.2 + 0.17 * static_cast<double>(cards);
}

// Halving the cap before doubling keeps the all-in within kMostBalance. A packet that asks for 500
// becomes a move of 1000.
Move moveOf(const Json::Value& packet) {
    const auto action = static_cast<Action>(intOf(packet, field::kAction));
    // The client asks for an all-in by half its amount, read as any stake is; what is no stake asks for nothing.
    const int allIn = 2 * std::min(stakeIn(packet, field::kAllinBet).value_or(0), Wallet::kMostBalance / 2);
    // A raise that is no stake asks for 0, which no chip is.
    const int raise = stakeIn(packet, field::kRaiseBet).value_or(0);
    return {action, action == Action::AllIn ? allIn : raise, intOf(packet, field::kTargetSeatid)};
}

}  // namespace

Hand::Hand(CardTable& table, const std::vector<int>& seats, int opener, OnOver onOver, OnDecided onDecided)
    : table_(table),
      world_(table.world()),
      onOver_(std::move(onOver)),
      onDecided_(std::move(onDecided)),
      timers_(world_.clock),
      deck_(fullDeck()) {
    const HandTerms& terms = table.terms();
    const int stake = table.match ? table.ante() : terms.stake;
    play_ = {.chips = terms.chips, .fiveCards = terms.fiveCards, .opener = opener, .stake = stake};
    // A three-card hand has nothing more to deal, so advance goes straight to openTurn in every
    // round.
    allCardsOut_ = !terms.fiveCards;
    world_.random.shuffle(deck_);
    for (const int seat : seats) {
        // Cards come off the end of the shuffled deck and are erased from it, so no card is dealt
        // twice. The player's record must exist before pay, which finds the uid through it.
        const auto first = deck_.end() - (terms.fiveCards ? 5 : 3);
        play_.players[seat] = {.uid = table.at(seat), .cards = {first, deck_.end()}};
        deck_.erase(first, deck_.end());
        pay(seat, table.ante());
    }
    world_.events.emit(CardsDealt{play_});

    // The turn passes to the opener, and with that the first round begins.
    play_.turn = (play_.opener + kTableSeats - 1) % kTableSeats;
    // Announced before round is set to 0, as the message carries the round play_ was created with.
    // Adding kTableSeats above keeps the remainder from going negative: opener 0 puts the turn on
    // the last seat.
    announceDeal(seats);
    play_.round = 0;
    pause(dealSeconds(3 * seats.size()), [this] { advance(); });
}

void Hand::announceDeal(const std::vector<int>& seats) {
    for (const int uid : table_.audience()) {
        Json::Value start = object({{field::kSeatids, arrayOf(seats)},
                                    {field::kCurRound, play_.round},
                                    {field::kCurBet, play_.stake},
                                    {field::kTotalBet, play_.pot},
                                    {field::kFirstCharge, table_.terms().firstCharge},
                                    {field::kBetTimerStamp, kTurnSeconds}});
        if (const auto& match = table_.match) {
            merge(start, object({{field::kMatchBaseBet, match->ante}, {field::kMatchCurRound, match->handNumber}}));
        }
        // Only five-card players get cards with the start, and only their own first three. In a
        // three-card hand they stay hidden until look sends them.
        if (const int seat = table_.seatInHand(uid, play_); play_.fiveCards && seat >= 0) {
            start[field::kCards] = arrayOf(play_.players[seat].three());
        }
        table_.send(uid, Message::HandStart, start);
    }
}

void Hand::dealTwoMore() {
    allCardsOut_ = true;
    for (const int uid : table_.audience()) sendTwoMore(uid);
    // advance has already passed the turn, so it is normally opened as it stands; advancing again
    // would skip a player. But a fold during the deal does not move the hand on, so if the player
    // on turn has gone, or one is left, advance takes over here.
    pause(dealSeconds(2 * play_.activeSeats().size()) + 0.6,
          [this] { play_.players[play_.turn].isActive() && play_.activeSeats().size() > 1 ? openTurn() : advance(); });
}

// Everyone learns which seats got cards, but the two cards and their value go only to the player
// who holds them.
void Hand::sendTwoMore(int uid) {
    Json::Value more = object({{field::kSeatids, arrayOf(play_.activeSeats())}});
    if (const int seat = table_.seatInHand(uid, play_); seat >= 0 && play_.players[seat].isActive()) {
        const std::vector<Card>& cards = play_.players[seat].cards;
        more[field::kCards] = arrayOf(std::span(cards).last(2));
        more[field::kCardType] = bullOf(cards);
    }
    table_.send(uid, protocol::threecard::ClassicMessage::TwoMoreCards, more);
}

// With awaiting_ off, a fold during the pause does not schedule a second advance, and a refused
// request does not announce a turn again.
void Hand::pause(double seconds, Clock::Task then) {
    awaiting_ = false;
    schedule(seconds, std::move(then));
}

void Hand::advance() {
    if (play_.activeSeats().size() == 1) return finish();
    play_.passTurn();
    // dealTwoMore sets allCardsOut_, so this branch is taken at most once in a hand.
    !allCardsOut_&& play_.round > 1 ? dealTwoMore() : openTurn();
}

void Hand::openTurn() {
    awaiting_ = true;
    table_.tell(Message::Turn, turnReport());
    if (world_.bots.contains(play_.players[play_.turn].uid)) {
        return schedule(world_.random.real(0.8, 2.4), [this] { playBot(); });
    }
    // Running out of time is a fold, marked in timedOut_ to tell it from a chosen one.
    schedule(kTurnSeconds, [this] {
        timedOut_[play_.turn] = true;
        fold(play_.turn);
    });
}

Json::Value Hand::turnReport() const {
    return object({{field::kSeatid, play_.turn}, {field::kCurRound, play_.round}, {field::kCurBet, play_.stake}});
}

void Hand::playBot() {
    const int seat = play_.turn;
    Move move = chooseMove(play_, purseAt(seat), world_.random);
    world_.events.emit(BotMoves{play_, move});
    // A bot goes all in at what the rule gives, which needs the opponent's purse that it does not weigh.
    if (move.action == Action::AllIn) move.amount = play_.allInOf(purseAt(seat), purseAt(opponentOf(seat)));
    // A bot's turn has no time limit, so a refused move must end in a fold or the hand would stand
    // still. A successful See opens the turn again, and the bot then chooses anew.
    if (!make(seat, move)) fold(seat);
}

void Hand::request(int seat, const Json::Value& packet) {
    keepUndoable();
    if (make(seat, moveOf(packet))) {
        acted_[seat] = true;
        return;
    }
    const int uid = play_.players[seat].uid;
    table_.send(uid, Message::MoveRefused, {});
    // The client has disabled its buttons, and only a turn enables them again.
    if (awaiting_) table_.send(uid, Message::Turn, turnReport());
}

// Seeing is allowed out of turn, and so is folding until someone is all in; all other moves need
// the turn. False means the move was refused.
bool Hand::make(int seat, const Move& move) {
    if (!play_.players[seat].isActive() || play_.activeSeats().size() < 2) return false;
    if (move.action == Action::See) return look(seat);
    if (move.action != Action::Fold) return seat == awaitedSeat() && bet(move);
    if (play_.allIn > 0 && seat != awaitedSeat()) return false;
    fold(seat);
    return true;
}

bool Hand::look(int seat) {
    Player& player = play_.players[seat];
    // The exchange marks the cards as seen and refuses a second look in one step. In a five-card
    // hand it is not reached, so seen stays as it was.
    if (play_.fiveCards || std::exchange(player.seen, true)) return false;

    const Json::Value report = object({{field::kSeatid, seat}, {field::kAction, static_cast<int>(Action::See)}});
    Json::Value own = report;
    merge(own, object({{field::kHoles, arrayOf(player.cards)}, {field::kCardType, play_.cardTypeOf(seat)}}));
    table_.send(player.uid, Message::OwnCards, own);
    table_.tell(Message::Moved, report, player.uid);
    // Looking does not use up the turn: it is announced again and its time starts over.
    if (seat == awaitedSeat()) openTurn();
    return true;
}

// Does nothing for a seat that is already out, or for the last active one, whose fold would leave
// no winner.
void Hand::forfeit(int seat) {
    keepUndoable();
    if (play_.players[seat].isActive() && play_.activeSeats().size() > 1) fold(seat);
}

// A fold off turn leaves the turn alone while two or more remain. With seats 1, 2 and 4 active and
// 2 on turn, a fold by 4 changes nothing for 2; if 1 then folds as well, only 2 is left and the
// hand moves on to its end.
void Hand::fold(int seat) {
    knockOut(seat, Standing::Folded);
    table_.tell(Message::Moved, object({{field::kSeatid, seat}, {field::kAction, static_cast<int>(Action::Fold)}}));
    // A deal or a compare that is being shown goes on by itself.
    if (awaiting_ && (seat == play_.turn || play_.activeSeats().size() == 1))
        pause(kMoveSeconds, [this] { advance(); });
}

bool Hand::bet(const Move& move) {
    const int seat = play_.turn;
    const int opponent = opponentOf(seat);
    const std::optional<int> cost = play_.costOf(move, purseAt(seat), purseAt(opponent));
    if (!cost) return false;

    // Payment and the new stake or all-in come before the report, which reads the pot, the purse
    // and both amounts from the changed state.
    pay(seat, *cost);
    if (move.action == Action::Raise) play_.stake = move.amount;
    if (move.action == Action::AllIn) play_.allIn = *cost;
    const Json::Value report = betReport(seat, move.action);
    if (move.action == Action::Compare || move.action == Action::AllInCompare) {
        compare(move.action == Action::Compare ? move.target : opponent, report);
    } else {
        table_.tell(Message::Moved, report);
        pause(kMoveSeconds, [this] { advance(); });
    }
    return true;
}

// An all-in is reported as half its amount at a ratio of 2, the same halving that moveOf undoes:
// an all-in of 1000 goes out as 500 times 2.
Json::Value Hand::betReport(int seat, Action action) const {
    const Player& player = play_.players[seat];
    Json::Value report = object({{field::kSeatid, seat},
                                 {field::kAction, static_cast<int>(action)},
                                 {field::kCurBet, play_.allIn > 0 ? play_.allIn / 2 : play_.stake},
                                 {field::kBetRatio, play_.allIn > 0 ? 2 : player.stakeFactor()},
                                 {field::kTotalBet, play_.pot},
                                 {field::kMoney, world_.wallet.gold(player.uid)},
                                 {field::kBet, player.bet}});
    if (table_.match) report[field::kMatchStake] = table_.purseOf(player.uid);
    return report;
}

// The loser is knocked out first, so the target's status in the report shows how the compare
// ended. The turn stays where it is until advance passes it.
void Hand::compare(int target, Json::Value report) {
    knockOut(play_.loserOf(play_.turn, target), Standing::Beaten);
    report[field::kTargetSeatid] = target;
    report[field::kTargetStatus] = static_cast<int>(play_.players[target].standing);
    table_.tell(Message::Moved, report);
    pause(kCompareSeconds, [this] { advance(); });
}

// Match hands are paid in chips, others from the wallet. A purse that is too short pays nothing,
// and then neither the bet nor the pot grows, so the pot stays the sum of the bets.
void Hand::pay(int seat, int amount) {
    Player& player = play_.players[seat];
    if (auto& match = table_.match) {
        int& chips = match->chips[player.uid];
        if (chips < amount) return;
        chips -= amount;
    } else if (!world_.wallet.stake(player.uid, table_.roomType(), amount)) {
        return;
    }
    player.bet += amount;
    play_.pot += amount;
}

int Hand::purseAt(int seat) const {
    return table_.purseOf(play_.players[seat].uid);
}

// Names the one opponent only when two are active: of 1 and 3, seat 3 gets 1 and seat 1 gets 3.
// With more it is merely some other active seat, and at least one must be active.
int Hand::opponentOf(int seat) const {
    const std::vector<int> active = play_.activeSeats();
    return active.front() != seat ? active.front() : active.back();
}

Json::Value Hand::describe(int seat, bool withCards) const {
    const Player& player = play_.players[seat];
    Json::Value fields = object({{"ready", 1},
                                 {"betting", player.isActive() ? 1 : 0},
                                 {"see", player.seen ? 1 : 0},
                                 {"status", static_cast<int>(player.standing)},
                                 {field::kBet, player.bet},
                                 {field::kIsForbidden, player.safeUntil},
                                 {field::kIsDouble, player.winFactor},
                                 {field::kIsChange, player.changes}});
    // A player who has not looked yet gets no cards here either. In a five-card hand these are the
    // first three; catchUp sends the rest.
    if (withCards && (player.seen || play_.fiveCards)) fields[field::kHoles] = arrayOf(player.three());
    return fields;
}

void Hand::catchUp(int uid) {
    if (play_.fiveCards && allCardsOut_) sendTwoMore(uid);
    if (play_.allIn == 0 || play_.activeSeats().size() < 2) return;

    // While a turn is awaited, it is the opponent's answer to the all-in, so the all-in belongs to
    // the other seat. During the pause right after it, the turn is still on the player who made
    // it.
    Json::Value allIn = betReport(awaiting_ ? opponentOf(play_.turn) : play_.turn, Action::AllIn);
    allIn[field::kBetRatio] = 0;  // The snapshot's pot holds its chips.
    table_.send(uid, Message::Moved, allIn);
    if (awaiting_) table_.send(uid, Message::Turn, turnReport());
}

}  // namespace server::threecard
