// The classic rooms. Each opens tables as players come, fills their seats with bots, and closes the deserted ones.

#include <list>
#include <set>

#include "protocol/fields.h"
#include "protocol/rooms.h"
#include "rooms/threecard/card_table.h"

namespace server::threecard {

namespace field = protocol::field;

namespace {

using protocol::threecard::ClassicMessage;
using protocol::threecard::ReadyRefusal;

// Each leaves the client time for what it shows.
constexpr double kArrivalSeconds = 2;
constexpr double kReadySeconds = 4;
/// The table's "readyTime": once two are ready, the client counts it down, and who is not ready by its end is left
/// out of the hand.
constexpr double kReadyTime = 10;
constexpr double kReadyCheckSeconds = 0.5;
constexpr double kClosedMatchSeconds = 30;
constexpr double kSettlementSeconds = 4.8;
constexpr double kFadeSeconds = 0.7;

constexpr double kBotsLeaving = 0.06;

constexpr int kMatchHands = 5;
/// Each player of a match starts with this many antes in chips.
constexpr int kMatchAntes = 50;

/// Now and then somebody at the table finds a treasure box after a hand.
constexpr double kBoxChance = 0.2;

struct Box {
    int type;  ///< What the client shows.
    Asset asset;
    int least;
    int most;
};

constexpr std::array kBoxes{Box{1, Asset::Diamonds, 1, 5},   Box{2, Asset::Gold, 500, 5000},
                            Box{3, Asset::Tickets, 1, 10},   Box{5, Asset::ForbiddenCard, 1, 1},
                            Box{6, Asset::ChangeCard, 1, 1}, Box{7, Asset::DoubleCard, 1, 1}};

class ClassicRoom : public ThreeCardRoom {
public:
    ClassicRoom(World& world, int type, bool fiveCards, bool matches)
        : ThreeCardRoom(world, type, ClassicMessage::OwnFlop), fiveCards_(fiveCards), matches_(matches) {
        on(Request::Ready, [this](int uid, const Json::Value&) { getReady(uid); });
        on(Request::ChangeTable, [this](int uid, const Json::Value&) { changeTable(uid); });
    }

private:
    struct OpenTable : CardTable {
        OpenTable(ClassicRoom& room, HandTerms terms, int number)
            : CardTable(room, std::move(terms), Audience::Seated), id(number) {}

        const int id;
        /// Who has entered the matches of this table, and takes part in each new one while seated.
        std::set<int> entrants;
        /// When the second of those waiting for the next hand got ready, which starts the client's countdown.
        std::optional<double> countdownStart;
    };

    OpenTable* tableOf(int uid) const override {
        const auto found = std::ranges::find_if(tables_, [=](const auto& table) { return table->seatOf(uid) >= 0; });
        return found == tables_.end() ? nullptr : found->get();
    }

    /// The classic table's player card offers every magic item free, so none costs anything here.
    const Json::Value& magicPrices() const override { return freeMagic_; }

    Place placeOf(int uid) const override {
        const CardTable* table = tableOf(uid);
        return {table ? table->seatOf(uid) : -1};
    }

    int targetOf(const Json::Value& request) const override {
        const CardTable* table = tableOf(intOf(request, field::kUid));
        return table ? table->at(intOf(request, field::kTargetSeatid)) : 0;
    }

    int leastGold() const {
        return std::max(intOf(venue(), matches_ ? "money" : "min_money"), intOf(venue(), "base_money"));
    }

    /// A match venue is open from its "start_time" to its "end_time", in minutes of the day.
    bool isOpen() const {
        if (!matches_) return true;
        const int minute = world_.clock.minuteOfDay();
        return minute >= intOf(venue(), "start_time") && minute < intOf(venue(), "end_time");
    }

    bool hasPeople(const CardTable& table) const { return !table.audience().empty(); }

    // --- Coming and going. A broken connection keeps its seat until the next hand.

    void onJoin(int uid) override {
        if (!tableOf(uid)) admit(uid, 0);
        sendSnapshot(uid);
    }

