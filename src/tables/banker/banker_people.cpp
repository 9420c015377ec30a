// The people of the hundred-player table: the banker, the chairs, and all that passes between them.

#include "core/bridge.h"
#include "core/checked.h"
#include "core/screens.h"
#include "core/sound.h"
#include "protocol/fields.h"
#include "tables/banker/banker_scene.h"
#include "tables/banker/looks.h"
#include "tables/banker/spots.h"
#include "tables/kit/seat_record.h"
#include "tables/kit/table_popups.h"

namespace game::banker {

namespace field = protocol::field;

namespace {

constexpr effects::GiftLook kGifts{.scale = 0.75f, .bottleShift = 40};
constexpr Vec2 kOwnGiftPoint{90, 50};
/// The position id of the player's own corner.
constexpr int kOwnPosition = 7;
/// While this account holds the bank, the house does not take it over.
constexpr int kResidentUid = 5;

/// How gained points stand at their point.
enum Align { kRightOf = 0, kLeftOf = 1, kAbove = 3 };

}  // namespace

// --- The bank

void RoomMillion2Scene::setBanker(int uid, const JPacket& record) {
    // Anything up to kHouseUid means that the house holds the bank, and then the packet is not
    // read at all. For a player, the old record is emptied before the new one is read, so that
    // nothing of the last banker shows through, and the uid is set after the read so that the
    // argument has the last word.
    if (uid <= kHouseUid) return systemUpTable();
    readSeatRecord(banker() = {}, record.view());
    banker().uid = uid;
    bankerPanel_->setMakersInfo(banker());
}

// Fills the seat with a fixed record instead of server data. Its uid is what other handlers
// compare with kHouseUid to skip the house's gold, experience and magic items.
void RoomMillion2Scene::systemUpTable() {
    banker() = {.uid = kHouseUid, .name = "TESS", .sex = kMale, .avatar = "mm.png", .money = 999'999'999};
    bankerPanel_->setMakersInfoSySBanker();
}

// The seat is stored first; the flag and the lottery and red packet corner are then both taken
// from holdsBank().
void RoomMillion2Scene::setOwnSeat(int seat) {
    bankerModel().ownSeat = seat;
    model().isBanker = holdsBank() ? 1 : 0;
    buttons_->corners().showLotteryandRed(!holdsBank());
}

// Serves both taking and losing the bank. Stakes, open bet desks and the queue panel belong to the
// old role, so they go before the table is synchronised again; the snapshot handler then sets the
// seat anew through setOwnSeat().
void RoomMillion2Scene::changeOwnSeat(int seat) {
    setOwnSeat(seat);
    forgetStakes();
    buttons_->board().setAllBetDesk(false);
    stopPopup<betting::UpList>(looks::queue().tag);
    client().reset_response_queue();
    resynchronise();
}

void RoomMillion2Scene::handler_server_down_table_bc() {
    banker() = {};
    bankerPanel_->reset();
    cards_->hideCard(kBankerSeat);
    tips_->hideReady(kBankerSeat);
    // Last, because it starts a resynchronisation, which should find the old banker already gone
    // from the seat, the panel and the cards.
    if (holdsBank()) changeOwnSeat(kNoSeat);
}

void RoomMillion2Scene::handler_server_up_table_bc(const JPacket& packet) {
    const int uid = packet[field::kUid].asInt();
    if (uid == kHouseUid && banker().uid == kResidentUid) return;
    setBanker(uid, packet);
    // Until the first snapshot has been handled a new banker gets no greeting. Start and end are
    // the same point, so the gift plays on the spot.
    if (hadSnapshot_)
        effects::playGiftAnimate(*this, proudestGift(banker()), getPlayerPos(kBankerSeat), getPlayerPos(kBankerSeat),
                                 kGifts);
    if (uid == model().uid) changeOwnSeat(kBankerSeat);
}

// --- Seats, as the classic table's commands have them

void RoomMillion2Scene::handler_server_login_succ_bc(const JPacket& packet) {
    // A seat id that lookup() does not find is ignored. The record is emptied before it is read,
    // so no field of the seat's last player is left behind.
    if (PlayerModel* player = lookup(seats_, packet[field::kSeatid].asInt())) {
        readSeatRecord(*player = {}, packet.view());
    }
}

void RoomMillion2Scene::handler_server_logout_succ_bc(const JPacket& packet) {
    const int seat = packet[field::kSeatid].asInt();
    // The server has taken the player's own seat away: polling and the connection are ended before
    // the hall opens, and none of the clearing below is done.
    if (seat == bankerModel().ownSeat) {
        beginLeaving();
        stopPolling();
        client().disconnect(false);
        return screens::goToHall();
    }

    PlayerModel* player = lookup(seats_, seat);
    if (!player) return;
    player->reset();
    if (seat == kBankerSeat) bankerPanel_->reset();
    cards_->hideCard(seat);
    tips_->hideReady(seat);
    // Counted after hideReady(), so the seat that has just left is not included. With one or none
    // ready there is nothing to count down to.
    if (tips_->readyCount() <= 1) tips_->countdown().stopBetTime();
}

void RoomMillion2Scene::handler_server_ready_succ_bc(const JPacket& packet) {
    const int seat = packet[field::kSeatid].asInt();
    if (const PlayerModel* player = lookup(seats_, seat)) {
        tips_->showReady(seat);
        sound().playGameEffect(GameEffectId::Ready, player->sex);
    }
}

void RoomMillion2Scene::handler_server_get_box_bc(const JPacket& packet) {
    if (const int area = packet[field::kSeatid].asInt(); isArea(area)) {
        effects::showBox(tips_->stage(), RoomMillion2TipLayer::getBigFacePos(area), packet[field::kType].asInt(),
                         packet[field::kValue].asInt());
    }
}

// --- Chairs and cards

void RoomMillion2Scene::clickChaireCallback(int chair) {
    // An occupied chair shows its player's card. An empty one leads to a request, provided that
    // the player meets the gold and VIP terms which the last snapshot stored in seatTerms_.
    if (const PlayerModel* player = chairs().occupant(chair)) return openCard(*player, chair);
    if (chairs().maySit(seatTerms_)) requestSitDown(chair);
}

void RoomMillion2Scene::requestSitDown(int chair) {
    // Nothing changes on screen yet; the chair is filled when handler_server_sit_succ_uc()
    // receives the answer.
    client().send(Request::Sit, {{field::kPuntoId, chair}});
}

void RoomMillion2Scene::handler_server_sit_succ_uc(const JPacket& packet) {
    const int chair = packet[field::kPuntoId].asInt();
    chairs().oneUserSitDown(chair, packet.view());
    // Asked after oneUserSitDown(), which fills the chair. A chair number without an occupant gets
    // neither chips nor a greeting.
    if (const PlayerModel* player = chairs().occupant(chair)) {
        tips_->chips().getSeatUserJetton(chair, player->uid);
        const Vec2 at = getPositionBySeatId(chair);
        effects::playGiftAnimate(*this, proudestGift(*player), at, at, kGifts);
    }
}

void RoomMillion2Scene::handler_server_stand_succ_bc(const JPacket& packet) {
    chairs().oneUserStandUp(packet[field::kPuntoId].asInt());
    tips_->chips().clearStandUserJetton(packet[field::kPuntoId].asInt());
}

// The player comes by value, so writing the target into seatId leaves the record at the table as
// it was.
void RoomMillion2Scene::openCard(PlayerModel player, int target) {
    player.seatId = target;
    openCardOf(player, {static_cast<int>(Request::Gift), static_cast<int>(Request::Magic)}, [target](bool magic) {
        Json::Value aim = makeJson({{field::kTargetSeatid, target}});
        // Magic thrown at the banker also names the thrower's own seat; a gift, or magic thrown at
        // a chair, carries the target alone.
        if (magic && target == kBankerTarget) aim[field::kSeatid] = model().mySeat;
        return aim;
    });
}

// --- Money

void RoomMillion2Scene::showOwnMoney() {
    // Gold shown now is newer than the total that a jackpot share left waiting, so that total is
    // dropped. If a share leaves 5,000 owed and a later packet sets 4,000, the delayed share still
    // plays its gain but the panel stays at 4,000.
    goldOwed_.reset();
    ownPanel_->updatePlayerInfo();
}

void RoomMillion2Scene::setOwnGold(int gold) {
    model().money = gold;
    showOwnMoney();
}

void RoomMillion2Scene::setBankerGold(int gold) {
    banker().money = gold;
    bankerPanel_->updateMakersInfo(banker());
}

// One packet may concern several copies of the same gold: the player's own, the banker's and a
// chair's. A player who holds the bank has the first two updated together.
void RoomMillion2Scene::bookMoney(const JPacket& packet) {
    const int uid = packet[field::kUid].asInt();
    const int gold = packet[field::kMoney].asInt();
    if (uid == model().uid) setOwnGold(gold);
    if (uid == banker().uid) setBankerGold(gold);
    // The field's presence is tested rather than its value, because 0 is a real chair.
    if (packet.view().has(field::kPuntoId)) chairs().updateSitUserMoney(packet[field::kPuntoId].asInt(), gold);
}

void RoomMillion2Scene::handler_server_update_info_uc(const JPacket& packet) {
    // Coins, rmb and the totals are kept for the player alone, while the gold below is booked for
    // whoever the packet names.
    if (XOLModel& me = model(); packet[field::kUid].asInt() == me.uid) {
        me.coin = packet["coin"].asInt();
        me.rmb = packet["rmb"].asInt();
        me.totalBoard = packet["total_board"].asInt();
        me.totalWin = packet["total_win"].asInt();
    }
    bookMoney(packet);
}

void RoomMillion2Scene::handler_server_receive_giveout_uc(const JPacket& packet) {
    RoomMillion2Model::catchRedPacket(packet);
    showOwnMoney();
    model().updateMoneyInRoom();
}

void RoomMillion2Scene::handler_server_giveout_succ_uc(const JPacket& packet) {
    setOwnGold(packet[field::kMoney].asInt());
    // Reads the gold that the line above has just stored, so the two must stay in this order.
    if (banker().uid == model().uid) setBankerGold(model().money);
    showToast("撒红包成功，小伙伴们在偷偷数钱呢！", kShortToast);
}

// --- Chat, magic items, gifts and the lottery

void RoomMillion2Scene::handler_server_chat_bc(const JPacket& packet) {
    recordChat(packet);
    newShowChat(packet);
}

// The speaker is placed by the first test that fits: a known chair, then a seat id, which here
// means the bank, and otherwise the crowd.
void RoomMillion2Scene::newShowChat(const JPacket& packet) {
    const int chair = packet[field::kSideId].asInt();
    if (lookup(kChairPoints, chair)) {
        bubbles::showAtChair(*tips_, RoomMillion2TipLayer::getChairPos(chair), chairs().isLeft(chair), packet.view(),
                             looks::chat());
    } else if (packet[field::kSeatid].asInt() != kNoSeat) {
        bubbles::showAtBanker(*tips_, RoomMillion2TipLayer::getChairPos(kAtBanker), packet.view(), looks::chat());
    } else {
        bubbles::showFromCrowd(*tips_, RoomMillion2TipLayer::getChairPos(kAtCrowd), packet.view(), looks::chat());
    }
}

void RoomMillion2Scene::handler_server_bigface_bc(const JPacket& packet) {
    // Comes before the house is filtered out, so gold is booked even for a throw that is not
    // shown.
    bookMoney(packet);
    if (const int uid = packet[field::kUid].asInt(); uid != kHouseUid) {
        showNewBigFace(packet[field::kPuntoId].asInt(), packet[field::kTargetSeatid].asInt(),
                       packet[field::kSeatid].asInt(), packet[field::kType].asInt(), packet[field::kSex].asInt(), uid);
    }
}

void RoomMillion2Scene::showNewBigFace(int throwerChair, int target, int throwerSeat, int kind, int sex, int uid) {
    if (throwerChair == target) return;
    const bool fromChair = lookup(kChairPoints, throwerChair) != nullptr;
    // The throw starts from the chair if there is one, else from the bank if the thrower has a
    // seat id, else from the player's own corner or the crowd, depending on the uid.
    const int from = fromChair                ? throwerChair
                     : throwerSeat != kNoSeat ? kAtBanker
                     : uid == model().uid     ? kAtOwn
                                              : kAtCrowd;
    // A target that is no chair is taken to be the banker.
    const int to = lookup(kChairPoints, target) ? target : kAtBanker;
    effects::showBigFace(tips_->stage(), RoomMillion2TipLayer::getChairPos(from), RoomMillion2TipLayer::getChairPos(to),
                         kind, sex);
}

void RoomMillion2Scene::handler_server_get_lottery_bc(const JPacket& packet) {
    if (packet[field::kUid].asInt() == banker().uid) setBankerGold(packet[field::kMoney].asInt());
    const bool byBanker = packet[field::kSeatid].asInt() != kNoSeat;
    // A prize won in the crowd has no chair point, so it is not shown.
    if (const Vec2* spot = byBanker ? &kBankerFace : lookup(kChairPoints, packet[field::kPuntoId].asInt())) {
        effects::showLottery(tips_->stage(), *spot, packet[field::kType].asInt(), packet[field::kValue].asInt());
    }
}

Vec2 RoomMillion2Scene::getPlayerPos(int column) {
    constexpr Vec2 kOffTable{1900, 280};
    if (column == kBankerSeat) return kBankerPoint;
    for (const AreaSpots& spots : kAreaSpots) {
        if (spots.column == column) return spots.centre;
    }
    return kOffTable;
}

// Turns seat ids so that the player's own hand becomes 0. With own seat 2, seat 3 gives 1, while
// seat 1 gives -1 and wraps to kHands - 1. Without a seat the ids stay as they are.
int RoomMillion2Scene::getPosBySeatid(int seat) const {
    const int own = bankerModel().ownSeat;
    if (own == kNoSeat) return seat;
    const int hand = seat - own;
    return hand < 0 ? hand + kHands : hand;
}

Vec2 RoomMillion2Scene::getPositionBySeatId(int id) {
    if (const Vec2* spot = lookup(kChairPoints, id)) return *spot;
    // Ids that are not chairs: one past the last chair and kNoSeat both mean the crowd. An id not
    // listed gives an empty Vec2.
    switch (id) {
        case kChairs:
        case kNoSeat: return kCrowdPoint;
        case kOwnPosition: return kOwnGiftPoint;
        case kBankerTarget: return getPlayerPos(kBankerSeat);
        default: return {};
    }
}

// Finds where a giver or receiver stands and how to refresh their gold. The order of tests
// matters: a chair wins over the bank, and the bank over the player's own corner, so nobody is
// shown in two places. The last two cases give a point without a record or a refresh.
Party RoomMillion2Scene::partyOf(int uid, int chair) {
    if (lookup(kChairPoints, chair)) {
        PlayerModel* player = chairs().occupant(chair);
        return {player, getPositionBySeatId(chair), chairs().isLeft(chair) ? kRightOf : kLeftOf,
                [this, chair, player] { chairs().updateSitUserMoney(chair, player->money); }};
    }
    if (uid == banker().uid) {
        return {&banker(), getPositionBySeatId(kBankerTarget), kAbove, [this] { setBankerGold(banker().money); }};
    }
    if (uid == model().uid) return {.point = getPositionBySeatId(kOwnPosition), .align = kAbove};
    return {.point = getPositionBySeatId(kNoSeat)};
}

void RoomMillion2Scene::handler_server_gift_bc(const JPacket& packet) {
    handle_sendGift(packet, partyOf(packet[field::kUid].asInt(), packet[field::kSideId].asInt()),
                    partyOf(packet[field::kTargetUid].asInt(), packet[field::kTargetSeatid].asInt()), kGifts);
}

}  // namespace game::banker
