/*
 * Acts on what the hall sends: handler_cmd() picks a handler by the packet's command. The handlers
 * copy the server's new balances into the model instead of reckoning them, then show the result as
 * a toast, a flying reward or a panel. A purchase also changes the cached web answers, because
 * screens read those again without asking the server. Where a table may be running, its server is
 * told of the new money through updateMoneyInRoom().
 */
#include "core/achievements.h"
#include "core/bridge.h"
#include "core/checked.h"
#include "core/commands.h"
#include "core/local_store.h"
#include "core/model.h"
#include "core/screens.h"
#include "core/sound.h"
#include "net/packet.h"
#include "net/web_agent.h"
#include "protocol/fields.h"

namespace game {

namespace field = protocol::field;

namespace {

constexpr int kRedPacketGain = 3;
constexpr int kRedPacketLifeSeconds = 16;
constexpr float kOwnFireworksDelay = 8;
constexpr int kChatSoundGapSeconds = 6;

// The horn's messages form a ring: the write count keeps growing, and its remainder picks the
// slot. Once kHornMessages have been written, the next one lands in slot 0 again and replaces the
// oldest.
void appendToHorn(MsgData message) {
    model().hornRing[model().hornWriteCount++ % XOLModel::kHornMessages] = std::move(message);
}

// The packet carries totals, not differences, so they replace what the model holds.
void takeBalances(const JPacket& packet) {
    XOLModel& player = model();
    player.money = packet[field::kMoney].asInt();
    player.rmb = packet[field::kRmb].asInt();
    player.forbiddenCard = packet[field::kForbiddenCard].asInt();
    player.doubleCard = packet[field::kDoubleCard].asInt();
    player.changeCard = packet[field::kChangeCard].asInt();
}

/// Adds one to a number of a cached answer, which screens will read again; returns the new number.
int raiseCached(WebTag tag, std::initializer_list<const char*> path) {
    Json::Value& value = web().editCachedData(tag, path);
    // Added in 64 bits and then saturated, so a number already at the top of int does not wrap
    // round.
    value = saturate(std::int64_t{JsonView(value).asInt()} + 1);
    return value.asInt();
}

/// A limited offer that is used up gives its place in the cached goods list to its successor.
void replaceLimitedGoods(int goodsId) {
    // In limit_num it means an offer without a limit, in limit_nextid one without a successor.
    constexpr int kNone = -1;
    const JsonView goods = web().cachedData(WebTag::GoodsList);
    for (int i = 0; i < goods["g1_list"].size(); ++i) {
        const JsonView bought = goods["g1_list"][i];
        if (bought["id"].asInt() != goodsId || bought["limit_num"].asInt() == kNone) continue;
        // Above 1, purchases are still left after this one and the offer stays. With limit_num 1
        // and limit_nextid 8, the goods with id 8 are looked up in g3_list and written over the
        // same place in g1_list; if g3_list has no such id, the old entry stays.
        if (bought["limit_num"].asInt() > 1 || bought["limit_nextid"].asInt() == kNone) return;

        for (const JsonView next : goods["g3_list"]) {
            if (next["id"].asInt() != bought["limit_nextid"].asInt()) continue;
            Json::Value& entry = web().editCachedData(WebTag::GoodsList, {"g1_list"})[i];
            for (const char* key : {"id", "name", "desc", "price", "p_type", "type", "give_money", "give_coin",
                                    "limit_num", "limit_nextid"}) {
                editJson(entry, {key}) = next[key].value();
            }
            break;
        }
        return;
    }
}

/// The keys of one side of a gift.
struct GiftUserKeys {
    const char* uid;
    const char* sex;
    const char* avatar;
    const char* name;
};
constexpr GiftUserKeys kSender{"uid", "sex", "avatar", "name"};
constexpr GiftUserKeys kReceiver{"to_uid", "to_sex", "to_avatar", "to_name"};

// The result is filled by position, so the order uid, sex, avatar, name has to match the members
// of T_GiftUser.
T_GiftUser readGiftUser(const JPacket& packet, const GiftUserKeys& keys) {
    return {packet[keys.uid].asInt(), packet[keys.sex].asInt(), packet[keys.avatar].asString(),
            packet[keys.name].asString()};
}

// Raises the count only of a gift that myGifts already lists; any other id is passed over.
void countOwnGift(int giftId) {
    auto& gifts = model().myGifts;
    if (const auto gift = std::ranges::find(gifts, giftId, &T_GiftInfo::id); gift != gifts.end()) addTo(gift->count, 1);
}

}  // namespace

// Receives each packet that the hall connection delivers. A command that matches no case is
// ignored, and as there is no default, a compiler can warn of an enumerator without a case.
void XOLModel::handler_cmd(const JPacket& packet) {
    switch (static_cast<HallMessage>(packet.cmd())) {
        case HallMessage::Horn: return onHornMessage(packet);
        case HallMessage::HornAccepted: return onHornAccepted(packet);
        case HallMessage::System: return onSystemMessage(packet);
        case HallMessage::PaymentDelivered: return onPaymentDelivered(packet);
        case HallMessage::SafeBoxMoved: return onSafeBoxMoved(packet);
        case HallMessage::RedPacketOffered: return onRedPacketOffered(packet);
        case HallMessage::RedPacketSent: return onRedPacketSent(packet);
        case HallMessage::RedPacketRefused: return showToast("红包发送失败");
        case HallMessage::RedPacketGrabbed: return onRedPacketGrabbed(packet);
        case HallMessage::RedPacketGone: return showToast("可惜啦，红包被他人抢了哦～");
        case HallMessage::FriendChat: return onFriendChat(packet);
        case HallMessage::Gift: return onGift(packet);
        case HallMessage::GiftCharm: return onGiftCharm(packet);
        case HallMessage::RewardsDelivered: return onRewardsDelivered(packet);
        // The hall's answer to a login, and the beat that keeps the connection open, ask for nothing.
        case HallMessage::LoginAccepted:
        case HallMessage::KeepAlive: return;
    }
}

// --- The horn

void XOLModel::onHornMessage(const JPacket& packet) {
    appendToHorn({.name = packet[field::kName].asString() + ": ",
                  .sex = packet[field::kSex].asInt(),
                  .vlevelNew = packet[field::kVlevelNew].asInt(),
                  .str = packet[field::kStr].asString(),
                  .uid = packet[field::kUid].asInt(),
                  .faceid = packet[field::kFaceid].asInt(),
                  .chatid = packet["chatid"].asInt()});
}

// The hall has taken the message that sendLaba() sent. Only now does it count as an achievement,
// and the balance comes from the packet.
void XOLModel::onHornAccepted(const JPacket& packet) {
    achievementModel().checksendLaba(1);
    money = packet[field::kMoney].asInt();
    moneySelector(-1);
}

void XOLModel::onSystemMessage(const JPacket& packet) {
    // Switching the horn off drops the system's messages only; those of players still enter the
    // ring.
    if (hornOpen != 0) appendToHorn({.name = getStr("xolmodel_msg_sys_title"), .str = packet[field::kStr].asString()});
}

// --- Deliveries

void XOLModel::onPaymentDelivered(const JPacket& packet) {
    takeBalances(packet);
    vlevelNew = packet[field::kVlevelNew].asInt();
    treeLevel = packet[field::kTree]["lv"].asInt();
    setTreeAge(packet[field::kTree]["stime"].asInt(), packet[field::kTree]["systime"].asInt());

    const int paid = packet[field::kAddrmb].asInt();
    // Asked before this purchase is counted, so only the first one of the day raises the daily
    // achievement.
    if (achievementModel().counter(AchievementType::PurchasesToday) == 0) achievementModel().checkDalypay(1);
    achievementModel().checkczRMB(paid);
    if (paid == 0) weekNum = 1;

    // The kind comes from the packet and not from payKind, which other actions, such as
    // sendLaba(), may have set anew since the payment began.
    countPurchase(static_cast<PayKind>(packet[field::kPos].asInt()));
    // With -1 no goods of the shop were bought, and its record and list stay as they are.
    if (payGoodsId != -1) {
        shopRecordLoaded = 0;
        replaceLimitedGoods(payGoodsId);
    }
    showToast(packet["gift_parcel"].asInt() != 0 ? "充值大礼包成功,请注意查收" : getStr("xolmodel_pay_succ"));
    updateMoneyInRoom();
}

// Keeps the model and the cached answers in step. For the lucky cards the model's weekNum is
// raised and written to the cache; for the relief pack and the bankrupt offer the cache is raised
// and the model takes the result, so a cached break_pay of 1 makes both 2.
void XOLModel::countPurchase(PayKind kind) {
    switch (kind) {
        case PayKind::NewPlayerPack:
            screens::closeEventPanel();
            newPlayerGiftTaken = 1;
            break;
        case PayKind::LuckyCards:
            addTo(weekNum, 1);
            web().editCachedData(signInTag(), {"week_num"}) = weekNum;
            raiseCached(WebTag::XolConfig, {"achievement", "card_list", "week_count"});
            break;
        case PayKind::ReliefPack: breakPay = raiseCached(signInTag(), {"break_pay"}); break;
        case PayKind::BankruptOffer: dailyPayMoney = raiseCached(signInTag(), {"daily_pay_money"}); break;
        default: break;
    }
}

void XOLModel::onSafeBoxMoved(const JPacket& packet) {
    money = packet[field::kMoney].asInt();
    showToast(packet[field::kStr].asString());
    // Shows the amount moved, while the line above has set the new total.
    showSomeAdd(RewardKind::Gold, packet[field::kSafeMoney].asInt(), 0);
}

void XOLModel::onRewardsDelivered(const JPacket& packet) {
    takeBalances(packet);
    coin = packet[field::kCoin].asInt();

    constexpr int kMostShown = 20;
    constexpr float kStagger = 0.3f;
    const JsonView rewards = packet[field::kAddValue];
    // Rewards past the twentieth are not shown, yet nothing is lost, since the balances above
    // already include them. Each starts 0.3 s after the one before: the first at 0 s, the third at
    // 0.6 s.
    for (int i = 0; i < std::min(rewards.size(), kMostShown); ++i) {
        showSomeAdd(rewards[i][field::kType].asInt(), rewards[i][field::kValue].asInt(), i * kStagger);
    }
}

// --- Red packets

void XOLModel::onRedPacketOffered(const JPacket& packet) {
    // The four lists run in parallel: one index describes one red packet in all of them. They must
    // therefore be cleared together and filled together, before checkRedPackets() looks at them.
    if (lastRedPacketTime.pass(kRedPacketLifeSeconds)) {
        for (auto* list : {&redUuids, &redTids, &redVenues, &redSenders}) list->clear();
    }
    redUuids.push_back(packet[field::kRedUuid].asInt());
    redTids.push_back(packet[field::kTid].asInt());
    redVenues.push_back(packet[field::kVeneu].asInt());
    redSenders.push_back(packet[field::kUid].asInt());
    checkRedPackets();

    const int tag = packet[field::kTag].asInt();
    if (tag == 0) return;
    // Another player's fireworks start at once; the player's own wait.
    if (packet[field::kUid].asInt() != uid) return checkFrieWorks(tag, packet[field::kName].asString());
    // The buyer is still coming back from the payment.
    fireworksTag = tag;
    // Kept in the model because the delayed method takes no arguments. A second offer of the
    // player's own within the 8 seconds overwrites the tag and name of the first.
    fireworksName = packet[field::kName].asString();
    after(kOwnFireworksDelay, &XOLModel::delayFireWorksData);
}

void XOLModel::onRedPacketSent(const JPacket& packet) {
    showToast("红包发送成功");
    money = packet[field::kMoney].asInt();
    updateMoneyInRoom();
}

void XOLModel::onRedPacketGrabbed(const JPacket& packet) {
    const int gold = packet[field::kRobMoney].asInt();
    money = packet[field::kMoney].asInt();
    showSomeAdd(RewardKind::Gold, gold, 0);
    updateMoneyInRoom();
    // The table's server gets the gain by itself as well, since the refresh before it carries no
    // amount.
    reportGainInRoom(kRedPacketGain, gold);
    showToast(fmt::format("恭喜您，抢到红包，里面有{}金币", gold));
}

// --- Friends and gifts

void XOLModel::onFriendChat(const JPacket& packet) {
    // The player's own message comes back the same way.
    const bool mine = packet[field::kUid].asInt() == uid;
    // The record's uid is that of the partner, whoever wrote. If player 5 writes to 9, the packet
    // has uid 5 and buddy_uid 9, and the record gets uid 9 with who 1; a message from 9 also gets
    // uid 9, but who 0. Both thus fall into one conversation.
    const T_ChatRecord record{.uid = packet[mine ? "buddy_uid" : "uid"].asInt(),
                              .who = mine ? 1 : 0,
                              .emoji = packet[field::kFaceid].asInt(),
                              .name = packet[field::kName].asString(),
                              .content = packet[field::kStr].asString(),
                              .time = packet[field::kTs].asInt()};
    // Describes the writer, who is the player when the message is their own; hence the test of
    // mine before it is stored as a partner.
    T_Friend sender{.uid = packet[field::kUid].asInt(),
                    .gold = packet[field::kMoney].asInt(),
                    .sex = packet[field::kSex].asInt(),
                    .online = 1,
                    .avatar = packet[field::kAvatar].asString(),
                    .name = record.name};

    // Testing mine first keeps the player's own messages from touching the sound's timer.
    if (!mine && lastChatSoundTime.pass(kChatSoundGapSeconds)) sound().playGameEffect(GameEffectId::FriendMessage);
    // Whoever has set this selector takes the message over: nothing is stored or marked as unread
    // here.
    if (sendMsgSelector) return sendMsgSelector(record, sender);

    chat_store::addRecord(record);
    unreadChat[record.uid] = true;
    sender.time = record.time;
    if (!mine && !chat_store::hasPartner(sender.uid)) chat_store::addPartner(sender);
}

void XOLModel::onGift(const JPacket& packet) {
    const auto gift = std::ranges::find(giftCatalogue, packet[field::kGiftId].asInt(), &T_GiftInfo::id);
    // A gift missing from the catalogue ends here, before anything is counted or announced.
    if (gift == giftCatalogue.end()) return showToast("未找到对应的礼物", kShortToast);

    const T_GiftUser receiver = readGiftUser(packet, kReceiver);
    if (receiver.uid == uid) countOwnGift(gift->id);
    publicGiftSelector(receiver.uid, gift->id);
    if (fullScreenGift == 1) screens::openGiftShow(readGiftUser(packet, kSender), receiver, *gift);
}

void XOLModel::onGiftCharm(const JPacket& packet) {
    countOwnGift(packet[field::kGiftId].asInt());
    giftAddRichSelector(packet[field::kToUid].asInt(), packet[field::kToAddCharm].asInt());
}

}  // namespace game
