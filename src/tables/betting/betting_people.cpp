// The people of a BettingScene: the banker, the chairs, and all that passes between them.

#include "core/checked.h"
#include "protocol/fields.h"
#include "tables/betting/betting_scene.h"
#include "tables/kit/seat_record.h"
#include "tables/kit/table_popups.h"

namespace game::betting {

namespace field = protocol::field;

namespace {

struct Persona {
    const char* name;
    const char* avatar;
};

constexpr std::array<Persona, 4> kPersonas{{{"系统Olsa", "Common/systemOlsa.png"},
                                            {"系统nilu", "Common/systemnilu.png"},
                                            {"系统缇萝", "Common/systemtiluo.png"},
                                            {"系统筠岚", "Common/systemyunlan.png"}}};

// The value of the banker role that stands for a player; `setBanker` treats all other values as a
// system banker.
constexpr int kPlayerBanks = 1;
constexpr int kNoChair = -1;

/// Where chat and magic items show for those who have no chair.
enum FaceSpot { kCrowdFace = kChairs, kBankerFace, kOwnFace };

constexpr bool isChair(int chair) {
    return chair >= 0 && chair < kChairs;
}

/// How gained points stand at their point.
enum Align { kRightOf = 0, kLeftOf = 1, kAbove = 3 };

}  // namespace

PlayerModel& BettingScene::banker() const {
    return seats_.front();
}

bool BettingScene::isBanker(int uid) const {
    return uid == banker().uid;
}

// Every chair is emptied before the snapshot's sitters are placed, so somebody who left while the
// connection was down does not linger in a chair that the snapshot no longer names.
void BettingScene::seatEverybody(const JPacket& snapshot) {
    for (int chair = 0; chair < kChairs; ++chair) chairs_->oneUserStandUp(chair);
    for (const JsonView side : snapshot[field::kSides]) chairs_->oneUserSitDown(side[field::kSideId].asInt(), side);
    setBanker(snapshot);

    // A round may have been paid while the connection was down.
    XOLModel& me = model();
    // The record is read into a temporary that starts from the gold already known. Only the money
    // goes back to the model, and the name shown is the model's, not the one in the record.
    PlayerModel own{.money = me.money};
    readSeatRecord(own, snapshot[field::kPlayer]);
    own.name = me.name;
    me.money = own.money;
    ownPanel_->setPlayerInfo(own);
    // This also drops `goldOwed_`, so a result that is still waiting to be shown cannot put older
    // gold over the snapshot's.
    showOwnMoney();
}

// --- The bank

void BettingScene::setBanker(const JPacket& packet) {
    // Assigning a fresh record wipes everything of the previous banker, so a field that neither
    // branch fills falls back to its default instead of carrying over.
    PlayerModel& holder = banker() = {.isSysBanker = packet[field::kBankerRole].asInt() != kPlayerBanks};
    if (holder.isSysBanker) {
        // A robot id outside the table yields no persona, and the first one stands in for it.
        const Persona* persona = lookup(kPersonas, packet[field::kRobotId].asInt());
        holder.name = (persona ? *persona : kPersonas.front()).name;
        holder.avatar = (persona ? *persona : kPersonas.front()).avatar;
        holder.sex = kMale;
        holder.uid = packet[field::kBankerUid].asInt();
        holder.money = packet[field::kBankerMoney].asInt();
        bankerPanel_->setMakersInfoSySBanker();
    } else {
        readSeatRecord(holder, packet[field::kBankerInfo]);
        bankerPanel_->setMakersInfo(holder);
    }
    holder.bankerPlayTotal = packet[field::kBankerPlayTotal].asInt();
    holder.bankerTotalMoney = packet[field::kTotalMoney].asInt();

    // Compares uids instead of relying on the role, and stores 1 or 0 because `isBanker` is tested
    // against 1 elsewhere. A new banker also loses the remembered stakes, which switches the
    // repeat bet off.
    const bool mine = packet[field::kBankerUid].asInt() == model().uid;
    model().isBanker = mine ? 1 : 0;
    corners_->showLotteryandRed(!mine);
    if (mine) forgetStakes();
}

void BettingScene::handler_server_up_banker_succ_bc(const JPacket& packet) {
    // Must come first: the checks below read `isBanker` and the banker's record, and both are only
    // up to date after this call.
    setBanker(packet);
    if (model().isBanker == 1) {
        setBettingOpen(false);
    } else if (selector_) {
        selector_->setXiaZhuBetRadioVisible(true);
    }
    if (banker().isSysBanker) return;

    // Start and end are the same point, so the gift plays in place at the banker's spot. A system
    // banker has returned above and gets neither gift nor banner.
    const Vec2 at = getPositionBySeatId(kBankerSeat);
    effects::playGiftAnimate(*this, proudestGift(banker()), at, at, plan_.gifts);
    banners_->showChangeBanker();
}

// --- Chairs and cards

void BettingScene::clickChaireCallback(int chair) {
    if (const PlayerModel* player = chairs_->occupant(chair)) return openCard(*player, chair);
    if (chairs_->maySit(seatTerms_)) requestSitDown(chair);
}

void BettingScene::requestSitDown(int chair) {
    client().send(Request::Sit, {{field::kSideId, chair}});
}

void BettingScene::handler_server_sit_succ_uc(const JPacket& packet) {
    const int chair = packet[field::kSideId].asInt();
    chairs_->oneUserSitDown(chair, packet.view());
    const PlayerModel* player = chairs_->occupant(chair);
    if (!player) return;

    // The chair must be filled by now, since the uid comes from the occupant's record.
    chips_->getSeatUserJetton(chair, player->uid);
    const Vec2 at = getPositionBySeatId(chair);
    effects::playGiftAnimate(*this, proudestGift(*player), at, at, plan_.gifts);
}

void BettingScene::handler_server_stand_succ_bc(const JPacket& packet) {
    chairs_->oneUserStandUp(packet[field::kSideId].asInt());
    chips_->clearStandUserJetton(packet[field::kSideId].asInt());
}

// Takes the player by value, so that setting `seatId` changes the card's copy and not the record
// in `seats_` or the model.
void BettingScene::openCard(PlayerModel player, int seat) {
    player.seatId = seat;
    const bool namesSeat = plan_.magicNamesSeat && seat == kBankerSeat;
    openCardOf(player, {static_cast<int>(Request::Gift), static_cast<int>(Request::Magic)},
               [seat, namesSeat](bool magic) {
                   // Gifts and magic items both carry the target seat. The player's own seat is
                   // added only for a magic item aimed at the banker, and only at tables whose
                   // plan asks for it.
                   Json::Value aim = makeJson({{field::kTargetSeatid, seat}});
                   if (magic && namesSeat) aim[field::kSeatid] = model().mySeat;
                   return aim;
               });
}

// --- Money

void BettingScene::showOwnMoney() {
    goldOwed_.reset();
    ownPanel_->updatePlayerInfo();
}

// The checks are independent, not alternatives, because one uid can be both the player and the
// banker. If a result owes 900 and this message says 1200, the model takes 1200 and nothing is
// owed any more, so the late showing of the result leaves 1200 in place.
void BettingScene::bookMoney(const JPacket& packet) {
    const int uid = packet[field::kUid].asInt();
    const int gold = packet[field::kMoney].asInt();
    if (uid == model().uid) {
        model().money = gold;
        if (goldOwed_) goldOwed_ = gold;
        showOwnMoney();
    }
    if (isBanker(uid)) {
        banker().money = gold;
        bankerPanel_->updateMakersInfo(banker());
    }
    chairs_->updateSitUserMoney(packet[field::kSideId].asInt(), gold);
}

void BettingScene::handler_server_update_info_uc(const JPacket& packet) {
    if (packet[field::kUid].asInt() == model().uid) model().rmb = packet["rmb"].asInt();
    bookMoney(packet);
}

// --- Chat, magic items, gifts and the lottery

void BettingScene::handler_server_chat_bc(const JPacket& packet) {
    recordChat(packet);
    newShowChat(packet);
}

void BettingScene::newShowChat(const JPacket& packet) {
    const int chair = packet[field::kSideId].asInt();
    // The chair is tested before the banker's uid, so a message with a valid chair shows there
    // whoever sent it. Everybody who is neither seated nor banker shares the crowd's spot.
    if (isChair(chair)) {
        bubbles::showAtChair(*overlay_, getChairFacePos(chair), chairs_->isLeft(chair), packet.view(), plan_.bubbles);
    } else if (isBanker(packet[field::kUid].asInt())) {
        bubbles::showAtBanker(*overlay_, getChairFacePos(kBankerFace), packet.view(), plan_.bubbles);
    } else {
        bubbles::showFromCrowd(*overlay_, getChairFacePos(kCrowdFace), packet.view(), plan_.bubbles);
    }
}

void BettingScene::handler_server_bigface_bc(const JPacket& packet) {
    // Gold is booked even when uid is 0; only the throw is left out then.
    bookMoney(packet);
    if (const int uid = packet[field::kUid].asInt(); uid != 0) {
        showNewBigFace(packet[field::kSideId].asInt(), packet[field::kTargetSeatid].asInt(),
                       packet[field::kType].asInt(), packet[field::kSex].asInt(), uid);
    }
}

void BettingScene::showNewBigFace(int throwerChair, int target, int kind, int sex, int uid) {
    if (throwerChair == target) return;
    // A thrower in a chair throws from that chair, even with the banker's uid. So `byBanker` holds
    // only without a chair, and it decides the landing spot too: a target that is no chair means
    // the player for the banker's throws, and the banker for everybody else's.
    const bool byBanker = !isChair(throwerChair) && isBanker(uid);
    const int from = isChair(throwerChair) ? throwerChair
                     : byBanker            ? kBankerFace
                     : uid == model().uid  ? kOwnFace
                                           : kCrowdFace;
    const int to = isChair(target) ? target : byBanker ? kOwnFace : kBankerFace;
    effects::showBigFace(*effects_, getChairFacePos(from), getChairFacePos(to), kind, sex);
}

// Chairs are looked up first, then the `FaceSpot` values; other indices give a default `Vec2`.
Vec2 BettingScene::getChairFacePos(int index) const {
    const Spots& spots = plan_.faceSpots;
    if (const Vec2* spot = lookup(spots.chairs, index)) return *spot;
    switch (index) {
        case kCrowdFace: return spots.crowd;
        case kBankerFace: return spots.banker;
        case kOwnFace: return spots.own;
        default: return {};
    }
}

void BettingScene::handler_server_get_lottery_bc(const JPacket& packet) {
    const int type = packet[field::kType].asInt();
    const int value = packet[field::kValue].asInt();
    const int chair = packet[field::kSideId].asInt();
    if (isBanker(packet[field::kUid].asInt())) {
        banker().money = packet[field::kMoney].asInt();
        bankerPanel_->updateMakersInfo(banker());
        effects::showLottery(*effects_, plan_.faceSpots.banker, type, value);
    } else if (const Vec2* spot = lookup(plan_.faceSpots.chairs, chair)) {
        // The shift changes sign with the side: with a shift of 40, left chairs use 40 and the
        // others -40. A winner who is neither banker nor in a chair shows nothing.
        effects::showLottery(*effects_, *spot, type, value, plan_.lotteryShift * (chairs_->isLeft(chair) ? 1 : -1));
    }
}

// Both `kChairs` and `kNoChair` mean the crowd, so a sender without a chair may carry either
// number.
Vec2 BettingScene::getPositionBySeatId(int id) const {
    const Spots& spots = plan_.giftSpots;
    if (const Vec2* spot = lookup(spots.chairs, id)) return *spot;
    switch (id) {
        case kChairs:
        case kNoChair: return spots.crowd;
        case kOwnSeat: return spots.own;
        case kBankerSeat: return spots.banker;
        default: return {};
    }
}

// Collects what `handle_sendGift` and `handle_commonOrder` need about one side: record, point,
// alignment and a way to refresh the display. The chair goes before the uid, so a seated player
// counts as a chair. The player without a chair and the crowd get only a point, with no record and
// no refresh.
Party BettingScene::partyOf(int uid, int chair) {
    if (lookup(plan_.giftSpots.chairs, chair)) {
        PlayerModel* player = chairs_->occupant(chair);
        return {player, getPositionBySeatId(chair), chairs_->isLeft(chair) ? kRightOf : kLeftOf,
                [this, chair, player] { chairs_->updateSitUserMoney(chair, player->money); }};
    }
    if (isBanker(uid)) {
        return {&banker(), getPositionBySeatId(kBankerSeat), kAbove,
                [this] { bankerPanel_->updateMakersInfo(banker()); }};
    }
    if (uid == model().uid) return {.point = getPositionBySeatId(kOwnSeat), .align = kAbove};
    return {.point = getPositionBySeatId(kNoChair)};
}

void BettingScene::handler_server_gift_bc(const JPacket& packet) {
    const int sender = packet[field::kUid].asInt();
    const int chair = packet[field::kSideId].asInt();
    Party from = partyOf(sender, chair);
    // Matters when the player holds the bank: `partyOf` then answers with the banker's spot, but
    // the player's own gift starts at the own panel. The record and refresh of the banker stay.
    if (chair == kNoChair && sender == model().uid) from.point = getPositionBySeatId(kOwnSeat);
    handle_sendGift(packet, from, partyOf(packet[field::kTargetUid].asInt(), packet[field::kTargetSeatid].asInt()),
                    plan_.gifts);
}

}  // namespace game::betting
