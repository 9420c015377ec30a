#include "tables/betting/bet_tally.h"

#include <utility>

#include "core/checked.h"

namespace game::betting {

void BetTally::addOwnBet(int area, int ownTotal) {
    if (Area* tally = lookup(areas_, area)) tally->own = {ownTotal, tally->own.bets + 1};
}

std::vector<Wager> BetTally::update(JsonView broadcast, int ownUid) {
    std::vector<Wager> wagers;
    for (const JsonView side : broadcast["sides"]) {
        if (side["occupied"].asInt() != 0 && side["uid"].asInt() != ownUid) updateChair(side, wagers);
    }

    for (const JsonView entry : broadcast["bets"]) {
        const int id = entry["seatid"].asInt();
        Area* area = lookup(areas_, id);
        if (!area) continue;

        const Count now{entry["bet_money"].asInt(), entry["bet_count"].asInt()};
        wagers.push_back({id, kChairs, -1, now.gold - area->all.gold - area->own.gold - area->chairGold,
                          now.bets - area->all.bets - area->own.bets});
        area->all = now;
        area->own = {};
        if (!keepsChairGold_) area->chairGold = 0;
    }
    std::erase_if(wagers, [](const Wager& wager) { return wager.gold <= 0 && wager.bets <= 0; });
    return wagers;
}

void BetTally::updateChair(JsonView side, std::vector<Wager>& wagers) {
    const int chair = side["side_id"].asInt();
    if (chair < 0 || chair >= kChairs) return;

    for (int id = 0; id < std::ssize(areas_); ++id) {
        Area& area = areas_[id];
        const Count now{side["bet_money"][id].asInt(), side["bet_count"][id].asInt()};
        const Count before = std::exchange(area.chairs[chair], now);
        area.chairGold += std::max<std::int64_t>(0, now.gold - before.gold);
        wagers.push_back({id, chair, side["uid"].asInt(), now.gold - before.gold, now.bets - before.bets});
    }
}

}  // namespace game::betting
