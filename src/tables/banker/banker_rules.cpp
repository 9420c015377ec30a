#include "tables/banker/banker_rules.h"

#include <fmt/format.h>

#include <utility>

namespace game::banker {

int defaultChip(int gold) {
    return gold >= 1'000'000 ? 500'000 : 100'000;
}

std::string atlasAmount(int amount) {
    const int wan = amount / 10'000;
    return wan != 0 ? fmt::format("{}:", wan) : std::to_string(amount);
}

std::optional<int> commonResult(JsonView results) {
    const int first = results[0]["winorlost"].asInt();
    for (int i = 1; i < kAreas; ++i) {
        if (results[i]["winorlost"].asInt() != first) return std::nullopt;
    }
    return first;
}

std::int64_t awayNet(int won, int lost) {
    return static_cast<std::int64_t>(static_cast<float>(won) / 0.95f) - lost;
}

std::vector<betting::Wager> ChipCount::update(JsonView broadcast, int ownUid) {
    std::vector<betting::Wager> wagers;
    for (const JsonView punto : broadcast["puntos"]) {
        const int chair = punto["punto_id"].asInt();
        const int uid = punto["uid"].asInt();
        if (punto["occupied"].asInt() == 0 || uid == ownUid || chair < 0 || chair >= kChairs) continue;

        for (int i = 0; i < kAreas; ++i) {
            const std::int64_t count = punto["bet_count"][i].asInt();
            const std::int64_t added = count - std::exchange(areas_[i].chairs[chair], count);
            if (added <= 0) continue;
            areas_[i].known += added;
            wagers.push_back({.area = i + 1, .holder = chair, .uid = uid, .bets = added});
        }
    }

    for (int i = 1; i <= kAreas; ++i) {
        const int id = broadcast["bets"][i]["seatid"].asInt();
        if (!isArea(id)) continue;
        const std::int64_t count = broadcast["bets"][i]["bet_count"].asInt();
        const std::int64_t added = count - std::exchange(areas_[id - 1].known, count);
        if (added > 0) wagers.push_back({.area = id, .holder = kChairs, .uid = -1, .bets = added});
    }
    return wagers;
}

}  // namespace game::banker
