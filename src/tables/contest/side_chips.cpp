/*
 * Flies coin sprites through a round: out from their owners to a seat's area, on to one pot point,
 * then home or off the table. The methods share chips_, which pairs each sprite with its owner,
 * and waveHeard_, which limits a mass flight to one sound. Bets come first, then the gathering in
 * the pot, then the payout, which empties the list.
 */
#include "tables/contest/side_chips.h"

#include <utility>

#include "core/sound.h"
#include "core/utils.h"
#include "tables/betting/chip_layer.h"
#include "tables/betting/chip_rules.h"

namespace game::contest {
namespace {

constexpr Vec2 kPot{640, 570};
constexpr Rect kOwnLanding{-45, -10, 90, 35};
constexpr Rect kOtherLanding{-45, -30, 90, 60};
constexpr std::size_t kMostChips = 1000;

float upToHalfASecond() {
    return Utils::randomFraction() / 2;
}

}  // namespace

void SideChips::showBetAnimation(int position, int owner, std::int64_t count) {
    const Rect& landing = position == threecard::kOwnPosition ? kOwnLanding : kOtherLanding;
    // The cap on chips_ bounds the sprites of all bets together; a count of zero or less adds
    // none.
    for (int i = 0; i < std::min<std::int64_t>(count, betting::kMostChipsAtOnce) && chips_.size() < kMostChips; ++i) {
        const Vec2 to = RoomMillionConfig::getBetBtnPos(position) + betting::ChipLayer::randomPointIn(landing);
        auto* sprite = add<Sprite>({.at = RoomMillionConfig::getChairPos(owner)}, "Room/sicbo_chips_2.png");
        sprite->run(act::easeOut(act::moveTo(0.6f, to), 2));
        chips_.push_back({sprite, owner});
    }
}

Action SideChips::flight(Vec2 from, Vec2 to, float leastSeconds) {
    const auto playSoundCallback = [this] {
        if (!std::exchange(waveHeard_, true)) sound().playEffect("Sound/coins_fly_in.mp3");
    };
    const Action arc = betting::ChipLayer::getBezierAnimation(from, to, leastSeconds + upToHalfASecond());
    // The random wait spreads the chips out, and show brings back those that moveAllJettonToPot
    // hid. With leastSeconds at 0.8, a chip is home 0.8 to 1.8 seconds after its flight starts.
    return act::sequence(act::delay(upToHalfASecond()), act::show(), act::call(playSoundCallback),
                         act::easeInOut(arc, 2));
}

void SideChips::moveAllJettonToPot(bool visibly) {
    waveHeard_ = false;
    for (const Chip& chip : chips_) {
        // Ends a bet flight still under way, which would otherwise pull the chip away from its
        // path to the pot.
        chip.sprite->stopActions();
        if (visibly) {
            chip.sprite->run(act::sequence(act::delay(0.1f), flight(chip.sprite->position(), kPot, 0.5f), act::hide()));
        } else {
            chip.sprite->setVisible(false);
            chip.sprite->setPosition(kPot);
        }
    }
}

void SideChips::playWinJettonAnimation(std::bitset<kSideChairs> chairWon) {
    waveHeard_ = false;
    // The list is emptied here because the sprites remove themselves later, and pointers kept in
    // it would outlive them.
    for (const auto& [sprite, owner] : std::exchange(chips_, {})) {
        // kCrowd is tested first so that it is not used as an index into chairWon.
        if (owner != kCrowd && !chairWon[owner]) {
            sprite->remove();
            continue;
        }
        sprite->run(act::sequence(act::delay(0.5f),
                                  flight(sprite->position(), RoomMillionConfig::getChairPos(owner), 0.8f),
                                  act::removeSelf()));
    }
}

void SideChips::clearBetJetton() {
    for (const Chip& chip : std::exchange(chips_, {})) chip.sprite->remove();
}

void SideChips::clearStandUserJetton(int chair) {
    for (Chip& chip : chips_) {
        // From now on chairWon has no say over these chips: at the payout they fly to the crowd's
        // place.
        if (chip.owner == chair) chip.owner = kCrowd;
    }
}

}  // namespace game::contest
