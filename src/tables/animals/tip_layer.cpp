/*
 * Drives the wheel's highlight, its sounds and the show of each result. startMoveAnimation
 * schedules updateMove, which passes spin_ through tick() and turns the returned cues into moves
 * and loops; the stopping cue leads, after a short delay, to showResultSound and the result's
 * pictures. The highlight's tag is the record of the current slot, so a spin starts where the last
 * one left it. beginSpecialRound sets a flag that mutes the wheel's own sounds until the next
 * result clears it, so it has to come before the spin it is meant for.
 */
#include "tables/animals/tip_layer.h"

#include <ranges>

#include "core/sound.h"
#include "core/utils.h"
#include "engine/services/audio.h"
#include "tables/animals/animal_ids.h"
#include "tables/betting/chip_layer.h"
#include "tables/betting/chip_rules.h"

namespace game::animals {
namespace {

// The board's picture is drawn over the highlight and the frame. kResultZ counts among the
// children of top_, the others among those of this layer.
enum Depth { kHighlightZ = 1, kFrameZ = 2, kBoardZ = 3, kStripZ = 4, kNewestZ = 5, kResultZ = 10001 };

constexpr Vec2 kBoardAt{640, 377};
constexpr Vec2 kStripAt{750, 530};
constexpr Vec2 kNewestFlagAt{975, 540};
constexpr Vec2 kSharkTimeAt{888, 486};
constexpr Vec2 kAllPayTimeAt{888, 458};
constexpr TextStyle kTimeStyle{.size = 22, .color = {226, 201, 153}, .fitWidth = 120};
constexpr std::size_t kStripCells = 10;

constexpr Vec2 kResultAt{640, 420};
constexpr Vec2 kNewestCell{951, 525};
constexpr Vec2 kJackpotAt{705, 470};
constexpr Vec2 kCrowdAt{180, 680};
constexpr int kJackpotChips = 11;

constexpr float kResultDelay = 0.5f;
constexpr float kFlashSeconds = 2;

Vec2 bigPictureShift(int animal) {
    switch (animal) {
        case kDove:
        case kShark: return {0, 20};
        case kSwallow: return {40, 0};
        case kRabbit:
        case kMonkey: return {-10, 20};
        case kPanda: return {0, 30};
        case kLion: return {30, 0};
        case kEagle: return {30, 20};
        case kPeacock: return {40, 20};
        default: return {};
    }
}

Action growCaption() {
    return act::sequence(act::delay(0.2f), act::easeIn(act::scaleTo(0.5f, 0.7f), 0.5f), act::delay(1.3f),
                         act::fadeOut(0.5f), act::delay(1), act::removeSelf());
}

/// So quick a fade as to be a cut when it is nearly out, and never a division by an opacity of 0.
Action fadeAway(const Node& node, float seconds) {
    // The time shrinks with the opacity left: of 0.3 seconds, an opacity of 255 takes all and one
    // of 51 takes 0.06.
    return act::fadeTo(seconds * static_cast<float>(node.opacity()) / 255, 0);
}

}  // namespace

// The ring runs along the top from x 215 to 1063 (slots 0 to 8), down the right side to y 159 (9
// to 14), back along the bottom to x 215 (15 to 22) and up the left side to y 524 (23 to 27). The
// corners are slots 0, 8, 14 and 22, each belonging to one branch.
Vec2 slotPoint(int slot) {
    if (!isSlot(slot)) return {};
    if (slot < 9) return {215 + 106.f * slot, 597};
    if (slot < 15) return {1063, 524 - 73.f * (slot - 9)};
    if (slot < 23) return {957 - 106.f * (slot - 15), 159};
    return {215, 232 + 73.f * (slot - 23)};
}

RoomAnimalsTipLayer::RoomAnimalsTipLayer(Node& top, betting::BetAreas areas)
    : top_(top),
      areas_(std::move(areas)),
      highlight_(add<Sprite>({.at = slotPoint(0), .z = kHighlightZ, .tag = 0}, "animation.png")),
      frame_(add<Sprite>({.at = kBoardAt, .z = kFrameZ, .opacity = 0}, "newRes/AnimalsRoom/frame.png")),
      strip_(add<Node>({.at = kStripAt, .z = kStripZ, .name = "latest"})),
      newest_(add<Sprite>({.at = kNewestFlagAt, .z = kNewestZ, .visible = false}, "newflag.png")),
      sharkTime_(
          add<Label>({.at = kSharkTimeAt, .anchor = anchor::kLeft, .z = kStripZ, .name = "sharkTime"}, "", kTimeStyle)),
      allPayTime_(add<Label>({.at = kAllPayTimeAt, .anchor = anchor::kLeft, .z = kStripZ, .name = "allPayTime"}, "",
                             kTimeStyle)) {
    add<Sprite>({.at = kBoardAt, .z = kBoardZ}, "newRes/AnimalsRoom/animals_bg.png");
    setName("wheel");
}

// stopLoops covers the fast and the slowing loop; the special round's loop has to be stopped apart
// from them.
RoomAnimalsTipLayer::~RoomAnimalsTipLayer() {
    stopLoops();
    audio().stopEffect(specialLoop_);
}

// --- The spin

void RoomAnimalsTipLayer::startMoveAnimation(int targetSlot, int animal, int jackpot) {
    // startshanShuo hides the highlight after a result, so each spin has to show it again.
    highlight_->setVisible(true);
    stopLoops();
    animal_ = animal;
    jackpot_ = jackpot;
    jackpotHeard_ = false;
    // Such a slot would never be reached and the spin would not end, so a running spin is
    // cancelled and the result comes without one.
    if (!isSlot(targetSlot)) {
        cancel(&RoomAnimalsTipLayer::updateMove);
        return showResultSound();
    }
    spin_ = WheelSpin::from(slot(), targetSlot);
    every(kTickSeconds, &RoomAnimalsTipLayer::updateMove);
}

void RoomAnimalsTipLayer::beginSpecialRound() {
    special_ = true;
    // The old handle is stopped before it is overwritten; afterwards nothing could stop that loop.
    audio().stopEffect(specialLoop_);
    specialLoop_ = sound().playEffect("Sound/AnimalsAudio/teshu.mp3", true);
}

void RoomAnimalsTipLayer::updateMove() {
    const SpinTick next = tick(spin_);
    spin_ = next.spin;
    if (next.cues.stepped) {
        // slot() reads this tag, so it must change together with the position.
        highlight_->setTag(spin_.slot);
        highlight_->setPosition(slotPoint(spin_.slot));
    }
    if (next.cues.begins && !special_) sound().playGameEffect(GameEffectId::WheelBegin);
    if (next.cues.runsFast && !special_) fastLoop_ = sound().playEffect("Sound/AnimalsAudio/slot_fast.mp3", true);
    if (next.cues.slowsDown) {
        // The handle is given up as it is stopped, so that stopLoops does not later stop the same
        // number again.
        audio().stopEffect(std::exchange(fastLoop_, 0));
        if (!special_) slowLoop_ = sound().playEffect("Sound/AnimalsAudio/slot_slowdown.mp3", true);
    }
    if (!next.cues.stops) return;

    // From here isSpinning() is false, although the result follows only after kResultDelay.
    cancel(&RoomAnimalsTipLayer::updateMove);
    audio().stopEffect(std::exchange(slowLoop_, 0));
    if (!special_) sound().playGameEffect(GameEffectId::WheelEnd);
    highlight_->run(act::sequence(act::delay(kResultDelay), act::call([this] { showResultSound(); })));
}

void RoomAnimalsTipLayer::stopLoops() {
    audio().stopEffect(std::exchange(fastLoop_, 0));
    audio().stopEffect(std::exchange(slowLoop_, 0));
}

void RoomAnimalsTipLayer::showResultSound() {
    stopLoops();
    audio().stopEffect(std::exchange(specialLoop_, 0));
    // Cleared only now, since updateMove asks for it up to the spin's last tick.
    special_ = false;
    sound().playAnimalsGameEffect(jackpot_, animal_, AnimalsCue::Result);
    showConcreteAnimals(animal_);
}

void RoomAnimalsTipLayer::showConcreteAnimals(int animal) {
    // All-pay and numbers outside 1 to kPeacock get their sound but no picture.
    if (animal < 1 || animal > kPeacock || animal == kAllPay) return;
    const Place hidden{.z = kResultZ, .scale = 0, .name = "result"};

    Place big = hidden;
    // The picture grows from nothing, stands, then shrinks towards the strip's newest cell from
    // 2.7 seconds on. The captions have faded by 2.5 seconds (0.2 + 0.5 + 1.3 + 0.5), so they are
    // gone before it moves.
    big.at = kResultAt + bigPictureShift(animal);
    top_.add<Sprite>(big, fmt::format("animalbig_{}.png", animal))
        ->run(act::sequence(act::delay(0.2f), act::easeIn(act::scaleTo(0.5f, 1.4f), 0.5f), act::delay(2),
                            act::parallel(act::scaleTo(1, 0.259f), act::moveTo(1, kNewestCell)), act::delay(1),
                            act::removeSelf()));

    Place name = hidden;
    // The shark has no bird or beast caption, so its name stands in the middle; the others move 60
    // left to make room for the second word.
    name.at = kResultAt + Vec2{animal == kShark ? 0.f : -60.f, -80};
    top_.add<Sprite>(name, fmt::format("text_animal{}.png", animal))->run(growCaption());
    if (animal == kShark) return;
    Place kind = hidden;
    kind.at = kResultAt + Vec2{50, -80};
    top_.add<Sprite>(kind, isBird(animal) ? "bird_text.png" : "beast_text.png")->run(growCaption());
}

void RoomAnimalsTipLayer::startshanShuo(float delay) {
    highlight_->setVisible(false);
    // A closing fade from an earlier flash must not run on against the new one.
    frame_->stopActions();
    after(delay, &RoomAnimalsTipLayer::shanShuoDesk);
    after(delay + kFlashSeconds, &RoomAnimalsTipLayer::stopShanShuoDesk);
}

void RoomAnimalsTipLayer::shanShuoDesk() {
    const Action blink = act::sequence(act::fadeTo(0.2f, 255), act::fadeTo(0.2f, 0));
    // It repeats without end, so stopShanShuoDesk has to stop it. A blink takes 0.4 seconds, which
    // gives five in kFlashSeconds.
    frame_->run(act::forever(act::repeat(blink, 4)));
}

void RoomAnimalsTipLayer::stopShanShuoDesk() {
    frame_->stopActions();
    // Stopping may catch the frame half lit, so what is left of its opacity is faded out.
    frame_->run(fadeAway(*frame_, 0.3f));
}

// --- The strip and the counters

void RoomAnimalsTipLayer::setSimpleLuzi(const betting::History& history) {
    // The strip is rebuilt from the history each time, so repeated calls do not pile up sprites.
    strip_->removeChildren();
    newest_->setVisible(!history.empty());
    // The first sprite lands at x 750 + 250 - 50 = 950 and y 530 - 5 = 525, about where the big
    // picture shrinks to; each further one stands 50 to the left, the tenth at 500.
    Vec2 at{250, -5};
    for (const betting::Round& round : betting::newest(history, kStripCells) | std::views::reverse) {
        // An empty round or a number outside 0 to kAllLose is drawn as animal 1, so the file name
        // is always built from a number in that range.
        const int animal = round.empty() ? 1 : round.front();
        at.x -= 50;
        strip_->add<Sprite>({.at = at, .scale = 0.6f},
                            fmt::format("animal_{}.png", animal >= 0 && animal <= kAllLose ? animal : 1));
    }
}

void RoomAnimalsTipLayer::updateSharkAnTongshaTime(int sharkSeconds, int allPaySeconds) {
    sharkTime_->setText(sharkSeconds < 0 ? "尚未开金鲨" : Utils::castDownTime2(sharkSeconds));
    allPayTime_->setText(allPaySeconds < 0 ? "尚未开通赔" : Utils::castDownTime2(allPaySeconds));
}

// --- The jackpot

void RoomAnimalsTipLayer::showJackPotToUserAnimation(int area) {
    if (area < 0 || area >= std::ssize(areas_)) return;
    const Rect landing = areas_[area].landing;
    for (int chip = 0; chip < kJackpotChips; ++chip) {
        const int value = betting::kChipValues[Utils::Random(0, 3)];
        const Vec2 to = betting::ChipLayer::randomPointIn(landing);
        top_.add<Sprite>({.at = kJackpotAt, .z = 1000, .scale = 0.3f}, fmt::format("baccarat{}.png", value))
            ->run(act::sequence(
                act::delay(1.5f), act::call([this] { jackpotSound(); }), act::easeInOut(act::moveTo(1, to), 2),
                act::delay(0.5f + Utils::randomFraction() / 2), act::call([this] { jackpotSound(); }),
                act::easeInOut(betting::ChipLayer::getBezierAnimation(to, kCrowdAt, 1), 4), act::removeSelf()));
    }
}

void RoomAnimalsTipLayer::jackpotSound() {
    // Eleven chips call this twice each, but only the first call is heard; startMoveAnimation
    // resets the flag for the next round.
    if (!std::exchange(jackpotHeard_, true)) sound().playEffect("Sound/coins_fly_in.mp3");
}

}  // namespace game::animals