    void onQuit(int uid) override {
        if (CardTable* table = tableOf(uid)) unseat(*table, table->seatOf(uid), Departure::Own);
    }

    void changeTable(int uid) {
        OpenTable* table = tableOf(uid);
        if (!table) return;
        unseat(*table, table->seatOf(uid), Departure::OtherTable);
        timers_.after(kFadeSeconds, [this, uid, left = table->id] {
            if (!has(uid) || tableOf(uid)) return;
            admit(uid, left);
            sendSnapshot(uid);
        });
    }

    /// People are seated together: a bot makes room, if it can one that is out of the hand.
    void admit(int uid, int avoidedTable) {
        for (const auto& table : tables_) {
            if (table->id == avoidedTable || !hasPeople(*table)) continue;
            std::vector<int> seats =
                table->seatsWhere([&](int other) { return other == 0 || world_.bots.contains(other); });
            if (seats.empty()) continue;
            const int seat = std::ranges::min(seats, {}, [&](int each) { return table->isPlaying(table->at(each)); });
            if (table->at(seat) != 0) unseat(*table, seat, Departure::Own);
            table->sit(seat, uid);
            return table->tell(Message::SatDown, recordAt(*table, seat), uid);
        }
        openTable(uid);
    }

    void openTable(int uid) {
        HandTerms terms = venueTerms();
        terms.fiveCards = fiveCards_;
        OpenTable& table = *tables_.emplace_back(std::make_unique<OpenTable>(*this, terms, ++lastTableId_));
        const int ownSeat = world_.random.between(0, rules::kTableSeats - 1);
        for (int seat = 0; seat < rules::kTableSeats; ++seat) {
            seat == ownSeat ? table.sit(seat, uid) : table.seatBot(seat, leastGold());
        }
        timers_.after(kArrivalSeconds, [this, &table] { prepare(table); });
    }

    /// Between matches everybody is shown with the chips that a match starts with.
    int startingChips(const CardTable& table) const { return kMatchAntes * table.terms().stake; }

    Json::Value recordAt(const OpenTable& table, int seat) const {
        Json::Value record = table.seatRecord(seat);
        if (matches_ && !table.match) record[field::kMatchStake] = startingChips(table);
        return record;
    }

    // --- Getting ready. Only those who are ready are dealt in.

    void getReady(int uid) {
        OpenTable* table = tableOf(uid);
        if (!table) return;
        if (world_.wallet.gold(uid) < leastGold()) return refuseReady(uid, ReadyRefusal::TooPoor);
        if (!isOpen()) return refuseReady(uid, ReadyRefusal::MatchClosed);
        if (matches_) table->entrants.insert(uid);
        if (!table->isPlaying(uid)) markReady(*table, table->seatOf(uid));
    }

    void markReady(OpenTable& table, int seat) {
        table.markReady(seat);
        startCountdown(table);
    }

    void startCountdown(OpenTable& table) {
        const auto ready = std::ranges::count_if(table.occupiedSeats(), [&](int each) { return table.isReady(each); });
        if (ready >= 2 && !table.countdownStart) table.countdownStart = world_.clock.now();
    }

    void refuseReady(int uid, int why) { send(uid, Message::ReadyRefused, object({{field::kCode, why}})); }

    /// Bots get ready by themselves, and so do the entrants of a match.
    void offerReady(OpenTable& table) {
        for (const int seat : table.occupiedSeats()) {
            const int uid = table.at(seat);
            const bool bot = world_.bots.contains(uid);
            if (!bot && !(table.entrants.contains(uid) && (table.match || isOpen()))) continue;
            timers_.after(world_.random.real(0.2, 2), [this, &table, seat, uid] {
                if (table.at(seat) == uid) markReady(table, seat);
            });
        }
    }

    /// Whether everybody who could be dealt in is ready.
    bool allReady(const OpenTable& table) const {
        return std::ranges::all_of(table.occupiedSeats(), [&](int seat) {
            return table.isReady(seat) || table.purseOf(table.at(seat)) < table.ante() ||
                   (matches_ && !table.match && !isOpen());
        });
    }

