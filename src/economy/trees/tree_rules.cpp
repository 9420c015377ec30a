/*
 * Does the arithmetic of the money trees: it reads seeds and trees from JSON and works out yields,
 * waits and growth. No clock is kept here; whatever depends on time takes `now` from the caller.
 * Products are formed in 64 bits, and divisions cut to whole numbers.
 */
#include "economy/trees/tree_rules.h"

#include "core/checked.h"

namespace game {
namespace {

constexpr std::int64_t kWhole = 10000;
constexpr int kWateringGap = 2 * kSecondsAnHour;

/// The percentage of its life at which a tree reaches each stage after the first.
constexpr int kStagePercents[] = {5, 10, 25, 50, 80};

/// In halves of a ten-thousandth.
std::int64_t advertisedShare(const Seed& seed) {
    return seed.ferLimit + 2LL * seed.waterLimit;
}

}  // namespace

Seed Seed::read(JsonView entry) {
    // Filled by position, so the order must match the fields of Seed; Tree::read depends on its
    // struct in the same way.
    return {entry["name"].asString(),     entry["price"].asInt(),     entry["cycle"].asInt(),
            entry["hour_money"].asInt(),  entry["vip_limit"].asInt(), entry["fer_limit"].asInt(),
            entry["water_limit"].asInt(), entry["fer_each"].asInt()};
}

std::int64_t Seed::advertisedBonus() const {
    // Divided by twice kWhole because the share counts halves. With 10 gold an hour, ferLimit 5000
    // and no water bonus: 10 * 5000 / 20000 = 2.
    return saturate(std::int64_t{hourMoney} * saturate(advertisedShare(*this)) / (2 * kWhole));
}

std::int64_t Seed::advertisedTotal() const {
    return cycle * (advertisedBonus() + hourMoney);
}

std::int64_t Seed::pickerTotal() const {
    // The same seed over 24 hours gives 240 * 1.25 = 300, where advertisedTotal gives 24 * 12 =
    // 288.
    const float care = 1 + static_cast<float>(ferLimit) / 20000 + static_cast<float>(waterLimit) / 10000;
    return static_cast<std::int64_t>(static_cast<float>(std::int64_t{hourMoney} * cycle) * care);
}

Tree Tree::read(JsonView entry) {
    return {entry["sid"].asInt(), entry["hour"].asInt(),   entry["score"].asInt(), entry["start"].asInt(),
            entry["end"].asInt(), entry["watera"].asInt(), entry["fera"].asInt(),  entry["watert"].asInt()};
}

std::int64_t Tree::hourlyOutput() const {
    return std::int64_t{hour} * saturate(kWhole + watera + fera) / kWhole;
}

int Tree::lifeLeft(std::int64_t now) const {
    return std::max(0, saturate(end - now));
}

int Tree::grownSeconds(std::int64_t now) const {
    // Growth stops at the tree's end, however late it is picked.
    return std::max(0, saturate(std::min(now, end) - start));
}

int Tree::pickable(std::int64_t now) const {
    // Only whole hours pay: 7300 seconds count as 2.
    return saturate(std::int64_t{saturate(hourlyOutput())} * (grownSeconds(now) / kSecondsAnHour));
}

int Tree::waterWait(std::int64_t now) const {
    const std::int64_t wait = watert + kWateringGap - now;
    // A watering stamped later than `now` would exceed the gap and counts as no wait.
    return watert > 0 && wait > 0 && wait <= kWateringGap ? static_cast<int>(wait) : 0;
}

int Tree::stage(std::int64_t now, int cycleHours) const {
    const std::int64_t life = std::int64_t{cycleHours} * kSecondsAnHour;
    // Age comes from the life left, not from `start`, which marks the growth of gold. Half of a
    // life passes 5, 10, 25 and 50 percent: stage 5.
    const std::int64_t age = life - lifeLeft(now);
    return 1 + static_cast<int>(
                   std::ranges::count_if(kStagePercents, [&](int percent) { return age * 100 >= life * percent; }));
}

int unitsToFill(const Tree& tree, const Seed& seed, int owned) {
    if (seed.ferEach <= 0) return 1;
    // Rounds up: 600 missing at 250 a unit takes 3. A full tree gives 0 or less, which the clamp
    // lifts to 1.
    const std::int64_t units = (std::int64_t{seed.ferLimit} - tree.fera + seed.ferEach - 1) / seed.ferEach;
    return std::clamp(saturate(units), 1, std::max(owned, 1));
}

std::int64_t HourlyYield::GetMoney(int hours, int mostHours) const {
    // Cut to whole gold before the hours are multiplied in.
    const std::int64_t hourly = saturate(std::int64_t{saturate(perHour())} * saturate(GetMoneyRate()) / 100);
    return hourly * std::min(hours, mostHours);
}

}  // namespace game
