/*
 * Turns game actions into web requests: a method packs its arguments into a small JSON object,
 * names the API action and hands both to the agent's senders, which sign and send them. What comes
 * back at once is the tag of the slot where the answer will land, not the answer. Actions with
 * different tags can be under way together, while a repeated tag puts its slot back to pending.
 * The two payment actions go through the sender that leaves out the version, and deleting a friend
 * may send nothing.
 */
#include "core/bridge.h"
#include "core/model.h"
#include "net/web_agent.h"

namespace game {

// --- Start-up and hall

WebTag CCHttpAgent::doVenueList() {
    // The index is read from the model at the time of the call, so a later change there affects
    // only later requests.
    return sendHttp(WebTag::VenueList, "VenueList", makeJson({{"index", model().apiIndex}}));
}

WebTag CCHttpAgent::doGoodsList() {
    return sendHttp(WebTag::GoodsList, "GoodsList", makeJson({{"index", model().apiIndex}}));
}

WebTag CCHttpAgent::doHeartBeat() {
    // Without a request argument the sender gets a JSON null. That is no object, so it flattens to
    // nothing and the signed text holds "param={}".
    return sendHttp(WebTag::HeartBeat, "HeartBeat");
}

WebTag CCHttpAgent::doRoomPort(int id) {
    // Method and action differ in name here: callers find the answer under GamePort.
    return sendHttp(WebTag::GamePort, "GamePort", makeJson({{"id", id}}));
}

WebTag CCHttpAgent::doRankList() {
    return sendHttp(WebTag::RankList, "RankList");
}

WebTag CCHttpAgent::doAchievementList() {
    return sendHttp(WebTag::AchievementList, "AchievementList");
}

// --- Friends, profile and mail

WebTag CCHttpAgent::doGetFirendList() {
    return sendHttp(WebTag::FriendsList, "FriendsList");
}

WebTag CCHttpAgent::doAddFirend(int fuid) {
    // An id of 1001 is sent as {"fuid":1001} and enters the signature as "fuid=1001&".
    return sendHttp(WebTag::FriendsAdd, "FriendsAdd", makeJson({{"fuid", fuid}}));
}

WebTag CCHttpAgent::doFlushRecommendList() {
    return sendHttp(WebTag::FriendsReferred, "FriendsReferred");
}

WebTag CCHttpAgent::doNewUserInfo(int uid) {
    // This uid is the one asked about. The caller's own uid travels separately in the query, as
    // set by setUidAndSkey.
    return sendHttp(WebTag::UserInfo, "UserInfo", makeJson({{"uid", uid}}));
}

WebTag CCHttpAgent::doSendUserGift(int toUid, int giftId) {
    // The sender's uid comes from the model, not from the agent's stored uid, so the two must
    // agree. In the signature the members are sorted by name: gift_id, to_uid, uid.
    return sendHttp(WebTag::ToUserGift, "ToUserGift",
                    makeJson({{"uid", model().uid}, {"to_uid", toUid}, {"gift_id", giftId}}));
}

WebTag CCHttpAgent::doModifyInfo(const std::string& name, int sex, const std::string& ps) {
    // Text is signed as its raw bytes and percent-encoded only for sending, so non-ASCII names
    // need no preparation by the caller.
    return sendHttp(WebTag::ModifyInfo, "ModifyInfo", makeJson({{"name", name}, {"sex", sex}, {"ps", ps}}));
}

WebTag CCHttpAgent::doMessageList() {
    return sendHttp(WebTag::MessageList, "MessageList");
}

WebTag CCHttpAgent::doGetMessageMoney(int mid) {
    return sendHttp(WebTag::GetMessageMoney, "GetMessageMoney", makeJson({{"mid", mid}}));
}

WebTag CCHttpAgent::doFeedback(const std::string& content) {
    // The whole text is sent, but the signature takes at most 127 bytes of a member: "content="
    // uses 8 of them, which leaves 119 for the text.
    return sendHttp(WebTag::Feedback, "Feedback", makeJson({{"content", content}}));
}

WebTag CCHttpAgent::lingquReward(int index) {
    // The answer lands in the GetYesWinReward slot, and the index comes from the caller, not from
    // the model as in doVenueList.
    return sendHttp(WebTag::GetYesWinReward, "GetYesWinReward", makeJson({{"index", index}}));
}

std::optional<WebTag> CCHttpAgent::doDelFirend(int fuid) {
    if (fuid != kServiceUid) return sendHttp(WebTag::FriendsDel, "FriendsDel", makeJson({{"fuid", fuid}}));
    showToast("客服苒苒，无法删除!");
    // The FriendsDel slot is left as it was and may still hold an earlier result, so callers must
    // test the returned optional before they wait for an answer.
    return std::nullopt;
}

// --- Shop

WebTag CCHttpAgent::doExchangeMoney(int goodsId, int pos) {
    return sendHttp(WebTag::ExchangeMoney, "ExchangeMoney", makeJson({{"goods_id", goodsId}, {"pos", pos}}));
}

WebTag CCHttpAgent::doExchangeAward(int goodsId, const std::string& mobile, const std::string& name,
                                    const std::string& addr, int pos) {
    // Mobile, name and address are neighbouring strings, so the compiler accepts them in a wrong
    // order; check calls against the member names here.
    return sendHttp(
        WebTag::ExchangeAward, "ExchangeAward",
        makeJson({{"goods_id", goodsId}, {"mobile", mobile}, {"name", name}, {"addr", addr}, {"pos", pos}}));
}

WebTag CCHttpAgent::doGoodsLog(int pos) {
    return sendHttp(WebTag::GoodsLog, "GoodsLog", makeJson({{"pos", pos}}));
}

WebTag CCHttpAgent::doGetPayOrder(int totalFee, int payType, int pos, const std::string& channelId) {
    // Neither the query nor its signed text has a "ver" field for this action. The four members
    // are signed as channel_id, pay_type, pos, total_fee.
    return sendNoVerSionHttp(
        WebTag::PayOrder, "PayOrder",
        makeJson({{"total_fee", totalFee}, {"pay_type", payType}, {"pos", pos}, {"channel_id", channelId}}));
}

WebTag CCHttpAgent::doWXPayNotify(int totalFee, int payType, int pos, const std::string& channelId,
                                  const std::string& exData) {
    // Shares the PayOrder slot with doGetPayOrder although the action differs. Starting one while
    // the other is under way puts the common slot back to pending, and whoever reads it cannot
    // tell from the tag whose answer it holds.
    return sendNoVerSionHttp(WebTag::PayOrder, "PayOrderWXNew",
                             makeJson({{"total_fee", totalFee},
                                       {"pay_type", payType},
                                       {"pos", pos},
                                       {"channel_id", channelId},
                                       {"ex_data", exData}}));
}

// --- Safe box

WebTag CCHttpAgent::doCreateNewSafeBox(int saveMoney) {
    return sendHttp(WebTag::BoxSaveMoney, "BoxSaveMoney", makeJson({{"save_money", saveMoney}}));
}

WebTag CCHttpAgent::doCreateNewOpenSafeBox(int drawMoney) {
    return sendHttp(WebTag::BoxDrawMoney, "BoxDrawMoney", makeJson({{"draw_money", drawMoney}}));
}

WebTag CCHttpAgent::doTranferSafeBox(int giveMoney, int tuid) {
    // The amount comes before the receiving uid. Both are int, so swapped arguments would compile
    // and send the uid as the amount.
    return sendHttp(WebTag::Transfer, "Transfer", makeJson({{"give_money", giveMoney}, {"tuid", tuid}}));
}

WebTag CCHttpAgent::doNewTransferList(int time) {
    return sendHttp(WebTag::TransferList, "TransferList", makeJson({{"time", time}}));
}

WebTag CCHttpAgent::doNewSetBoxPwd(const std::string& newpwd, const std::string& oldpwd) {
    // The new password is the first argument and the old one the second.
    return sendHttp(WebTag::BoxPwdSave, "BoxPwdSave", makeJson({{"newpwd", newpwd}, {"oldpwd", oldpwd}}));
}

WebTag CCHttpAgent::doNewComfireBoxPwd(const std::string& password) {
    return sendHttp(WebTag::BoxPwdChecked, "BoxPwdChecked", makeJson({{"password", password}}));
}

// --- Events

WebTag CCHttpAgent::doPayGiftsInfo() {
    return sendHttp(WebTag::PayGiftsInfo, "PayGiftsInfo");
}

WebTag CCHttpAgent::doPayGiftsReward(int gifts) {
    // Has a slot apart from PayGiftsInfo, so claiming a reward leaves the fetched information
    // readable through cachedData.
    return sendHttp(WebTag::PayGiftsReward, "PayGiftsReward", makeJson({{"gifts", gifts}}));
}

WebTag CCHttpAgent::doLoginVipReward() {
    return sendHttp(WebTag::LoginVipReward, "LoginVipReward");
}

WebTag CCHttpAgent::doPayLotteryReward() {
    return sendHttp(WebTag::PayLotteryReward, "PayLotteryReward");
}

WebTag CCHttpAgent::doPayLotteryTime() {
    return sendHttp(WebTag::PayLotteryTimes, "PayLotteryTimes");
}

WebTag CCHttpAgent::doGetAutoActivity() {
    return sendHttp(WebTag::ActivityInfo, "ActivityInfo");
}

WebTag CCHttpAgent::doGetAutoActivityReward(int id) {
    return sendHttp(WebTag::ActivityReward, "ActivityReward", makeJson({{"id", id}}));
}

// --- Rewards

WebTag CCHttpAgent::doGiveMoney() {
    // Takes no amount: the request names only the action, and the answer lands under BrokeGet.
    return sendHttp(WebTag::BrokeGet, "BrokeGet");
}

WebTag CCHttpAgent::doTaskGetRewStart(int id, int itemId) {
    return sendHttp(WebTag::AchievementReward, "AchievementReward", makeJson({{"id", id}, {"item_id", itemId}}));
}

WebTag CCHttpAgent::doLuckyCardByDiamond(int cardRmb) {
    return sendHttp(WebTag::CardGetNew, "CardGetNew", makeJson({{"card_rmb", cardRmb}}));
}

WebTag CCHttpAgent::doGiftboxOpenBySeries(const std::string& code) {
    // The code is sent as a string, unlike the numeric gift_id of doSendUserGift, so leading zeros
    // survive: "0042" signs as "gift_id=0042&".
    return sendHttp(WebTag::ChannelGift, "ChannelGift", makeJson({{"gift_id", code}}));
}

WebTag CCHttpAgent::doGetDaysReward(int days) {
    return sendHttp(WebTag::GetDaysReward, "GetDaysReward", makeJson({{"days", days}}));
}

WebTag CCHttpAgent::doGetLevelReward() {
    // Answered under GetExpReward; doGetonLineReward likewise uses a differently named slot,
    // GetChestReward.
    return sendHttp(WebTag::GetExpReward, "GetExpReward");
}

WebTag CCHttpAgent::doGetonLineReward() {
    return sendHttp(WebTag::GetChestReward, "GetChestReward");
}

WebTag CCHttpAgent::doGetPiggyReward(int piggyMoney, int piggyRmb) {
    // Two int arguments again: the money goes first, then the rmb value.
    return sendHttp(WebTag::PiggyReward, "PiggyReward",
                    makeJson({{"piggy_money", piggyMoney}, {"piggy_rmb", piggyRmb}}));
}

WebTag CCHttpAgent::doDayLoginReward(int rewardMoney) {
    return sendHttp(WebTag::DailyLogin, "DailyLogin", makeJson({{"reward_money", rewardMoney}}));
}

// --- Prize wheel and luck draw

WebTag CCHttpAgent::doBigWheelStart(int index) {
    // The same member name as in doVenueList, but here it carries the caller's choice.
    return sendHttp(WebTag::RouletteReward, "RouletteReward", makeJson({{"index", index}}));
}

WebTag CCHttpAgent::doLuckyDrawStart(int uid) {
    return sendHttp(WebTag::LuckyDraw, "LuckyDraw", makeJson({{"uid", uid}}));
}

WebTag CCHttpAgent::doGetonLuckyDrawRecord() {
    return sendHttp(WebTag::LuckyDrawRecord, "LuckyDrawRecord");
}

// --- Money trees

WebTag CCHttpAgent::GetTreeReward() {
    return sendHttp(WebTag::GetTreeReward, "GetTreeReward");
}

WebTag CCHttpAgent::doGetNewTreeInfoData() {
    return sendHttp(WebTag::TreeInfo, "TreeInfo");
}

WebTag CCHttpAgent::doPlantTree(int landId, int seedId) {
    return sendHttp(WebTag::TreeSeed, "TreeSeed", makeJson({{"land_id", landId}, {"seed_id", seedId}}));
}

WebTag CCHttpAgent::doShakeTree(int landId, int seedId, int pickMoney) {
    // Signed in the order land_id, pick_money, seed_id, which is not the order written here;
    // reordering this list therefore leaves the signature unchanged.
    return sendHttp(WebTag::TreePick, "TreePick",
                    makeJson({{"land_id", landId}, {"seed_id", seedId}, {"pick_money", pickMoney}}));
}

WebTag CCHttpAgent::doGetTreePen() {
    return sendHttp(WebTag::TreePen, "TreePen");
}

WebTag CCHttpAgent::doTreeWater(int landId, int seedId) {
    return sendHttp(WebTag::TreeWater, "TreeWater", makeJson({{"land_id", landId}, {"seed_id", seedId}}));
}

WebTag CCHttpAgent::doTreeFer(int landId, int seedId, int times) {
    // Sends the same two ids as doTreeWater plus a count, so one request can stand for several
    // uses.
    return sendHttp(WebTag::TreeFer, "TreeFer", makeJson({{"land_id", landId}, {"seed_id", seedId}, {"times", times}}));
}

// --- New-year red packets

WebTag CCHttpAgent::doRedPacketList(int type) {
    return sendHttp(WebTag::RedPacketList, "RedPacketList", makeJson({{"type", type}}));
}

WebTag CCHttpAgent::doRedPacketGive(int uid, int gid) {
    return sendHttp(WebTag::RedPacketGive, "RedPacketGive", makeJson({{"uid", uid}, {"gid", gid}}));
}

WebTag CCHttpAgent::doRedPacketGet(int redId, int uid) {
    // Here the packet id comes first and the uid second, whereas doRedPacketGive starts with the
    // uid.
    return sendHttp(WebTag::RedPacketGet, "RedPacketGet", makeJson({{"red_id", redId}, {"uid", uid}}));
}

WebTag CCHttpAgent::doRedPacketReturn(int redId, int uid) {
    // The members match those of doRedPacketGet; only the action and the slot tell the two
    // requests apart.
    return sendHttp(WebTag::RedPacketReturn, "RedPacketReturn", makeJson({{"red_id", redId}, {"uid", uid}}));
}

}  // namespace game
