// The bots of a CrowdTable: they bet, take and leave chairs, talk, and queue for the bank.

#include "rooms/crowd_table.h"
#include "world.h"

namespace server {
namespace {

constexpr int kLeastGold = 3'000'000;
constexpr int kMostGold = 80'000'000;
/// A bot that wants the bank has enough to make it worth betting against.
constexpr int kBankerGold = 40'000'000;

constexpr std::array kChips{10'000, 100'000, 500'000, 1'000'000, 5'000'000};
constexpr std::array kChipWeights{10., 40., 28., 14., 1.};
constexpr int kChairChip = 100'000;
constexpr int kBetsPerBeat = 3;
/// People always find a chair.
constexpr int kChairsKeptFree = 2;

}  // namespace

void CrowdTable::hireBots() {
    while (std::ssize(bots_) < setting("bots")) bots_.push_back(world_.bots.hire(kLeastGold, kMostGold));
    const int seated = std::min<int>(game_.chairs - kChairsKeptFree, std::ssize(bots_));
    std::copy_n(bots_.begin(), seated, chairs_.begin());
    world_.random.shuffle(chairs_);
}

void CrowdTable::letBotsBet() {
    Random& random = world_.random;
    if (bots_.empty()) return;
    if (random.chance(0.012)) chatter(random.pick(bots_));

    for (int bets = random.between(0, kBetsPerBeat); bets > 0; --bets) {
        const int bot = random.pick(bots_);
        const int area = random.weighted(game_.appeal);
        const bool longShot = game_.appeal[area] < std::ranges::max(game_.appeal) / 2;
        const int chip = placeOf(bot).side >= 0
                             ? kChairChip
                             : kChips[longShot ? random.between(0, 1) : random.weighted(kChipWeights)];

        // Half of what the bank can bear is left to people.
        rules::Stakes raised = totals_.gold;
        raised[area] += chip;
        if (rules::worstLoss(raised, game_.outcomes) <= bank_.gold() / 2) placeBet(bot, area, chip);
    }
}

void CrowdTable::letBotsMove() {
    Random& random = world_.random;
    if (bots_.empty()) return;
    for (const int bot : bots_) {
        if (bot != bank_.holder() && world_.wallet.gold(bot) < kLeastGold) {
            world_.wallet.set(bot, Asset::Gold, random.between(kLeastGold, kMostGold));
        }
    }

    if (const int sitter = random.pick(chairs_); world_.bots.contains(sitter) && random.chance(0.4)) stand(sitter);
    if (std::ranges::count(chairs_, 0) > kChairsKeptFree) {
        sit(random.pick(bots_), static_cast<int>(std::ranges::find(chairs_, 0) - chairs_.begin()));
    }
    if (const int bot = random.pick(bots_); world_.wallet.gold(bot) >= kBankerGold && random.chance(0.5)) {
        bank_.apply(bot);
    }
}

}  // namespace server
