/*
 * Runs the dice table through its round by answering the hooks of BettingScene. Preparation clears
 * the last show and shakes the cup, open betting arms a voice, and the stop packet schedules the
 * cup's opening, a DiceShow and its fading. The result then picks the cup's mood and the sounds.
 * show_ holds the one current show, and removing it before a new one is made keeps it single.
 */
#include "tables/dice/dice_scene.h"

#include "core/sound.h"
#include "protocol/fields.h"
#include "tables/dice/dice_rules.h"
#include "tables/dice/road_board.h"

namespace game::dice {

namespace field = protocol::field;

namespace {

// The same point as the strip button in tablePlan, so the pictures and the button must move
// together.
constexpr Vec2 kStripAt{380, 660};
constexpr std::size_t kStripRounds = 6;
constexpr int kShowZ = 2000;
constexpr int kBettingVoices = 7;

// Seconds after betting stops
constexpr float kCupOpens = 1.5f;
constexpr float kDiceAppear = 2;
// Counted from the stop, so the fading starts 11 seconds after the show appears, when its dice
// have already removed themselves.
constexpr float kShowFades = 13;

}  // namespace

RoomDiceScene::RoomDiceScene(int roomType)
    : BettingScene(tablePlan(roomType)),
      cup_(add<DiceCup>({.z = kPanelsZ})),
      strip_(overlay().add<Node>({.at = kStripAt, .name = "latest"})) {
    add<Sprite>({.at = screenCenter(), .z = kGroundZ}, "newRes/DiceRoom/dice_roomBg.jpg");
    add<Sprite>({.at = size().at(anchor::kTop), .anchor = anchor::kTop, .z = kGroundZ}, "dice_roomtop.png");
    add<Sprite>({.at = {710, 0}, .anchor = anchor::kBottom}, "dice_roomdi.png");
}

// --- The round

void RoomDiceScene::onSnapshot(const JPacket&) {
    removeAllSprites();
    cup_->waitOpenAnimation();
}

void RoomDiceScene::onPreparation(const JPacket&) {
    removeAllSprites();
    after(3, &RoomDiceScene::showPreready);
}

void RoomDiceScene::showPreready() {
    sound().playGameEffect(GameEffectId::DiceBetTip);
    cup_->shakeDiceAnimation();
}

void RoomDiceScene::onBettingOpened() {
    cup_->waitOpenAnimation();
    randomPlaySoundBet(true);
}

void RoomDiceScene::randomPlaySoundBet(bool on) {
    // Cancelling first means that at most one voice is armed, even after repeated calls.
    cancel(&RoomDiceScene::playSounBet);
    if (on) after(static_cast<float>(Utils::Random(5, 20)), &RoomDiceScene::playSounBet);
}

void RoomDiceScene::playSounBet() {
    sound().playEffect(fmt::format("Sound/DiceAudio/xz{}.mp3", Utils::Random(1, kBettingVoices)));
}

void RoomDiceScene::onDeal(const JPacket& stop) {
    // Keeps a late betting voice from sounding over the reveal.
    randomPlaySoundBet(false);
    after(kCupOpens, [this] { cup_->openDiceAnimation(); });
    // The packet is captured by value because the reference need not last the two seconds until
    // this runs.
    after(kDiceAppear, [this, stop] { showDiceOpenPoint(stop); });
    after(kShowFades, &RoomDiceScene::hideDicePoint);
}

void RoomDiceScene::showDiceOpenPoint(const JPacket& stop) {
    removeAllSprites();
    const std::int64_t total = totalOf(betting::readRound(stop[field::kDices]));
    show_ = overlay().add<DiceShow>({.z = kShowZ}, stop.view(), getDicesBetPosByPoints(total));
}

Vec2 RoomDiceScene::getDicesBetPosByPoints(std::int64_t total) const {
    return getBJLBetPos(areaOfTotal(total));
}

void RoomDiceScene::hideDicePoint() {
    if (show_) show_->removeDiceAbout();
}

void RoomDiceScene::removeAllSprites() {
    // Removes the show at once, whereas hideDicePoint lets it fade.
    if (show_) show_->remove();
}

// The cup takes the banker's side.
void RoomDiceScene::onResult(const JPacket& result) {
    const int bankerWin = result[field::kBankerWin].asInt();
    // About three in ten of the banker's wins skip the laughing cup and only get the sound below.
    if (bankerWin > 0 && Utils::randomFraction() >= 0.3f) {
        cup_->diceWinAnimation();
        sound().playGameEffect(GameEffectId::DiceLaughBig);
    } else {
        cup_->waitOpenAnimation();
    }

    if (bankerWin > 0) return sound().playGameEffect(GameEffectId::DiceLaugh);
    sound().playGameEffect(bankerWin < 0 ? GameEffectId::DiceLose : GameEffectId::DiceLoseBig);
    after(4, &RoomDiceScene::showSendRedPackets);
}

void RoomDiceScene::showSendRedPackets() {
    sound().playGameEffect(GameEffectId::DiceBigWin);
}

// --- Road maps

void RoomDiceScene::onHistory(HistoryCause cause) {
    setSimpleLuzi(cause != HistoryCause::Snapshot);
    // Only an answer to a request opens the board; other causes refresh it if it is already open.
    auto* board =
        cause == HistoryCause::Answer ? RoomDiceLuZi::startDiceLuziPlan() : findPopup<RoomDiceLuZi>(RoomDiceLuZi::kTag);
    if (board) board->setLuzi(history());
}

// The newest round stands leftmost.
void RoomDiceScene::setSimpleLuzi(bool popsNewest) {
    strip_->removeChildren();
    // The step is taken before each picture, so the first stands at 116.3, the second at 72.6 and
    // a sixth at -102.2.
    Vec2 at{160, -0.5};
    Sprite* latest = nullptr;
    for (const betting::Round& round : betting::newest(history(), kStripRounds)) {
        at.x -= 43.7f;
        latest = strip_->add<Sprite>({.at = at}, outcomeIcon(round));
    }
    // After the loop latest is the last picture added, the leftmost one; it is null for an empty
    // history.
    if (!latest || !popsNewest) return;
    latest->setScale(0);
    latest->run(act::sequence(act::scaleTo(0.5f, 1.5f), act::easeIn(act::scaleTo(0.2f, 0.9f), 0.8f),
                              act::easeIn(act::scaleTo(0.2f, 1.1f), 0.8f), act::easeIn(act::scaleTo(0.2f, 1), 0.5f)));
}

}  // namespace game::dice
