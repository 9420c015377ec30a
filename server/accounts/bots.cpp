/*
 * Loads the existing bots at start, fills the pool up to the configured count and lends bots out.
 * uids_ holds the whole pool and hired_ the part in use: hire puts a uid into hired_, release
 * takes it out. create makes up an account with its wallet, and unusedName keeps its name apart
 * from the other bots'.
 */
#include "accounts/bots.h"

#include <cmath>

#include "world.h"

namespace server {

Bots::Bots(World& world) : world_(world) {
    for (const Account& account : world_.accounts.all()) {
        if (!account.isBot()) continue;
        uids_.push_back(account.uid);
        names_.insert(account.name);
    }
    world_.database.transaction([this] {
        while (std::ssize(uids_) < intOf(world_.data["bots"], "count")) create();
    });
}

// Needs uids_ in ascending order, as does set_difference in hire; a uid appended out of order
// could be missed by both.
bool Bots::contains(int uid) const {
    return std::ranges::binary_search(uids_, uid);
}

int Bots::hire(int leastGold, int mostGold) {
    std::vector<int> idle;
    std::ranges::set_difference(uids_, hired_, std::back_inserter(idle));
    const int uid = idle.empty() ? create() : world_.random.pick(idle);
    hired_.insert(uid);

    const int gold = world_.wallet.gold(uid);
    // Gold already within the range is kept from one hire to the next; only a balance outside it
    // is drawn anew.
    if (gold < leastGold || gold > mostGold) {
        world_.wallet.set(uid, Asset::Gold, world_.random.between(leastGold, mostGold));
    }
    return uid;
}

int Bots::create() {
    Random& random = world_.random;
    // Draws the exponent, not the figure, so that results spread over orders of magnitude: 1.5 to
    // 3.7 gives 31 to 5011.
    const auto magnitude = [&](double low, double high) {
        return static_cast<int>(std::pow(10, random.real(low, high)));
    };

    Account bot{.kind = AccountKind::Bot, .sex = random.chance(0.5) ? kMale : kFemale};
    bot.name = unusedName(bot.sex);
    bot.signature = random.pick(world_.data["bots"]["signatures"]).asString();
    bot.vipLevel = random.chance(0.5) ? random.between(1, 8) : 0;
    bot.roundsPlayed = magnitude(1.5, 3.7);
    bot.roundsWon = static_cast<int>(bot.roundsPlayed * random.real(0.25, 0.5));
    bot.biggestWin = magnitude(4.5, 7);
    bot.charm = magnitude(1, 3.5);
    bot.riches = magnitude(1, 3.5);

    const int uid = world_.accounts.create(bot);
    world_.wallet.set(uid, Asset::Gold, magnitude(5, 7.8));
    world_.wallet.set(uid, Asset::Diamonds, magnitude(0, 2.7));
    world_.wallet.set(uid, Asset::Experience, std::int64_t{bot.roundsPlayed} * 3);
    uids_.push_back(uid);
    return uid;
}

// The insert both tests the name and reserves it; each clash adds one more digit.
std::string Bots::unusedName(int sex) {
    const Json::Value& words = world_.data["bots"];
    std::string name = world_.random.pick(words["name_starts"]).asString();
    name += world_.random.pick(words[sex == kMale ? "male_endings" : "female_endings"]).asString();
    while (!names_.insert(name).second) name += std::to_string(world_.random.between(0, 9));
    return name;
}

}  // namespace server
