// What goes on beside the contest: chat, magic items, purses, rewards and the flop machine.

#include "core/bridge.h"
#include "core/model.h"
#include "protocol/fields.h"
#include "tables/contest/room_million_scene.h"
#include "tables/kit/bubbles.h"
#include "tables/threecard/flop_machine.h"

namespace game::contest {

namespace field = protocol::field;

using namespace threecard;

namespace {

constexpr Vec2 kOwnCorner{40, 40};
constexpr Vec2 kCrowdLineAt{250, 595};
constexpr Vec2 kFlopPrizeAt{640, 70};

// Shared by chat lines and faces from people who have neither a seat nor, for faces, a side chair.
constexpr bubbles::Look kBubbles{.othersPicture = "million_message3.png",
                                 .othersOffset = {},
                                 .othersMargin = 20,
                                 .othersLift = 0,
                                 .othersNames = bubbles::allSexes({30, 217, 91}),
                                 .barrageNames = bubbles::kBarrageNamesBySex,
                                 .textInk = kWhite,
                                 .barrageTextSize = 28};

/// How gained points stand beside a chair, so that they stay on the screen.
enum Alignment { kFromTheLeft = 0, kFromTheRight = 1 };

}  // namespace

// Sender and target are resolved by the same rules in partyOf; just the packet fields differ.
Party RoomMillionScene::sender(const JPacket& packet) {
    return partyOf(packet[field::kSeatid], packet[field::kSideId], packet[field::kUid].asInt());
}

Party RoomMillionScene::target(const JPacket& packet) {
    return partyOf(packet[field::kTargetSeatid], packet[field::kTargetSideid], packet[field::kTargetUid].asInt());
}

// Looks for the person at a seat first, then on a side chair. Someone found in neither place has
// no player in the result, just a point: the own corner for the player, the crowd's icon for
// others. Callers must test player before they use it or call showMoney.
Party RoomMillionScene::partyOf(JsonView seat, JsonView side, int uid) {
    if (PlayerModel* seated = seatOf(seat)) return partyAt(seated);
    const int chair = side.asInt();
    if (PlayerModel* occupant = chairs().occupant(chair)) {
        // The callback copies the pointer, not the amount, so it shows the money as it stands when
        // called. bookMoney therefore writes the new amount first. The callback is meant for use
        // at once, while the same occupant is on the chair.
        return {occupant, getPositionBySideId(chair), chairs().isLeft(chair) ? kFromTheLeft : kFromTheRight,
                [=, this] { chairs().updateSitUserMoney(chair, occupant->money); }};
    }
    if (uid == model().uid) return {.point = getPositionBySideId(kOwnSide), .align = kFromTheLeft};
    return {.point = getPositionBySideId(kCrowd)};
}

// Turns a side id into a screen point. Ids 0 to 5 are chairs, 6 and -1 the crowd, 7 the own
// corner: 3 gives {1225, 500}. The range test guards getChairPos, which indexes its array
// directly. An id outside these gives a default Vec2.
Vec2 RoomMillionScene::getPositionBySideId(int side) {
    if (side == kNoSide) return RoomMillionConfig::getChairPos(kCrowd);
    if (side >= 0 && side <= kCrowd) return RoomMillionConfig::getChairPos(side);
    return side == kOwnSide ? kOwnCorner : Vec2{};
}

// Updates up to two purses: the one shown at the sender's place, and the model's if the sender is
// the player. For a seated player both steps apply. The amounts are new totals, not differences,
// so handling the same packet twice changes nothing.
void RoomMillionScene::bookMoney(const JPacket& packet) {
    const Party party = sender(packet);
    const int uid = packet[field::kUid].asInt();
    // The uid is compared because somebody else may hold the place by now, and would otherwise be
    // given the sender's money.
    if (party.player && party.player->uid == uid) {
        party.player->money = packet[field::kMoney].asInt();
        party.showMoney();
    }
    if (uid != model().uid) return;
    model().money = packet[field::kMoney].asInt();
    showOwnMoney();
}

// The line is recorded before the place is looked up, so the record also has what the crowd says.
// A spoken phrase is left to seated players.
void RoomMillionScene::handler_server_chat_bc(const JPacket& packet) {
    recordChat(packet);
    const PlayerModel* seat = seatOf(packet[field::kSeatid]);
    if (!seat) return bubbles::showFromCrowd(*tips_, kCrowdLineAt, packet.view(), kBubbles);
    tips_->showChat(positionOf(*seat), packet[field::kText].asString());
    speakPhrase(packet, *seat);
}

// A face appears at the seat, else at the side chair, else in the crowd's line. The order is that
// of partyOf.
void RoomMillionScene::handler_server_face_bc(const JPacket& packet) {
    recordChat(packet);
    if (const PlayerModel* seat = seatOf(packet[field::kSeatid])) {
        return tips_->showFace(positionOf(*seat), packet[field::kFaceid].asInt());
    }
    if (chairs().occupant(packet[field::kSideId].asInt())) return newShowFaceMillion(packet);
    bubbles::showFromCrowd(*tips_, kCrowdLineAt, packet.view(), kBubbles);
}

// Expects a taken side chair; its caller has checked that.
void RoomMillionScene::newShowFaceMillion(const JPacket& packet) {
    effects::showFace(*tips_, getPositionBySideId(packet[field::kSideId].asInt()), packet[field::kFaceid].asInt(), 20);
}

// The money is booked even when newShowChat finds no target to animate.
void RoomMillionScene::handler_server_bigface_bc(const JPacket& packet) {
    newShowChat(packet);
    bookMoney(packet);
}

void RoomMillionScene::newShowChat(const JPacket& packet) {
    // The effect needs a player as its target, but the sender may be anywhere: partyOf gives a
    // point for the crowd too.
    if (const Party to = target(packet); to.player) {
        effects::showBigFace(*tips_, sender(packet).point, to.point, packet[field::kType].asInt(),
                             packet[field::kSex].asInt());
    }
}

// A seat's purse is left to the hand, which brings it.
void RoomMillionScene::handler_server_update_info_uc(const JPacket& packet) {
    // The chair and the player's own purse are handled separately, so a packet about another
    // person on a chair stops at the uid test below.
    const int chair = packet[field::kSideId].asInt();
    if (PlayerModel* occupant = chairs().occupant(chair)) {
        occupant->money = packet[field::kMoney].asInt();
        chairs().updateSitUserMoney(chair, occupant->money);
    }
    if (packet[field::kUid].asInt() != model().uid) return;
    readPurse(model(), packet.view());
    showOwnMoney();
    // Or the next move would copy the seat's old purse back into the model.
    if (PlayerModel* seat = ownSeat()) readPurse(*seat, packet.view());
}

void RoomMillionScene::handler_server_get_lottery_bc(const JPacket& packet) {
    constexpr float kInwards = 50;
    if (const Party party = sender(packet); party.player) {
        // Pushes the gain towards the middle of the screen: 50 beside a left chair at x 55, -50
        // beside a right one at x 1225. Other alignments get no shift.
        const float shift = party.align == kFromTheLeft ? kInwards : party.align == kFromTheRight ? -kInwards : 0;
        effects::showLottery(*tips_, party.point, packet[field::kType].asInt(), packet[field::kValue].asInt(), shift);
    }
    bookMoney(packet);
}

// The purse is set to the total in the packet. The prize is for display and must not be added on
// top, or it would count twice.
void RoomMillionScene::handler_server_receive_giveout_uc(const JPacket& packet) {
    const int prize = packet[field::kPrize].asInt();
    model().money = packet[field::kMoney].asInt();
    showOwnMoney();
    XOLModel::showSomeAdd(RewardKind::Gold, prize, 0.f);
    showToast(
        fmt::format("{}豪气盖天，特此打赏你{}金，以感谢你对他的支持", packet[field::kTargetName].asString(), prize));
}

void RoomMillionScene::handler_server_giveout_succ_uc(const JPacket& packet) {
    model().money = packet[field::kMoney].asInt();
    showOwnMoney();
    showToast("撒钱成功，小伙伴正在心花怒放数钱呢！");
}

// While the machine is closed the packet is dropped whole, its money included. bookMoney has to
// precede updateMoneyInRoom, which would otherwise work with the old purse. Spectators also see
// the gain rise from the bottom middle of the screen.
void RoomMillionScene::handle_server_flopCard_uc(const JPacket& packet) {
    if (model().flopMachineOpen == 0) return;
    bookMoney(packet);
    model().updateMoneyInRoom();
    FanpaijiLayer::showResult(packet.view());
    if (isSpectator()) XOLModel::showSomeAdd(GainKind::TurnCard, packet[field::kFlopMoney].asInt(), kFlopPrizeAt);
}

// The purse is booked for each result, but a number is shown just for state 1. A winner without a
// seat is passed on as position -1, together with the side id.
void RoomMillionScene::handle_server_flopCard_bc(const JPacket& packet) {
    if (model().flopMachineOpen == 0) return;
    bookMoney(packet);
    if (packet[field::kFlopState].asInt() != 1) return;
    const PlayerModel* seated = seatOf(packet[field::kSeatid]);
    tips().showzhongjiangNumber(packet[field::kSideId].asInt(), seated ? positionOf(*seated) : -1,
                                packet[field::kFlopMoney].asInt());
}

}  // namespace game::contest
