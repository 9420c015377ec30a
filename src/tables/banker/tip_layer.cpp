/*
 * Draws what lies on the hundred-player cloth or flies above it, on child nodes that the
 * constructor makes once. Totals and own stakes are standing labels that the setters refill, while
 * verdict pictures gather under one node so that hideAll can drop them together. Jackpot effects,
 * sweeps and area lights are short-lived sprites whose action sequences carry the timing and end
 * by removing them.
 */
#include "tables/banker/tip_layer.h"

#include "core/checked.h"
#include "core/sound.h"
#include "core/utils.h"
#include "engine/effects/clip_player.h"
#include "tables/banker/banker_rules.h"
#include "tables/banker/looks.h"
#include "tables/banker/spots.h"

namespace game::banker {
namespace {

using betting::ChipLayer;

enum Depth { kChipsZ = 1, kAmountsZ, kCountdownZ, kStageZ, kBannersZ, kAreaLightZ };

constexpr Vec2 kCountdownAt{640, 153};
constexpr Vec2 kBankerTypeAt{819, 585};
constexpr Rect kBankerLanding = betting::around({666, 590}, {60, 90});
constexpr float kTotalY = 453;
constexpr float kStakeY = 303;
constexpr std::array<Vec2, 7> kReadyPoints{
    {{400, 175}, {650, 209}, {650, 378}, {146, 378}, {146, 209}, {1130, 550}, {1130, 330}}};

constexpr float kSpillDelay = 1.5f;
constexpr int kChipsToArea = 25;

// The verdict waits 1.2 seconds, then grows to its scale during two full turns, 720 degrees in
// 0.17 seconds.
Action spinIn(float scale) {
    return act::sequence(act::delay(1.2f), act::parallel(act::scaleTo(0.17f, scale), act::rotateTo(0.17f, 720)));
}

void playFrames(Node& stage, Vec2 at, const std::string& pattern, int frames) {
    stage.add<Sprite>({.at = at, .z = effects::kEffectZ, .scale = 2})
        ->run(act::sequence(Utils::getAnimate(pattern, 1, frames, 0.1f), act::removeSelf()));
}

Action coinSound(float delay) {
    return act::sequence(act::delay(delay), act::call([] { sound().playEffect("Sound/coins_fly_in.mp3"); }));
}

}  // namespace

RoomMillion2TipLayer::RoomMillion2TipLayer()
    : verdicts_(add<Node>({.z = kAmountsZ})),
      readyMarks_(add<Node>({})),
      chips_(add<ChipLayer>({.z = kChipsZ}, looks::areas(), looks::chips())),
      countdown_(add<betting::BarCountdown>({.z = kCountdownZ}, kCountdownAt, true)),
      stage_(add<Layer>({.z = kStageZ})),
      banners_(add<betting::Banners>({.z = kBannersZ}, looks::banners())) {
    // kAreaSpots goes by area id, not by column, so area - 1 finds the label in both vectors:
    // index 0 is area 1, which stands in column 3.
    for (const AreaSpots& spots : kAreaSpots) {
        totals_.push_back(add<AtlasLabel>({.at = {spots.pile.x, kTotalY}, .anchor = anchor::kCenter, .scale = 0.8f}, "",
                                          kDigitAtlas, kDigitCell, '0'));
        auto* plate = add<Sprite>({.at = {spots.centre.x, kStakeY}, .visible = false}, "bet_bg.png");
        stakes_.push_back(plate->add<Label>({.at = plate->size().center()}, "",
                                            TextStyle{.size = 19, .color = ink::kAmount, .fitWidth = 140}));
    }
}

void RoomMillion2TipLayer::showShanShuoBetDes() {
    constexpr float kHalfBlink = 0.3f;
    constexpr int kBlinks = 3;
    for (const AreaSpots& spots : kAreaSpots) {
        // One blink takes 0.6 seconds, so the light is gone after 1.8. The picture goes by column:
        // area 3 lights bet_area1.png.
        const Action blink = act::sequence(act::fadeTo(kHalfBlink, 255), act::fadeTo(kHalfBlink, 0));
        add<Sprite>({.at = spots.centre, .z = kAreaLightZ, .opacity = 0}, fmt::format("bet_area{}.png", spots.column))
            ->run(act::sequence(act::repeat(blink, kBlinks), act::removeSelf()));
    }
}

// --- Amounts

void RoomMillion2TipLayer::setBetValue(int area, int total) {
    if (!isArea(area)) return;
    totals_[area - 1]->setText(total != 0 ? atlasAmount(total) : "");
    totals_[area - 1]->setVisible(true);
}

void RoomMillion2TipLayer::setMyBetValue(int area, int stake) {
    if (!isArea(area)) return;
    // A stake of 25,000 reads 2.5, in units of ten thousand. The label's parent is its plate, so
    // hiding that hides both.
    stakes_[area - 1]->setText(fmt::format("已下注{:.1f}万", stake / 10'000.));
    stakes_[area - 1]->parent()->setVisible(stake != 0);
}

void RoomMillion2TipLayer::setMyBetVisible(bool visible) {
    for (TextNode* stake : stakes_) stake->parent()->setVisible(visible);
}

void RoomMillion2TipLayer::setBetVisible(int area, bool visible) {
    if (isArea(area)) totals_[area - 1]->setVisible(visible);
}

void RoomMillion2TipLayer::setBetVisible(bool visible) {
    for (const int area : kColumns) setBetVisible(area, visible);
}

void RoomMillion2TipLayer::hideAll() {
    verdicts_->removeChildren();
    chips_->clearBetJetton();
}

// --- Verdicts

void RoomMillion2TipLayer::popVerdict(const std::string& picture, Vec2 at, Action entrance) {
    // A verdict without a picture is passed over. The sprite starts at scale 0, so the entrance
    // has to scale it up or it stays unseen.
    if (pictures::exists(picture)) verdicts_->add<Sprite>({.at = at, .scale = 0}, picture)->run(std::move(entrance));
}

void RoomMillion2TipLayer::showCardTypeAndResult(int hand, int type, int result) {
    // The banker must be told apart before spotsOf, whose at() throws for an id outside 1 to 4.
    // The picture waits 1 second, swells to 1.2 and settles at 0.8.
    popVerdict(fmt::format("Room/million2/cardType_{}_{}.png", type, result),
               hand == kBankerSeat ? kBankerTypeAt : spotsOf(hand).type,
               act::sequence(act::delay(1), act::scaleTo(0.17f, 1.2f), act::delay(0.1f), act::scaleTo(0.1f, 0.8f)));
}

void RoomMillion2TipLayer::showCardResultTimes(int area, int ratio, bool paid) {
    popVerdict(fmt::format("Room/million2/ratio/Throughfield_x{}_{}.png", ratio, paid ? 'a' : 'b'),
               spotsOf(area).multiple, spinIn(0.85f));
}

void RoomMillion2TipLayer::showCardResult(int area, bool paid) {
    popVerdict(fmt::format("Room/million2/result_{:d}.png", paid), spotsOf(area).result, spinIn(1));
}

void RoomMillion2TipLayer::showSweep(bool bankerPays) {
    auto* banner = stage_->add<Sprite>({.at = screenCenter(), .scale = 0.5f},
                                       bankerPays ? "Room/tongpei.png" : "Room/tongsha.png");
    // The clip hangs on the banner, so the two scales of 0.5 multiply to a quarter, and it leaves
    // with the banner after 5 seconds.
    banner
        ->add<ClipPlayer>({.at = banner->size().at({0.5f, 0.2f}), .scale = 0.5f},
                          "Effect/Kill_and_Have/Kill_and_Have.ExportJson")
        ->play(bankerPays ? 1 : 0);
    banner->run(act::sequence(act::delay(5), act::removeSelf()));
}

// --- The jackpot

void RoomMillion2TipLayer::spillChip(Vec2 to, Action then) {
    // The chip rests at the jackpot for 1.5 seconds and flies for 1, so `then` starts at 2.5 and
    // has to end by removing the sprite.
    stage_->add<Sprite>({.at = kJackpotPoint}, "Room/sicbo_chips_2.png")
        ->run(act::sequence(act::delay(kSpillDelay), act::easeInOut(act::moveTo(1, to), 2), std::move(then)));
}

void RoomMillion2TipLayer::showJackPotToBankerAnimation() {
    run(coinSound(kSpillDelay));
    for (int left = Utils::Random(12, 20); left > 0; --left) {
        spillChip(ChipLayer::randomPointIn(kBankerLanding), act::removeSelf());
    }
}

void RoomMillion2TipLayer::showJackPotToUserAnimation(int area) {
    // The layer plays the sounds, once for the whole swarm: at 1.5 seconds as the chips leave the
    // jackpot, and at 3, when the first may set off for the crowd.
    run(act::sequence(coinSound(kSpillDelay), coinSound(1.5f)));
    const Rect landing = looks::areas()[area - 1].payoutLanding;
    for (int chip = 0; chip < kChipsToArea; ++chip) {
        const Vec2 rest = ChipLayer::randomPointIn(landing);
        spillChip(rest, act::sequence(act::delay(0.5f + Utils::randomFraction() / 2),
                                      act::easeInOut(ChipLayer::getBezierAnimation(rest, kCrowdPoint, 1), 4),
                                      act::removeSelf()));
    }
}

void RoomMillion2TipLayer::showPotAreaWinAnimation(int area) {
    pictures::addSheet(fmt::format("newRes/throughFieldEffect/OpenPotAm{}", area));
    // fmt fills in the area and leaves %02d for the frame number, so area 3 gives
    // TX_bairenchang_03_%02d.png.
    playFrames(*stage_, spotsOf(area).jackpot, fmt::format("TX_bairenchang_{:02}_%02d.png", area), 12);
}

void RoomMillion2TipLayer::showOpenPotAnimation() {
    sound().playGameEffect(GameEffectId::Celebration);
    pictures::addSheet("newRes/throughFieldEffect/OpenpotAm");
    playFrames(*stage_, kJackpotPoint, "TX_bairenchang_%d.png", 11);
}

Vec2 RoomMillion2TipLayer::getBigFacePos(int hand) {
    constexpr std::array<Vec2, kAreas + 1> kBoxPoints{{{350, 111}, {713, 164}, {713, 339}, {86, 339}, {86, 164}}};
    const Vec2* point = lookup(kBoxPoints, hand);
    return point ? *point : Vec2{};
}

Vec2 RoomMillion2TipLayer::getChairPos(int index) {
    // FaceSpot counts on from kChairs, so a chair's index never reaches the switch.
    if (const Vec2* spot = lookup(kChairPoints, index)) return *spot;
    switch (index) {
        case kAtCrowd: return kCrowdFace;
        case kAtBanker: return kBankerFace;
        case kAtOwn: return kOwnFace;
        default: return {};
    }
}

void RoomMillion2TipLayer::showReady(int hand) {
    const Vec2* point = lookup(kReadyPoints, hand);
    // A hand that already has its mark gets no second one, so readyCount counts each hand once.
    if (!point || readyMarks_->child(hand)) return;
    pictures::addSheet("Room/room");
    readyMarks_->add<Sprite>({.at = *point, .tag = hand}, "room_tip_ready.png");
}

}  // namespace game::banker