    void awaitReady(OpenTable& table) {
        const auto& start = table.countdownStart;
        if (!hasPeople(table) || allReady(table) || (start && world_.clock.now() - *start >= kReadyTime))
            return deal(table);
        timers_.after(kReadyCheckSeconds, [this, &table] { awaitReady(table); });
    }

    void unseat(CardTable& table, int seat, int why) {
        const int uid = table.at(seat);
        table.vacate(seat);
        const Json::Value report =
            object({{field::kSeatid, seat}, {field::kUid, uid}, {field::kType, static_cast<int>(why)}});
        table.tell(Message::Left, report);
        send(uid, Message::Left, report);
        if (why != Departure::OtherTable) dismiss(uid);
    }

    void sendSnapshot(int uid) override {
        OpenTable* table = tableOf(uid);
        if (!table) return;
        Json::Value snapshot = table->snapshot(uid);
        merge(snapshot, object({{field::kTid, table->id}, {field::kState, table->hand() ? 1 : 0}}));
        if (matches_ && !table->match) {
            snapshot[field::kMatchBoard] = kMatchHands;
            for (Json::Value& player : snapshot[field::kPlayers]) player[field::kMatchStake] = startingChips(*table);
        }
        send(uid, Message::Snapshot, snapshot);
        if (table->hand()) table->hand()->catchUp(uid);
    }

    // --- Between hands. A table is closed only here, where none of its timers is pending.

    std::optional<int> reasonToLeave(const CardTable& table, int seat) {
        const int uid = table.at(seat);
        if (world_.wallet.gold(uid) < leastGold()) return Departure::TooPoor;
        if (table.isIdle(seat)) return Departure::Idle;
        const bool goes = world_.bots.contains(uid) ? world_.random.chance(kBotsLeaving) : !has(uid);
        return goes ? std::optional<int>(Departure::Own) : std::nullopt;
    }

    void prepare(OpenTable& table) {
        for (const int seat : table.occupiedSeats()) {
            if (const auto why = reasonToLeave(table, seat)) unseat(table, seat, *why);
        }
        if (!hasPeople(table)) return close(table);

        for (int seat = 0; seat < rules::kTableSeats; ++seat) {
            if (table.at(seat) != 0) continue;
            table.seatBot(seat, leastGold());
            table.tell(Message::SatDown, recordAt(table, seat));
        }
        table.tell(Message::PreReady, object({{field::kSeatids, arrayOf(table.occupiedSeats())}}));
        // Between matches, whoever has not entered yet is offered the next one with the snapshot's ready button.
        if (matches_ && !table.match && isOpen()) {
            for (const int uid : table.audience()) {
                if (!table.entrants.contains(uid)) sendSnapshot(uid);
            }
        }
        table.countdownStart.reset();
        startCountdown(table);
        offerReady(table);
        timers_.after(kReadySeconds, [this, &table] { awaitReady(table); });
    }

    void deal(OpenTable& table) {
        if (matches_ && !table.match && !startMatch(table)) {
            return timers_.after(kClosedMatchSeconds, [this, &table] { prepare(table); });
        }
        const std::optional<CardTable::Match> before = table.match;
        if (table.match) ++table.match->handNumber;
        const bool started =
            hasPeople(table) &&
            table.startHand(
                [this, &table](int winner, Json::Value report) {
                    // An end that is not stored is told and followed up once it is.
                    world_.database.onRollback([this, mark = timers_.mark()] { timers_.cancelSince(mark); });
                    if (table.match) endMatchHand(table, winner, report);
                    table.tell(Message::HandEnd, report);
                    if (world_.random.chance(kBoxChance))
                        timers_.after(kSettlementSeconds / 2, [this, &table, report] { giveBox(table, report); });
                    timers_.after(kSettlementSeconds / 2, [&table] { table.smallTalk(); });
                    timers_.after(kSettlementSeconds, [this, &table] { prepare(table); });
                },
                true);
        if (started) {
            // Antes that the disk refused dealt nothing: the table deals again in a moment. Until then it has no
            // other timer, so it is not closed meanwhile.
            return world_.database.onRollback([this, &table, before] {
                table.match = before;
                timers_.after(Hand::kRetrySeconds, [this, &table] { deal(table); });
            });
        }
        table.match.reset();
        prepare(table);
    }

