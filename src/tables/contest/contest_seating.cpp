// The side chairs, and the queue for one of the five seats.

#include "core/bridge.h"
#include "core/leaving.h"
#include "core/model.h"
#include "protocol/fields.h"
#include "tables/betting/up_list.h"
#include "tables/contest/room_million_scene.h"
#include "tables/kit/seat_record.h"

namespace game::contest {

namespace field = protocol::field;

using namespace threecard;

namespace {

// startPopup, findPopup and stopPopup must all be given this one tag, or an open list is neither
// refreshed nor closed.
constexpr int kQueueTag = 250;

using RoomMillionUpList = betting::UpList;

RoomMillionUpList::Look queueLook() {
    return {.tag = kQueueTag,
            .applyFaces = {"million_up01.png", "million_up02.png"},
            .resignFaces = {"million_down01.png", "million_down02.png"},
            .applyCommand = static_cast<int>(ContestRequest::Apply),
            .resignCommand = static_cast<int>(ContestRequest::StepDown),
            .purchase = PayKind::Recharge};
}

RoomMillionUpList* openList() {
    return findPopup<RoomMillionUpList>(kQueueTag);
}

}  // namespace

// A taken chair opens its occupant's card, whoever is clicking. Only a free chair goes on to the
// checks below: a player with a seat at the table is told to leave it first, and the request is
// sent only if maySit agrees with chairTerms_.
void RoomMillionScene::clickChaireCallback(int chair) {
    if (const PlayerModel* occupant = chairs().occupant(chair)) {
        // The seat is -1 and the chair is named, the mirror of aimAt, which names a seat and sets
        // the chair to -1.
        const Json::Value aim = makeJson({{field::kTargetSeatid, -1}, {field::kTargetSideid, chair}});
        return openPlayerCard(*occupant, aim, aim);
    }
    if (!isSpectator() && !chairs().isSeated(model().uid)) return showToast("你需要先下桌才能坐下哦～");
    if (chairs().maySit(chairTerms_)) client().send(ContestRequest::TakeChair, {{field::kSideId, chair}});
}

void RoomMillionScene::handler_server_sit_succ_uc(const JPacket& packet) {
    const int chair = packet[field::kSideId].asInt();
    chairs().oneUserSitDown(chair, packet.view());
    if (const PlayerModel* occupant = chairs().occupant(chair)) {
        const Vec2 at = RoomMillionConfig::getChairPos(chair);
        effects::playGiftAnimate(*this, proudestGift(*occupant), at, at);
    }
}

// The occupant, the chips and the tally are all kept by chair number, not by player, so each is
// cleared here; otherwise the next one to sit down would start with what the last one left.
void RoomMillionScene::handler_server_stand_succ_bc(const JPacket& packet) {
    chairs().oneUserStandUp(packet[field::kSideId].asInt());
    tips().sideChips().clearStandUserJetton(packet[field::kSideId].asInt());
    tally_.forgetChair(packet[field::kSideId].asInt());
}

void RoomMillionScene::openQueue() {
    queue_asking::mayShowAgain(upTableInfo_) ? showQueue() : requestQueue();
}

void RoomMillionScene::requestQueue() {
    queue_asking::ask(client(), static_cast<int>(ContestRequest::QueueList));
}

// Reads upTableInfo_, so a handler has to store its packet there before it calls this.
void RoomMillionScene::showQueue() {
    startPopup<RoomMillionUpList>({.tag = kQueueTag}, queueLook(), roomType())
        ->myInit(upTableInfo_.view(), !isSpectator());
}

// The packet is kept in either case, but the list is redrawn only if it is still open: an answer
// that comes after the player has closed it does not bring it back.
void RoomMillionScene::handler_server_request_up_table_uc(const JPacket& packet) {
    upTableInfo_ = packet;
    queue_asking::forget();
    if (openList()) showQueue();
}

void RoomMillionScene::handler_server_request_down_table_uc(const JPacket& packet) {
    upTableInfo_ = packet;
    queue_asking::forget();
    if (RoomMillionUpList* list = openList()) {
        list->downSucc(packet[field::kBankerUid].asInt() == model().uid);
        list->dismiss();
    }
}

void RoomMillionScene::handler_server_up_table_bc(const JPacket& packet) {
    // Both the uid and a valid seat are needed, so that a seat number unknown to this table is
    // never written to mySeat.
    const bool own = packet[field::kUid].asInt() == model().uid && seatOf(packet[field::kSeatid]);
    if (own) model().mySeat = packet[field::kSeatid].asInt();
    if (const PlayerModel* seat = seatPlayer(packet.view())) {
        effects::playGiftAnimate(*this, proudestGift(*seat), getPlayerPos(*seat), getPlayerPos(*seat));
    }
    if (!own) return;

    showRole();
    offerQuickChat(ChatType::Arrived);
    stopPopup<RoomMillionUpList>(kQueueTag);
    // The snapshot redraws the table around the new seat.
    client().reset_response_queue();
    resynchronise();
}

void RoomMillionScene::handler_server_down_table_bc(const JPacket& packet) {
    PlayerModel* seat = seatOf(packet[field::kSeatid]);
    if (!seat) return;
    // Ownership is settled and the player's info synced before emptySeat, while the seat's record
    // still stands.
    const bool own = isMyPlayer(*seat);
    if (own) syncPlayerInfo();
    emptySeat(*seat);
    if (!own) return;

    // The seat number is copied before it is overwritten with -1. showRole comes last, when the
    // player already counts as a spectator.
    model().lastSeatId = model().mySeat;
    model().mySeat = -1;
    stopPopup<RoomMillionUpList>(kQueueTag);
    bar_->hideChatShow();
    info_->stopTip();
    showRole();
}

}  // namespace game::contest
