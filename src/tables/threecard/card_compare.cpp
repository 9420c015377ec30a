// The compare: two hands meet in the middle, lightning plays between them, and the loser's burns.

#include <utility>

#include "core/sound.h"
#include "core/utils.h"
#include "engine/services/audio.h"
#include "tables/threecard/card_layer.h"
#include "widgets/avatar.h"
#include "widgets/ink.h"

namespace game::threecard {
namespace {

constexpr float kMiddleX = 640;
constexpr float kSideX = 185;  // From the middle: the challenger stands on the right.
constexpr float kInnerCardX = 147;
constexpr float kCardSpacing = 40;
constexpr float kCardsY = 290;
constexpr float kEffectsY = 285;
constexpr float kGroundY = 380;
constexpr float kVersusY = 440;
constexpr float kPortraitY = 470;
constexpr float kNameY = 390;

// The backdrop lies under the travelling cards, the lightning and the fire above them.
constexpr int kGroundZ = 4;
constexpr int kCardsZ = 10;
constexpr int kFrontZ = 1000;

// Seconds from the start of the compare. They must stay in rising order, because sendToCompare
// uses the differences between some of them as durations.
constexpr float kMeetAt = 1;
constexpr float kFireAt = 3.4f;
constexpr float kPartAt = 4;
constexpr float kFaceUpAt = 4.4f;
constexpr float kEndAt = 5;
constexpr float kFrameSeconds = 1.f / 15;

}  // namespace

// Sets the whole compare going at once: the cards start to move, and the later stages wait as
// timers on compareGround_. While one compare runs, a second call does nothing. Both positions
// must be valid indexes into the table's hands and rows.
void CardLayer::compareCard(const Duellist& challenger, const Duellist& target, int loserPosition) {
    if (compareGround_) return;
    compareGround_ = add<Node>({.at = {0, look_.compareLift}, .z = kGroundZ});
    compareFront_ = add<Node>({.at = {0, look_.compareLift}, .z = kFrontZ});
    sendToCompare(challenger.position, kMiddleX + kInnerCardX);
    // The row is placed by its first card, so the target's starts further out to end as near the
    // middle as the challenger's begins. With three cards the target's stand at 413, 453 and 493,
    // the challenger's at 787, 827 and 867.
    sendToCompare(target.position, kMiddleX - kInnerCardX - kCardSpacing * static_cast<float>(look_.cardsPerHand - 1));

    const std::array positions{challenger.position, target.position};
    // The fire burns at 825 for the challenger and at 455 for the target; a loser position that is
    // not the challenger's counts as the target's.
    const float loserX = kMiddleX + (loserPosition == challenger.position ? kSideX : -kSideX);
    compareGround_->after(kMeetAt, [=, this] {
        showBGPlayerInfo(challenger.player, target.player);
        showLightning();
    });
    compareGround_->after(kFireAt, [=, this] { showFire(loserPosition, loserX); });
    // When the own hand takes part, its faces and its type are hidden for the meeting. The faces
    // return at 4.4 s, while the cards are on their way back, and the type in showFlagInfo.
    if (std::ranges::count(positions, kOwnPosition) > 0) {
        showHolesCard(false);
        showOwnType(false);
        compareGround_->after(kFaceUpAt, [this] { showHolesCard(true); });
    }
    compareGround_->after(kEndAt, [=, this] { showFlagInfo(positions, loserPosition); });
    sound().playGameEffect(GameEffectId::CompareAnimation);
}

void CardLayer::sendToCompare(int position, float firstX) {
    // The compare's two nodes carry compareLift in their own position, but the cards do not hang
    // on them and need it added.
    const CardRow middle{{firstX, kCardsY + look_.compareLift}, kCardSpacing};
    for (int index = 0; index < look_.cardsPerHand; ++index) {
        Sprite* card = cards_[position][index];
        card->setZ(kCardsZ);
        // One second there, three in the middle and one back, so the cards are home at 5 s, just
        // when showFlagInfo resets their depth.
        card->run(act::sequence(act::moveTo(kMeetAt, middle.at(index)), act::delay(kPartAt - kMeetAt),
                                act::moveTo(kEndAt - kPartAt, look_.rows[position].at(index))));
    }
    hideFlagTmp(position);
}

void CardLayer::showBGPlayerInfo(const PlayerModel& challenger, const PlayerModel& target) {
    compareGround_->add<Sprite>({.at = {kMiddleX, kGroundY}}, "room_vsbg.png");
    compareGround_->add<Sprite>({.at = {kMiddleX, kVersusY}}, "VS.png");
    const auto present = [this](const PlayerModel& player, float x) {
        compareGround_->add<Avatar>({.at = {x, kPortraitY}}, AvatarOwner{player.uid, player.avatar, player.sex},
                                    Size{100, 100});
        compareGround_->add<Label>({.at = {x, kNameY}}, Utils::parseName(6, player.name),
                                   TextStyle{.size = 28, .color = ink::kBody, .bold = true});
    };
    present(challenger, kMiddleX + kSideX);
    present(target, kMiddleX - kSideX);
}

void CardLayer::showLightning() {
    pictures::addSheet("Room/game_lightning");
    // The handle is kept so that the end of the fire, or endCompare if that comes earlier, can
    // stop the sound.
    lightningSound_ = sound().playEffect("Sound/g_cmp_light.mp3", true);
    auto* bolt = compareFront_->add<Sprite>({.at = {kMiddleX, kEffectsY}});
    bolt->run(act::forever(Utils::getAnimate("game_lightning%d.png", 1, 3, kFrameSeconds)));
    // The animation beside it repeats without end, so this second action takes the bolt away when
    // the cards part.
    bolt->run(act::sequence(act::delay(kPartAt - kMeetAt), act::removeSelf()));
}

void CardLayer::showFire(int loserPosition, float x) {
    pictures::addSheet("Room/game_fire");
    sound().playGameEffect(GameEffectId::CompareFire);
    // The loser's cards vanish only when the flames have played, and the lightning's sound stops
    // at the same moment.
    compareFront_->add<Sprite>({.at = {x, kEffectsY}})
        ->run(act::sequence(Utils::getAnimate("game_fire%02d.png", 1, 3, kFrameSeconds), act::call([=, this] {
                                stopLightningSound();
                                showLost(loserPosition, x);
                            }),
                            act::removeSelf()));
}

void CardLayer::showLost(int loserPosition, float x) {
    auto* ashes = compareFront_->add<Sprite>({.at = {x, kCardsY}, .scale = 1.34f}, "doqcrth.png");
    ashes->add<Sprite>({.at = ashes->size().center()}, "pk_lose.png");
    // By opacity, so that the cards of a loser who leaves meanwhile stay hidden.
    for (Sprite* card : cards_[loserPosition]) card->setOpacity(0);
    // Without this the cards would stay transparent after the ashes are gone, as showLost is what
    // made them so.
    const auto compareEnd = [=, this] {
        for (Sprite* card : cards_[loserPosition]) card->setOpacity(255);
    };
    ashes->run(act::sequence(act::delay(0.3f), act::call(compareEnd), act::removeSelf()));
}

// Ends the compare and puts the table back in order, once the cards have returned to their rows.
void CardLayer::showFlagInfo(std::array<int, 2> positions, int loserPosition) {
    endCompare();
    showOwnType(true);
    for (const int position : positions) {
        for (Sprite* card : cards_[position]) card->setZ(kRestingZ);
        // A hand whose first card is hidden gets no flag. Otherwise the loser is marked as lost,
        // and the other hand shows what `flags_` holds for it.
        if (cards_[position].front()->isVisible()) {
            showFlag(position, position == loserPosition ? Flag::Lost : flags_[position]);
        }
        // Only a player who took part hears a result; for an onlooker the compare ends without
        // one.
        if (position == kOwnPosition) {
            sound().playGameEffect(position == loserPosition ? GameEffectId::CompareLost : GameEffectId::CompareWon);
        }
    }
}

void CardLayer::stopLightningSound() {
    // The handle is set to 0 as it is read, so a second call, as when endCompare follows the fire,
    // does nothing.
    if (lightningSound_ != 0) audio().stopEffect(std::exchange(lightningSound_, 0));
}

// Each part is checked by itself, so this may be called at any stage, or with no compare running.
void CardLayer::endCompare() {
    stopLightningSound();
    if (compareGround_) compareGround_->remove();
    if (compareFront_) compareFront_->remove();
}

}  // namespace game::threecard
