/*
 * Turns the server's running totals into the bets made since the last broadcast, by subtracting
 * what was seen before. addOwnBet and addOwnChip note the player's own bets between broadcasts;
 * update compares the chairs, then credits the crowd with what neither they nor the player account
 * for. clear has to run before the totals start again from 0, or the differences come out negative
 * and are dropped.
 */
#include "tables/betting/bet_tally.h"

#include <utility>

#include "core/checked.h"
#include "protocol/fields.h"

namespace game::betting {

namespace field = protocol::field;

BetTally::Area* BetTally::areaOf(int id) {
    // Widened to 64 bits so that the subtraction cannot overflow. With firstArea 1, id 1 gives
    // index 0 and id 0 gives -1, which finds no area.
    return lookup(areas_, std::int64_t{id} - terms_.firstArea);
}

void BetTally::addOwnBet(int area, int ownTotal) {
    // ownTotal is already a sum, so it replaces the gold, while the bets go up by one a call.
    if (Area* tally = areaOf(area)) tally->own = {ownTotal, tally->own.bets + 1};
}

void BetTally::addOwnChip(int area) {
    if (Area* tally = areaOf(area)) ++tally->own.bets;
}

std::vector<Wager> BetTally::update(JsonView broadcast, int ownUid) {
    std::vector<Wager> wagers;
    // The chairs come first because the crowd's share below subtracts the chairGold that
    // updateChair adds up.
    forEachOtherChair(broadcast, ownUid, [&](int chair, JsonView record) { updateChair(chair, record, wagers); });

    for (const JsonView entry : broadcast[field::kBets]) {
        const int id = entry[field::kSeatid].asInt();
        Area* area = areaOf(id);
        if (!area) continue;

        const Count now{goldOf(entry[field::kBetMoney]), entry[field::kBetCount].asInt()};
        const std::int64_t chairBets = terms_.crowdCountsChairs ? 0 : area->chairBets;
        // If the area's gold rises from 1,000 to 1,800 while the player has 200 noted and the
        // chairs 300, the crowd is credited with 300.
        wagers.push_back({id, terms_.chairs, -1, now.gold - area->all.gold - area->own.gold - area->chairGold,
                          now.bets - area->all.bets - area->own.bets - chairBets});
        area->all = now;
        area->own = {};
        area->chairBets = 0;
        if (!terms_.keepsChairGold) area->chairGold = 0;
    }
    // A wager stays if either its gold or its chips rose, so tables that count only chips still
    // get theirs.
    std::erase_if(wagers, [](const Wager& wager) { return wager.gold <= 0 && wager.bets <= 0; });
    return wagers;
}

void BetTally::updateChair(int chair, JsonView record, std::vector<Wager>& wagers) {
    if (chair < 0 || chair >= terms_.chairs) return;

    for (int index = 0; index < std::ssize(areas_); ++index) {
        Area& area = areas_[index];
        const Count now{goldOf(record[field::kBetMoney][index]), record[field::kBetCount][index].asInt()};
        const Count before = std::exchange(area.chairs[chair], now);
        // A chair's total that falls from 500 to 200 adds 0 here instead of taking 300 off what
        // the chairs have bet.
        area.chairGold += std::max<std::int64_t>(0, now.gold - before.gold);
        area.chairBets += std::max<std::int64_t>(0, now.bets - before.bets);
        wagers.push_back({index + terms_.firstArea, chair, record[field::kUid].asInt(), now.gold - before.gold,
                          now.bets - before.bets});
    }
}

}  // namespace game::betting
