/*
 * Runs the animal wheel on top of the shared betting table, adding the board, the wheel and the
 * jackpot. A deal is remembered in start_ and openPot_, because the delayed spin and the later
 * result still need it. Ordinary rounds spin at once, while special ones flash the board first.
 * Jackpot messages are handled here, and other messages go to the shared scene.
 */
#include "tables/animals/animals_scene.h"

#include "core/sound.h"
#include "core/utils.h"
#include "protocol/fields.h"
#include "tables/animals/animal_ids.h"

namespace game::animals {

namespace field = protocol::field;

namespace {

using protocol::animals::Command;

constexpr Vec2 kBoardAt{640, 377};
constexpr int kWheelZ = 0;
// Far above the wheel within the same overlay, so results cover it.
constexpr int kResultsZ = 998;
/// Between the board's flashing and the spin of a special round.
constexpr float kFlashDelay = 0.1f;
constexpr float kSpecialSpinDelay = 2.5f;
constexpr float kOpeningSeconds = 10;

}  // namespace

RoomAnimalsScene::RoomAnimalsScene(int roomType) : BettingScene(tablePlan(roomType)) {
    add<Sprite>({.at = screenCenter(), .z = kGroundZ}, "newRes/AnimalsRoom/room_bg.jpg");
    add<Sprite>({.at = kBoardAt}, "newRes/AnimalsRoom/bet_bg.png");
    // Created before the wheel layer, which takes it by reference.
    Node* results = overlay().add<Node>({.z = kResultsZ});
    tip_ = overlay().add<RoomAnimalsTipLayer>({.z = kWheelZ}, *results, plan().areas);

    // The shared scene has already made this button from the plan. Its total stays hidden until
    // updateJackPot() brings a positive one.
    MyButton* jackpot = button(kJackpotAction);
    jackpotTotal_ = jackpot->add<Label>({.at = jackpot->size().center() + Vec2{-5, 1},
                                         .anchor = anchor::kLeft,
                                         .visible = false,
                                         .name = "jackpotTotal"},
                                        "0", TextStyle{.size = 25, .color = {255, 233, 168}, .fitWidth = 108});
}

void RoomAnimalsScene::handler_cmd(const JPacket& packet) {
    switch (static_cast<Command>(packet.cmd())) {
        case Command::JackpotShare: return handle_getJackPot_uc(packet);
        case Command::JackpotRecords: return handle_getJackPotMessage_uc(packet);
        default: break;
    }
    BettingScene::handler_cmd(packet);
    // Runs second on purpose: the shared scene handles the money message first, and this adds the
    // fields that it leaves alone.
    if (packet.cmd() == static_cast<int>(betting::Message::Money)) handler_server_update_info_uc(packet);
}

// The shared refresh has taken the gold; here a chair's player also keeps the rest of the record.
void RoomAnimalsScene::handler_server_update_info_uc(const JPacket& packet) {
    PlayerModel* occupant = chairs().occupant(packet[field::kSideId].asInt());
    // Empty when the side id has no player in a chair, so there is no record to update.
    if (!occupant) return;
    occupant->vlevelNew = packet[field::kVlevelNew].asInt();
    occupant->winMost = packet["win_most"].asInt();
}

void RoomAnimalsScene::actionCallBack(int action) {
    if (action == kJackpotAction) return openJackpot();
    BettingScene::actionCallBack(action);
}

// --- The round

void RoomAnimalsScene::onSnapshot(const JPacket& snapshot) {
    // Someone who enters during betting gets the opening animation too, unless they hold the bank.
    if (snapshot[field::kState].asInt() == betting::RoundState::Betting && model().isBanker != 1) {
        board().showStartBettingAnim();
    }
    updateJackPot(snapshot[field::kTotalPot].asInt());
    tip_->updateSharkAnTongshaTime(snapshot[field::kSharkTs].asInt(), snapshot[field::kTongpeiTs].asInt());
}

void RoomAnimalsScene::onPreparation(const JPacket&) {
    countdown().showRest();
}

void RoomAnimalsScene::onDeal(const JPacket& start) {
    // The whole packet is copied because startAnimalsMove() runs 2.5 seconds later, when the
    // reference may no longer be valid.
    start_ = start;
    openPot_ = start[field::kOpenPot].asInt();
    // The music stays off during the spin; onGameEnd() starts it again.
    sound().StopBgSound();
    showEffectOpenJackpot(openPot_);
    if (!isSpecialRound(start[field::kWinAnimal].asInt(), openPot_)) {
        // No pot opens in an ordinary round, so the wheel is given a plain 0.
        return tip_->startMoveAnimation(start[field::kWinSeatid].asInt(), start[field::kWinAnimal].asInt(), 0);
    }
    tip_->beginSpecialRound();
    tip_->startshanShuo(kFlashDelay);
    // Flashing starts after 0.1 seconds, which leaves it about 2.4 seconds before the wheel moves.
    after(kSpecialSpinDelay, &RoomAnimalsScene::startAnimalsMove);
}

void RoomAnimalsScene::startAnimalsMove() {
    tip_->startMoveAnimation(start_[field::kWinSeatid].asInt(), start_[field::kWinAnimal].asInt(), openPot_);
}

void RoomAnimalsScene::onGameEnd(const JPacket& result) {
    sound().PlayBgSound(roomMusic(roomType()));
    updateJackPot(result[field::kTotalPot].asInt());
    tip_->updateSharkAnTongshaTime(result[field::kSharkTs].asInt(), result[field::kTongpeiTs].asInt());
}

void RoomAnimalsScene::onResult(const JPacket& result) {
    // openPot_ still belongs to the latest deal, so the jackpot animation plays just for the areas
    // of a round that opened the pot.
    if (openPot_ != 1) return;
    for (const JsonView area : result[field::kSeatidWin]) tip_->showJackPotToUserAnimation(area.asInt());
}

void RoomAnimalsScene::onHistory(HistoryCause) {
    tip_->setSimpleLuzi(history());
}

// --- The jackpot

void RoomAnimalsScene::openJackpot() {
    // Only asks. The pop-up opens when the records arrive in handle_getJackPotMessage_uc().
    client().send(Command::Jackpot);
}

void RoomAnimalsScene::updateJackPot(int total) {
    // Kept as well as shown, because the pop-up is built from jackpot_.
    jackpot_.total = total;
    jackpotTotal_->setText(Utils::parseNums6(total));
    jackpotTotal_->setVisible(total > 0);
}

void RoomAnimalsScene::showEffectOpenJackpot(int openPot) {
    if (openPot != 1) return;
    // The frames of the animation come from this sheet, so it has to be loaded before getAnimate()
    // looks them up.
    pictures::addSheet("newRes/AnimalsRoom/animals_openjackpot");
    const MyButton* jackpot = button(kJackpotAction);
    // The ten frames repeat endlessly, so the parallel sequence is what ends them, removing the
    // sprite after ten seconds.
    add<Sprite>({.at = jackpot->position(), .z = kButtonsZ + 1, .name = "jackpotOpening"})
        ->run(act::parallel(act::forever(Utils::getAnimate("open_jackpot%d.png", 1, 10, 0.1f)),
                            act::sequence(act::delay(kOpeningSeconds), act::removeSelf())));
}

void RoomAnimalsScene::handle_getJackPotMessage_uc(const JPacket& packet) {
    // Anything but an array, such as a missing field, becomes an empty list, so the pop-up always
    // receives arrays.
    jackpot_.potRecords =
        packet[field::kPotinfo].isArray() ? packet[field::kPotinfo].value() : Json::Value(Json::arrayValue);
    jackpot_.sharkRecords =
        packet[field::kSharkinfo].isArray() ? packet[field::kSharkinfo].value() : Json::Value(Json::arrayValue);
    jackpot_.potWinners = packet[field::kNumber].asInt();
    jackpot_.sharkWinners = packet[field::kSharkNum].asInt();
    // An open pop-up still shows the old records, so it is replaced rather than updated.
    if (auto* shown = findPopup<RoomAnimalsJackPot>(RoomAnimalsJackPot::kTag)) shown->dismiss();
    startPopup<RoomAnimalsJackPot>({.z = kPopupZ, .tag = RoomAnimalsJackPot::kTag}, jackpot_);
}

void RoomAnimalsScene::handle_getJackPot_uc(const JPacket& packet) {
    // The money is booked whoever won, but the gain is announced to the winner alone.
    bookMoney(packet);
    if (packet[field::kUid].asInt() == model().uid)
        XOLModel::showSomeAdd(RewardKind::Gold, packet[field::kPotMoney].asInt(), 0);
}

}  // namespace game::animals