    // --- Matches: a few hands for chips that the match gives out; the one who holds most at the end is champion.

    bool startMatch(OpenTable& table) {
        const std::vector<int> ready = table.seatsWhere([&](int uid) {
            return uid != 0 && table.isReady(table.seatOf(uid)) && world_.wallet.gold(uid) >= leastGold();
        });
        if (!isOpen() || ready.size() < 2) return false;
        const int ante = table.terms().stake;
        table.match = CardTable::Match{.hands = kMatchHands, .ante = ante};
        for (const int seat : ready) table.match->chips[table.at(seat)] = startingChips(table);
        // Everybody learns of every player's chips before the first ante is taken from them.
        for (const int uid : table.audience()) sendSnapshot(uid);
        return true;
    }

    void endMatchHand(OpenTable& table, int winner, Json::Value& report) {
        const CardTable::Match& match = *table.match;
        const std::vector<int> players = table.seatsWhere([&](int uid) { return match.chips.contains(uid); });
        const auto canPlay = [&](int seat) { return table.purseOf(table.at(seat)) >= match.ante; };
        if (match.handNumber < match.hands && std::ranges::count_if(players, canPlay) > 1) return;

        int champion = winner;
        for (const int seat : players) {
            if (table.purseOf(table.at(seat)) > table.purseOf(table.at(champion))) champion = seat;
        }
        report[field::kChampionSeatid] = champion;
        const int uid = table.at(champion);
        world_.wallet.credit(uid, Asset::Gold, intOf(venue(), "reward_money"));
        world_.wallet.credit(uid, Asset::Tickets, intOf(venue(), "reward_coin"));
        for (Json::Value& player : report[field::kPlayers]) {
            if (intOf(player, field::kUid) == uid) merge(player, recordOf(uid));
        }
        world_.database.restoreOnRollback(table.match);
        table.match.reset();
    }

    void giveBox(OpenTable& table, const Json::Value& report) {
        std::vector<int> finders;
        for (const Json::Value& player : report[field::kPlayers]) {
            const int seat = table.seatOf(intOf(player, field::kUid));
            if (seat >= 0) finders.push_back(seat);
        }
        if (finders.empty()) return;
        const int seat = world_.random.pick(finders);
        const Box& box = world_.random.pick(kBoxes);
        const int value = world_.random.between(box.least, box.most);
        world_.wallet.credit(table.at(seat), box.asset, value);
        table.tell(Message::Box, object({{field::kSeatid, seat},
                                         {field::kUid, table.at(seat)},
                                         {field::kType, box.type},
                                         {field::kValue, value}}));
        if (!world_.bots.contains(table.at(seat))) broadcastMoney(table.at(seat));
    }

    void close(OpenTable& table) {
        for (const int seat : table.occupiedSeats()) table.vacate(seat);
        tables_.remove_if([&](const auto& each) { return each.get() == &table; });
    }

    bool fiveCards_;
    bool matches_;
    const Json::Value freeMagic_ = arrayOf(std::vector<int>(Table::magicPrices().size(), 0));
    std::list<std::unique_ptr<OpenTable>> tables_;
    int lastTableId_ = 0;
};

class ClassicRooms {
public:
    explicit ClassicRooms(World& world) {
        const Json::Value& lists = memberOf(world.data, "venue_lists");
        for (const std::string& list : lists.getMemberNames()) {
            for (const Json::Value& venue : lists[list]) {
                const int type = intOf(venue, "id");
                if (protocol::isClassicRoom(type))
                    rooms_.emplace_back(world, type, list == "venue_niuniu", list == "venue_playoffs");
            }
        }
    }

private:
    std::list<ClassicRoom> rooms_;
};

const Install<ClassicRooms> install;

}  // namespace
}  // namespace server::threecard
