/*
 * Throws chips from their holders onto the betting areas and, at the settlement, flies them to the
 * banker or back to their holders. `chips_` lists the chips still in play with their area, holder
 * and bettor; sitting down or standing up changes only the holder, which decides where a chip
 * flies later. The settlement empties that list before it starts the flights, and from then on
 * each sprite removes itself as its last action. Sprites in flight still count towards the layer's
 * limit.
 */
#include "tables/betting/chip_layer.h"

#include <utility>

#include "core/checked.h"
#include "core/sound.h"
#include "core/utils.h"
#include "tables/betting/chip_rules.h"

namespace game::betting {
namespace {

constexpr float kChairWait = 3;
/// Of a payout on its area, before it follows the stake home; chance adds up to half a second for a chair's.
constexpr float kPayoutRest = 0.5f;
constexpr int kPayoutZ = 1;

float upToHalfASecond() {
    return Utils::randomFraction() / 2;
}

}  // namespace

ChipLayer::ChipLayer(BetAreas areas, ChipStyle style) : areas_(std::move(areas)), style_(std::move(style)) {
    pictures::addSheet("Room/chip");
    // The chips of each value, into which the tables without a plain chip split an amount.
    pictures::addSheet("newRes/DiceRoom/dicebetchip/dicebetchip");
    setFadesChildren(true);
}

Vec2 ChipLayer::randomPointIn(const Rect& box) {
    return box.origin() + box.size().at({Utils::randomFraction(), Utils::randomFraction()});
}

Action ChipLayer::getBezierAnimation(Vec2 from, Vec2 to, float seconds) {
    Vec2 control = from + (to - from) * 0.6f;
    // High on the screen the arc is flatter, so that it stays in view.
    control.y *= control.y > 500 ? 1.4f * control.y / 800 : 1.4f;
    return act::bezierTo(seconds, control, control, to);
}

// --- Bets

void ChipLayer::showBetAnimation(int area, int holder, int uid, std::int64_t gold, std::int64_t bets) {
    if (!lookup(areas_, area)) return;
    // The crowd's point is the last of `style_.holders`, so any number that is no chair is turned
    // into that index.
    if (holder < 0 || holder > crowd()) holder = crowd();

    std::vector<std::string> thrown;
    if (style_.plainChip) {
        // The count comes from outside: a negative one throws nothing, and a huge one stops at the
        // same limit as a split amount.
        thrown.assign(std::clamp<std::int64_t>(bets, 0, kMostChipsAtOnce), style_.plainChip);
    } else {
        for (const int value : splitIntoChips(gold)) thrown.push_back(fmt::format("baccarat{}.png", value));
    }
    for (const std::string& picture : thrown) newShowBetAnimation2(picture, area, holder, uid);
}

void ChipLayer::newShowBetAnimation2(const std::string& picture, int area, int holder, int uid) {
    if (full()) return;
    const Vec2 from = style_.holders[holder];
    const Vec2 to = randomPointIn(areas_[area].landing);
    auto* sprite = add<Sprite>({.at = from, .scale = style_.scale}, picture);
    chips_.push_back({sprite, area, holder, uid});

    if (!style_.throwsInArcs) return sprite->run(act::easeOut(act::moveTo(style_.throwSeconds, to), 2));
    // The further the area's number, the longer the crowd's throw and the shorter a chair's: for
    // area 3 they take 0.9 and 0.7 seconds.
    const float lag = 0.1f * static_cast<float>(area);
    sprite->run(act::easeInOut(getBezierAnimation(from, to, holder == crowd() ? 0.6f + lag : 1 - lag), 4));
}

// Only chips held by the crowd are searched, by uid, so the player's earlier bets will fly to the
// new chair at the settlement.
void ChipLayer::getSeatUserJetton(int chair, int uid) {
    if (chair < 0 || chair >= crowd()) return;
    for (Chip& chip : chips_) {
        if (chip.holder == crowd() && chip.uid == uid) chip.holder = chair;
    }
}

// The chip keeps its uid, by which `getSeatUserJetton` finds it again if the player sits down
// elsewhere.
void ChipLayer::clearStandUserJetton(int chair) {
    for (Chip& chip : chips_) {
        if (chip.holder == chair) chip.holder = crowd();
    }
}

void ChipLayer::clearBetJetton() {
    for (const Chip& chip : std::exchange(chips_, {})) chip.sprite->remove();
}

// --- The settlement

void ChipLayer::playWinJettonAnimation(const std::vector<AreaOutcome>& outcomes) {
    heard_.reset();
    // Taking the list out first keeps a later `clearBetJetton` or settlement from touching sprites
    // that are about to remove themselves. `at` throws if an area has no outcome.
    for (const Chip& chip : std::exchange(chips_, {})) {
        switch (outcomes.at(chip.area)) {
            case AreaOutcome::Lost: {
                const Action arc = getBezierAnimation(chip.sprite->position(), style_.bankerPoint, drawFlightSeconds());
                chip.sprite->run(
                    act::sequence(soundOf(kToBanker), act::easeInOut(arc, style_.softEase), act::removeSelf()));
                break;
            }
            case AreaOutcome::Returned: sendHome(chip, kChairWait, style_.returnEase); break;
            case AreaOutcome::Won:
                sendHome(chip, chip.holder == crowd() ? style_.crowdWait : kChairWait, style_.chairEase);
                payOut(chip);
                break;
        }
    }
}

void ChipLayer::sendHome(const Chip& chip, float wait, float chairEase) {
    const bool toCrowd = chip.holder == crowd();
    const Action arc = getBezierAnimation(chip.sprite->position(), style_.holders[chip.holder], drawFlightSeconds());
    chip.sprite->run(act::sequence(act::delay(wait + upToHalfASecond()), soundOf(toCrowd ? kToCrowd : kToChair),
                                   act::easeInOut(arc, fliesAsTheCrowd(chip) ? style_.crowdEase : chairEase),
                                   act::removeSelf()));
}

/// A twin of the chip comes from the banker, rests on the area, and follows it home.
void ChipLayer::payOut(const Chip& chip) {
    if (full()) return;
    // One draw serves the wait, the arrival and the way home. If it is 1 second, the twin appears
    // at 1.5, lands at 2.5 and, for the crowd, leaves at 3.
    const float seconds = drawFlightSeconds();
    const Vec2 rest = randomPointIn(areas_[chip.area].payoutLanding);
    const Action arrive = act::moveTo(seconds, rest);
    const Action leave =
        act::easeInOut(getBezierAnimation(rest, style_.holders[chip.holder], seconds), style_.crowdEase);
    const Action visit =
        fliesAsTheCrowd(chip)
            ? act::sequence(act::easeInOut(arrive, style_.crowdEase), act::delay(kPayoutRest), soundOf(kPayoutToCrowd))
            : act::sequence(soundOf(kPayoutIn), act::easeInOut(arrive, style_.payoutEase),
                            act::delay(kPayoutRest + upToHalfASecond()),
                            soundOf(chip.holder == crowd() ? kPayoutToCrowd : kPayoutToChair));

    // The twin is not entered in `chips_`, so nothing but its own last action takes it away. It
    // stays hidden at the banker until its wait is over.
    add<Sprite>({.at = style_.bankerPoint, .z = kPayoutZ, .scale = style_.scale, .visible = false},
                chip.sprite->pictureName())
        ->run(act::sequence(act::delay(seconds + 0.5f), act::show(), visit, leave, act::removeSelf()));
}

float ChipLayer::drawFlightSeconds() const {
    return style_.flightSeconds + upToHalfASecond();
}

// `heard_` is tested when the action runs, not when it is built, so the first flight of a kind to
// get there sounds and the others stay silent until the next settlement.
Action ChipLayer::soundOf(Flight flight) {
    return act::call([this, flight] {
        if (!heard_.test(flight)) sound().playEffect(style_.arrivalSound);
        heard_.set(flight);
    });
}

}  // namespace game::betting
