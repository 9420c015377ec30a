// The classic rooms. Each opens tables as players come, fills their seats with bots, and closes the deserted ones.

#include <list>

#include "rooms/threecard/card_table.h"

namespace server::threecard {
namespace {

constexpr int kChangeTable = 1007;
constexpr int kOwnFlop = 4070;

/// The "type" of a departure.
enum class Departure { Own = 0, Idle = 1, OtherTable = 2, TooPoor = 3 };

// Each leaves the client time for what it shows.
constexpr double kArrivalSeconds = 2;
constexpr double kReadySeconds = 4;
constexpr double kSettlementSeconds = 4.8;
constexpr double kFadeSeconds = 0.7;

constexpr double kBotsLeaving = 0.06;

class ClassicRoom : public ThreeCardRoom {
public:
    ClassicRoom(World& world, int type, bool fiveCards) : ThreeCardRoom(world, type, kOwnFlop), fiveCards_(fiveCards) {
        on(kChangeTable, [this](int uid, const Json::Value&) { changeTable(uid); });
    }

private:
    struct OpenTable : CardTable {
        OpenTable(ClassicRoom& room, HandTerms terms, int number)
            : CardTable(room, std::move(terms), Audience::Seated), id(number) {}

        const int id;
    };

    OpenTable* tableOf(int uid) const override {
        const auto found = std::ranges::find_if(tables_, [=](const auto& table) { return table->seatOf(uid) >= 0; });
        return found == tables_.end() ? nullptr : found->get();
    }

    Place placeOf(int uid) const override {
        const CardTable* table = tableOf(uid);
        return {table ? table->seatOf(uid) : -1};
    }

    int targetOf(const Json::Value& request) const override {
        const CardTable* table = tableOf(intOf(request, "uid"));
        return table ? table->at(intOf(request, "target_seatid")) : 0;
    }

    int leastGold() const { return std::max(intOf(venue(), "min_money"), intOf(venue(), "base_money")); }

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
            return table->tell(Report::SatDown, table->seatRecord(seat), uid);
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

    void unseat(CardTable& table, int seat, Departure why) {
        const int uid = table.at(seat);
        table.vacate(seat);
        const Json::Value report = object({{"seatid", seat}, {"uid", uid}, {"type", static_cast<int>(why)}});
        table.tell(Report::Left, report);
        send(uid, Report::Left, report);
        if (why != Departure::OtherTable) dismiss(uid);
    }

    void sendSnapshot(int uid) override {
        OpenTable* table = tableOf(uid);
        if (!table) return;
        Json::Value snapshot = table->snapshot(uid);
        merge(snapshot, object({{"tid", table->id}, {"state", table->hand() ? 1 : 0}}));
        send(uid, Report::Snapshot, snapshot);
        if (table->hand()) table->hand()->catchUp(uid);
    }

    // --- Between hands. A table is closed only here, where none of its timers is pending.

    std::optional<Departure> reasonToLeave(const CardTable& table, int seat) {
        const int uid = table.at(seat);
        if (world_.wallet.gold(uid) < leastGold()) return Departure::TooPoor;
        if (table.isIdle(seat)) return Departure::Idle;
        const bool goes = world_.bots.contains(uid) ? world_.random.chance(kBotsLeaving) : !has(uid);
        return goes ? std::optional(Departure::Own) : std::nullopt;
    }

    void prepare(OpenTable& table) {
        for (const int seat : table.occupiedSeats()) {
            if (const auto why = reasonToLeave(table, seat)) unseat(table, seat, *why);
        }
        if (!hasPeople(table)) return close(table);

        for (int seat = 0; seat < rules::kTableSeats; ++seat) {
            if (table.at(seat) != 0) continue;
            table.seatBot(seat, leastGold());
            table.tell(Report::SatDown, table.seatRecord(seat));
        }
        table.tell(Report::PreReady, object({{"seatids", arrayOf(table.occupiedSeats())}}));
        for (int seat = 0; seat < rules::kTableSeats; ++seat) {
            timers_.after(world_.random.real(0.2, 2), [&table, seat] { table.markReady(seat); });
        }
        timers_.after(kReadySeconds, [this, &table] { deal(table); });
    }

    void deal(OpenTable& table) {
        const bool started = hasPeople(table) && table.startHand([this, &table](int, const Json::Value& report) {
            table.tell(Report::HandEnd, report);
            timers_.after(kSettlementSeconds / 2, [&table] { table.smallTalk(); });
            timers_.after(kSettlementSeconds, [this, &table] { prepare(table); });
        });
        if (!started) prepare(table);
    }

    void close(OpenTable& table) {
        for (const int seat : table.occupiedSeats()) table.vacate(seat);
        tables_.remove_if([&](const auto& each) { return each.get() == &table; });
    }

    bool fiveCards_;
    std::list<std::unique_ptr<OpenTable>> tables_;
    int lastTableId_ = 0;
};

class ClassicRooms {
public:
    explicit ClassicRooms(World& world) {
        constexpr int kFirstOtherGame = 7;
        constexpr int kLastOtherGame = 12;
        const Json::Value& lists = memberOf(world.data, "venue_lists");
        for (const std::string& list : lists.getMemberNames()) {
            for (const Json::Value& venue : lists[list]) {
                const int type = intOf(venue, "id");
                if (type < kFirstOtherGame || type > kLastOtherGame)
                    rooms_.emplace_back(world, type, list == "venue_niuniu");
            }
        }
    }

private:
    std::list<ClassicRoom> rooms_;
};

const Install<ClassicRooms> install;

}  // namespace
}  // namespace server::threecard
