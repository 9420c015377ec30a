/*
 * Fills the pot with chip sprites scattered at random points, and empties it towards the winner.
 * Both ways in go through addChips, which places each chip where it will lie; sendBet then moves
 * it back to the seat and throws it from there.
 */
#include "tables/threecard/chip_layer.h"

#include "core/sound.h"
#include "core/utils.h"

namespace game::threecard {
namespace {

// The amounts come from the server, and the pot looks no fuller for more.
constexpr std::int64_t kMostInStack = 40;
constexpr std::size_t kMostInPot = 200;

constexpr float kSweepSeconds = 0.5f;

}  // namespace

ChipLayer::ChipLayer(const ChipLook& look) : look_(look) {
    pictures::addSheet("Room/chip");
}

std::vector<Sprite*> ChipLayer::addChips(Stack stack) {
    std::vector<Sprite*> chips;
    const std::string picture = fmt::format("game_chip{}.png", stack.value);
    // A value without a picture adds nothing, and callers get an empty list.
    if (!pictures::exists(picture)) return chips;

    while (std::ssize(chips) < std::min(stack.count, kMostInStack)) {
        // Drops the oldest chip. A stack adds at most 40 and the pot holds 200, so it is never one
        // already collected in this call.
        if (childCount() == kMostInPot) children().front()->remove();
        const Vec2 at = look_.pot.origin() + look_.pot.size().at({Utils::randomFraction(), Utils::randomFraction()});
        chips.push_back(add<Sprite>({.at = at, .scale = look_.scale}, picture));
    }
    return chips;
}

void ChipLayer::layInPot(Stack stack) {
    addChips(stack);
}

void ChipLayer::sendBet(int position, Stack stack) {
    for (Sprite* chip : addChips(stack)) {
        const Vec2 landing = chip->position();
        chip->setPosition(look_.homes[position]);
        chip->setOpacity(0);
        chip->run(act::parallel(act::fadeIn(look_.fadeSeconds), act::moveTo(look_.throwSeconds, landing)));
    }
}

void ChipLayer::sendWinBet(int position) {
    const std::vector<Node*> chips = children();
    // With 10 chips the last waits 0.05 s and the first 0.5 s.
    for (std::size_t index = 0; index < chips.size(); ++index) {
        // The newest lies on top, and goes first.
        const float wait = kSweepSeconds * static_cast<float>(chips.size() - index) / static_cast<float>(chips.size());
        chips[index]->run(
            act::sequence(act::delay(wait), act::moveTo(look_.winSeconds, look_.homes[position]), act::removeSelf()));
    }
    sound().playEffect("Sound/sound_jinbi.mp3");
}

}  // namespace game::threecard
