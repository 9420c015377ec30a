// The classic table's prop cards, and what goes on beside the hand: chat, magic items, purses and the flop machine.

#include "core/model.h"
#include "protocol/fields.h"
#include "tables/classic/prop_dialogs.h"
#include "tables/classic/room.h"
#include "tables/threecard/flop_machine.h"

namespace game::classic {

namespace field = protocol::field;

using namespace threecard;

namespace {

constexpr Vec2 kFlopPrizeAt{640, 70};

}  // namespace

// Sets the marks of all seats from the model. The forbidden mark depends on curRound as well as on
// the seat, so this has to run again when the round moves on, as nextUserEnterBet does.
void Room::checkPropInfo() {
    for (const PlayerModel& seat : seats_) {
        cards().setJinBiRound(positionOf(seat), seat.isForbidden);
        cards().setFanBeiRound(positionOf(seat), seat.isDouble);
    }
}

void Room::offerProps() {
    const PlayerModel* me = ownSeat();
    // Without an own seat in the betting the buttons are left as they are; switching them off is
    // the work of disableProps.
    if (!me || me->betting != 1) return;
    bar().setPropEnabled(PropId::Forbidden, true);
    bar().setPropEnabled(PropId::Double, true);
    // Changing a card needs cards that have been seen, so this button may also be switched off
    // here.
    bar().setPropEnabled(PropId::Change, me->see == 1);
}

void Room::handler_server_bet_succ_uc(const JPacket& packet) {
    ThreeCardScene::handler_server_bet_succ_uc(packet);
    offerProps();
}

void Room::handler_server_use_prop_uc(const JPacket& packet) {
    ThreeCardScene::handler_server_use_prop_uc(packet);
    // The change dialog is told by this reply to the player, while the other two dialogs wait for
    // the broadcast below.
    if (packet[field::kPropId].asInt() == PropId::Change) RoomChangeCard::onCardChanged();
}

void Room::handler_server_use_prop_bc(const JPacket& packet) {
    ThreeCardScene::handler_server_use_prop_bc(packet);
    checkPropInfo();
    // Another player's prop changes the marks but must not close a dialog that the own player has
    // open.
    if (packet[field::kSeatid].asInt() != model().mySeat) return;
    if (packet[field::kPropId].asInt() == PropId::Forbidden) CardFobidden::stopCardFobidden();
    if (packet[field::kPropId].asInt() == PropId::Double) CardDouble::stopCardDouble();
}

void Room::handler_server_chat_bc(const JPacket& packet) {
    const PlayerModel* speaker = seatOf(packet[field::kSeatid]);
    if (!speaker) return;
    // Recorded before speakPhrase decides, so a message that gets no bubble is still in the chat
    // record.
    recordChat(packet, speaker);
    if (speakPhrase(packet, *speaker)) tips_->showChat(positionOf(*speaker), packet["text"].asString());
}

void Room::handler_server_face_bc(const JPacket& packet) {
    // Comes before the seat is looked up, so the face is recorded even when no seat is found to
    // show it.
    recordChat(packet);
    if (const PlayerModel* seat = seatOf(packet[field::kSeatid]))
        tips_->showFace(positionOf(*seat), packet["faceid"].asInt());
}

void Room::handler_server_bigface_bc(const JPacket& packet) {
    const PlayerModel* from = seatOf(packet[field::kSeatid]);
    const PlayerModel* to = seatOf(packet[field::kTargetSeatid]);
    // A throw needs two different seats and somebody sitting in the first.
    if (!from || !to || from == to || from->uid <= 0) return;
    effects::showBigFace(*tips_, tips_->portraitAt(positionOf(*from)), tips_->portraitAt(positionOf(*to)),
                         packet[field::kType].asInt(), from->sex);
}

void Room::handler_server_update_info_uc(const JPacket& packet) {
    PlayerModel* seat = seatOf(packet[field::kSeatid]);
    if (!seat) return;
    // The seat may have changed hands since the packet was sent; the uid keeps one player's money
    // and level off another's seat.
    if (seat->uid == packet[field::kUid].asInt()) {
        readPurse(*seat, packet.view());
        showMoney(*seat);
        player(*seat).setLevel(packet[field::kExp].asInt());
    }
    // The rest concerns the own purse: the player info is synchronised before the prop dialog
    // hears of the new money.
    if (!isMyPlayer(*seat)) return;
    syncPlayerInfo();
    PropDialog::onMoneyRefreshed();
}

void Room::handler_server_get_lottery_bc(const JPacket& packet) {
    if (const PlayerModel* seat = seatOf(packet[field::kSeatid])) {
        effects::showLottery(*tips_, tips_->portraitAt(positionOf(*seat)), packet[field::kType].asInt(),
                             packet[field::kValue].asInt());
    }
}

void Room::Handle_requestServerCard(const JPacket& packet) {
    // With the machine closed, the result is dropped before the money is refreshed or a prize
    // shown.
    if (model().flopMachineOpen == 0) return;
    model().updateMoneyInRoom();
    FanpaijiLayer::showResult(packet.view());
    XOLModel::showSomeAdd(GainKind::TurnCard, packet[field::kFlopMoney].asInt(), kFlopPrizeAt);
}

void Room::Handle_Guangboxiaoxi(const JPacket& packet) {
    const PlayerModel* seat = seatOf(packet[field::kSeatid]);
    // Only a state of 1 puts a number over the player's seat.
    if (!seat || packet[field::kFlopState].asInt() != 1) return;
    tips_->showzhongjiangNumber(positionOf(*seat), packet[field::kFlopMoney].asInt());
}

}  // namespace game::classic
