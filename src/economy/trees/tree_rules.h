#pragma once

#include "net/json.h"

namespace game {

constexpr int kSecondsAnHour = 3600;

/// An entry of the configuration's "seed_conf". Bonuses and their limits count ten-thousandths.
struct Seed {
    std::string name;
    int price = 0;  ///< Diamonds.
    int cycle = 0;  ///< Hours of life.
    int hourMoney = 0;
    int vipLimit = 0;
    int ferLimit = 0;
    int waterLimit = 0;
    int ferEach = 0;

    static Seed read(JsonView entry);

    /// What full care is said to add to an hour's gold. Fertiliser is advertised at half of what it does.
    std::int64_t advertisedBonus() const;
    /// A life of hours with that bonus, each cut to whole gold: the seed panel's figure.
    std::int64_t advertisedTotal() const;
    /// The same life with the bonus reckoned over the whole of it: the seed picker's figure.
    std::int64_t pickerTotal() const;
};

/// A planted tree. Times are the server's seconds.
struct Tree {
    int sid = 0;  ///< The seed's number, from 1.
    int hour = 0;
    int score = 0;
    std::int64_t start = 0;  ///< Gold has been growing since.
    std::int64_t end = 0;
    int watera = 0;
    int fera = 0;
    std::int64_t watert = 0;  ///< 0 if never.

    static Tree read(JsonView entry);

    std::int64_t hourlyOutput() const;
    int lifeLeft(std::int64_t now) const;
    int grownSeconds(std::int64_t now) const;
    bool canShake(std::int64_t now) const { return grownSeconds(now) >= kSecondsAnHour || lifeLeft(now) == 0; }
    int pickable(std::int64_t now) const;
    /// Seconds until it may be watered again.
    int waterWait(std::int64_t now) const;
    /// From 1 to 6.
    int stage(std::int64_t now, int cycleHours) const;
};

/// The fertiliser that fills the tree, as far as the player has it; at least 1.
int unitsToFill(const Tree& tree, const Seed& seed, int owned);

/// The hourly tree, which every player has and nobody plants.
struct HourlyYield {
    int treeLevel = 0;
    int levelPercent = 0;
    int vipPercent = 0;

    std::int64_t perHour() const { return 1000 + 100LL * treeLevel; }
    std::int64_t GetMoneyRate() const { return 100LL + levelPercent + vipPercent; }
    std::int64_t GetMoney(int hours, int mostHours) const;
};

}  // namespace game
