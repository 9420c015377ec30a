/*
 * Runs a betting table for two cards on top of BettingScene, whose hooks it overrides. A round
 * clears the old panel and limits, shows limits as bets come in while a player holds the bank,
 * opens a CardReveal on the deal and marks the winner on the result. The limits live in
 * capacities_ and its labels, and mayStake() tests stakes against what onBets() last stored.
 * Delayed steps reach the panel through reveal_, which they test first because it may be gone by
 * then.
 */
#include "tables/dragontiger/dragon_tiger_scene.h"

#include "core/bridge.h"
#include "core/sound.h"
#include "core/utils.h"
#include "protocol/fields.h"
#include "tables/dragontiger/card_reveal.h"
#include "tables/dragontiger/history_layer.h"

namespace game::dragon_tiger {

namespace field = protocol::field;

namespace {

constexpr std::array kNamePictures{"dragon.png", "he.png", "tiger.png"};
constexpr Vec2 kStripAt{380, 570};
constexpr Vec2 kStripArrowAt{488, 570};
constexpr float kCapacityY = 210;
constexpr std::size_t kStripRounds = 5;
constexpr int kRevealZ = 20000000;

void commentOnBank(int bankerWin) {
    if (bankerWin <= 0) {
        return sound().playGameEffect(bankerWin == 0 ? GameEffectId::DragonTigerLoseBig
                                                     : GameEffectId::DragonTigerLose);
    }
    // A winning bank always gets the second effect; the first joins it only when the draw is below
    // 0.7.
    if (Utils::randomFraction() < 0.7f) sound().playGameEffect(GameEffectId::DragonTigerLaughBig);
    sound().playGameEffect(GameEffectId::DragonTigerLaugh);
}

}  // namespace

RoomDragonTigerScene::RoomDragonTigerScene(int roomType) : BettingScene(tablePlan(roomType)) {
    add<Sprite>({.at = screenCenter(), .z = kGroundZ}, "newRes/dragontiger/room_bg.jpg");
    for (int area = 0; area < kAreas; ++area) {
        const Vec2 centre = getBJLBetPos(area);
        add<Sprite>({.at = centre}, kNamePictures[area]);
        capacityLabels_[area] = overlay().add<Label>({.at = {centre.x, kCapacityY}, .z = kNumbersZ}, "",
                                                     TextStyle{.size = 20, .color = ink::kBody});
    }
    strip_ = overlay().add<Sprite>({.at = kStripAt}, "history_smbg.png");
    overlay().add<Sprite>({.at = kStripArrowAt, .anchor = anchor::kRight}, "history_arrow.png");
}

void RoomDragonTigerScene::handler_cmd(const JPacket& packet) {
    // This one refusal ends here with its own message; every other packet goes on to the base
    // class.
    if (packet.cmd() == static_cast<int>(betting::Message::BetRefused) &&
        packet[field::kCode].asInt() == betting::BetRefusal::BeyondBank) {
        return showToast("该区域下注已达上限，请选择其他区域下注！", kShortToast);
    }
    BettingScene::handler_cmd(packet);
}

// --- What a player who holds the bank can take

void RoomDragonTigerScene::onBets(const JPacket& packet) {
    if (banker().isSysBanker) return forgetCapacities();

    Amounts totals;
    for (int area = 0; area < kAreas; ++area) totals[area] = packet[field::kBets][area][field::kBetMoney].asInt();
    capacities_ = capacities(banker().money, totals);
    for (int area = 0; area < kAreas; ++area) setBetAreaPlayerAllNumText(area, capacities_[area]);
}

void RoomDragonTigerScene::setBetAreaPlayerAllNumText(int area, std::int64_t capacity) {
    // Only the text stops at 0. capacities_ keeps a negative value, so mayStake() refuses any
    // stake there.
    capacityLabels_[area]->setText("可下注：" + Utils::parseNums6(std::max<std::int64_t>(capacity, 0)));
}

void RoomDragonTigerScene::forgetCapacities() {
    capacities_ = {};
    for (Label* label : capacityLabels_) label->setText("");
}

bool RoomDragonTigerScene::mayStake(const std::vector<int>& stakes, bool repeated) {
    for (int area = 0; area < kAreas && !banker().isSysBanker; ++area) {
        // An area without a stake passes even when its capacity is negative. After
        // forgetCapacities() all limits are 0, so under a player's bank any stake is refused until
        // onBets() fills them again.
        if (stakes[area] == 0 || stakes[area] <= capacities_[area]) continue;
        showToast(repeated ? "超出该区域可下注上限，重复下注失败！" : "超出该区域可下注上限，请选择其他区域下注！",
                  kShortToast);
        return false;
    }
    return true;
}

// --- The round

void RoomDragonTigerScene::removeAllSprites() {
    if (reveal_) reveal_->remove();
    forgetCapacities();
}

void RoomDragonTigerScene::onPreparation(const JPacket&) {
    removeAllSprites();
    after(3, [] { sound().playGameEffect(GameEffectId::DragonTigerBetTip); });
}

void RoomDragonTigerScene::onDeal(const JPacket& deal) {
    // The cards are read now and captured by value, as the packet is only a reference and the
    // callback runs two seconds later.
    after(2, [this, dragon = deal[field::kLongCards][0].asInt(), tiger = deal[field::kHuCards][0].asInt()] {
        showOpenDateAnimation(dragon, tiger);
    });
}

void RoomDragonTigerScene::showOpenDateAnimation(int dragonCard, int tigerCard) {
    if (reveal_) reveal_->remove();
    reveal_ = overlay().add<CardReveal>({.z = kRevealZ}, dragonCard, tigerCard);
}

void RoomDragonTigerScene::onResult(const JPacket& result) {
    if (reveal_) reveal_->showResult(result[field::kSeatidWin][0].asInt());
    commentOnBank(result[field::kBankerWin].asInt());
    // The marks appear after 0.6 seconds, so they stay for about 2.9 before the panel shrinks.
    after(3.5f, [this] {
        sound().playGameEffect(GameEffectId::DragonTigerBigWin);
        if (reveal_) reveal_->hideGameEndTips();
    });
}

// --- Road maps

void RoomDragonTigerScene::onHistory(HistoryCause cause) {
    setSimpleLuzi();
    // Only the cause Answer opens the popup; any other refreshes one that is already open.
    auto* popup = cause == HistoryCause::Answer ? startPopup<HistoryLayer>({.z = kPopupZ, .tag = HistoryLayer::kTag})
                                                : findPopup<HistoryLayer>(HistoryLayer::kTag);
    if (popup) popup->setHistory(history());
}

// The newest round stands leftmost.
void RoomDragonTigerScene::setSimpleLuzi() {
    strip_->removeChildren();
    Vec2 at{230, 31};
    Sprite* latest = nullptr;
    // With five rounds the oldest lands at 230 - 40 = 190 and the newest at 30.
    for (const betting::Round& round : betting::newest(history(), kStripRounds)) {
        at.x -= 40;
        for (const int id : round) {
            if (resultPicture(id)) latest = strip_->add<Sprite>({.at = at, .scale = 0.6f}, resultPicture(id));
        }
    }
    // Null when no round had a known result. Otherwise it is the last picture added, and the pulse
    // brings it back to its 0.6.
    if (!latest) return;
    latest->run(act::sequence(act::scaleTo(0.5f, 1), act::easeIn(act::scaleTo(0.2f, 0.4f), 0.8f),
                              act::easeIn(act::scaleTo(0.2f, 0.8f), 0.8f),
                              act::easeIn(act::scaleTo(0.2f, 0.6f), 0.5f)));
}

}  // namespace game::dragon_tiger
