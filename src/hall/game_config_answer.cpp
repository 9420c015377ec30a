#include "core/achievements.h"
#include "core/checked.h"
#include "core/model.h"
#include "core/screens.h"
#include "core/table_kinds.h"
#include "core/utils.h"
#include "hall/start_up_answers.h"
#include "net/clients.h"

namespace game {
namespace {

/// A field of the model, and the path of its value with dots between the keys.
template <class T>
using Binding = std::pair<const char*, T XOLModel::*>;

using M = XOLModel;

constexpr Binding<int> kNumbers[] = {
    {"box_count", &M::boxCount},
    {"roulette.open", &M::rouletteOpen},
    {"roulette.minBet", &M::rouletteMinBet},
    {"yeswin_open", &M::yeswinOpen},
    {"flop_machine_open", &M::flopMachineOpen},
    {"lucky_draw_open", &M::luckyDrawOpen},
    {"solt.open", &M::slotOpen},
    {"friend_open", &M::friendOpen},
    {"daily_pay_money.rmb", &M::bankruptOfferPrice},
    {"daily_pay_money.money", &M::bankruptOfferGold},
    {"bigHorn.open", &M::hornOpen},
    {"bigHorn.port", &M::hallPort},
    {"bigHorn.money", &M::hornPrice},
    {"lottery_ticket.open", &M::lotteryOpen},
    {"lottery_ticket.port", &M::lotteryPort},
    {"onlineInfo.totalCount", &M::onlineCount},
    {"brokeMoney", &M::reliefThreshold},
    {"broke_give_money", &M::reliefGold},
    {"achievement.st.get_new_gift", &M::getNewGift},
    {"achievement.st.get_new_gift", &M::newPlayerGiftTaken},
    {"achievement.st.pay_lottery_times", &M::payLotteryTimes},
    {"achievement.st.pay_total_gifts1", &M::payTotalGifts1},
    {"achievement.st.pay_total_gifts2", &M::payTotalGifts2},
    {"achievement.st.pay_total_gifts3", &M::payTotalGifts3},
    {"achievement.st.month_pay_count", &M::monthPayCount},
    {"achievement.card_list.week_open", &M::weekOpen},
    {"payOpen.open", &M::payOpen},
    {"new_gift.open", &M::newGiftOpen},
    {"level_open", &M::levelOpen},
    {"pay_gifts_config.open", &M::payGiftsOpen},
    {"reward7_isopen", &M::reward7Open},
    {"pen_open", &M::penOpen},
    {"ipay_open", &M::ipayOpen},
    {"share_open", &M::shareOpen},
    {"payLottery.open", &M::payLotteryOpen},
    {"heartBeat", &M::heartBeat},
    {"broadcast_btn", &M::broadcastBtn},
    {"duwangchang_open_play", &M::duwangchangOpenPlay},
    {"baccarat_open_play", &M::baccaratOpenPlay},
    {"hongbao_open", &M::hongbaoOpen},
    {"ticket_open", &M::ticketOpen},
    {"red_packet_open", &M::redPacketOpen},
    {"box_config.box_open", &M::boxOpen},
    {"box_config.box_fee", &M::boxFee},
    {"box_config.box_most", &M::boxMost},
    {"box_config.box_lowest", &M::boxLowest},
    {"transfer_config.transfer_open", &M::transferOpen},
    {"transfer_config.transfer_fee", &M::transferFee},
    {"transfer_config.transfer_vip", &M::transferVip},
    {"transfer_config.transfer_lowest", &M::transferLowest},
    {"tree.info.lv", &M::treeLevel},
    {"tree.treeInitConfig.levelBaseMoney", &M::levelBaseMoney},
    {"tree.treeInitConfig.maxGrowHour", &M::maxGrowHour},
    {"tree.treeInitConfig.prePurchaseAmount", &M::prePurchaseAmount},
    {"tree.treeInitConfig.preRewardMoney", &M::preRewardMoney},
    {"pay_show_open", &M::payShowOpen},
    {"login_show_img", &M::loginShowImg},
    {"cmgame_mode", &M::cmgameMode},
    {"red_packet", &M::redPacketShow},
    {"activity_open", &M::activityOpen},
    {"piggy_open", &M::piggyOpen},
};

constexpr Binding<double> kFactors[] = {
    {"total_factor_min", &M::totalFactorMin}, {"total_factor_max", &M::totalFactorMax},
    {"bet_factor_min", &M::betFactorMin},     {"bet_factor_max", &M::betFactorMax},
    {"result_factor_1", &M::resultFactor1},   {"result_factor_2", &M::resultFactor2},
    {"result_factor_3", &M::resultFactor3},   {"result_factor_4", &M::resultFactor4},
    {"result_factor_5", &M::resultFactor5},   {"tree.treeInitConfig.userPreLevelAddtion", &M::userPreLevelAddtion},
};

constexpr Binding<std::string> kTexts[] = {
    {"bigHorn.ip", &M::hallHost},     {"lottery_ticket.ip", &M::lotteryHost},
    {"weixin_title", &M::shareTitle}, {"weixin_content", &M::shareContent},
    {"tel", &M::serviceContact},      {"code_url", &M::codeUrl},
};

constexpr Binding<Json::Value> kDocuments[] = {
    {"pay", &M::pay},
    {"an", &M::announcementConf},
    {"roulette_free", &M::rouletteFree},
    {"achievement.daily_reward", &M::achievementDailyReward},
    {"reward7_conf", &M::reward7Conf},
    {"tree.additionConfig", &M::treeAdditionConfig},
    {"piggy_conf", &M::piggyConf},
    {"daily_login_conf", &M::dailyLoginConf},
};

constexpr int kDefaultHeartBeat = 50;

JsonView valueAt(JsonView data, std::string_view path) {
    for (const std::string& key : Utils::splitStr(path, ".")) data = data[key];
    return data;
}

void copyValues(XOLModel& state, JsonView data) {
    for (const auto& [path, field] : kNumbers) state.*field = valueAt(data, path).asInt();
    for (const TableKind& kind : tableKinds()) state.*kind.tile.isOpen = valueAt(data, kind.tile.switchKey).asInt();
    for (const auto& [path, field] : kFactors) state.*field = valueAt(data, path).asDouble();
    for (const auto& [path, field] : kTexts) state.*field = valueAt(data, path).asString();
    for (const auto& [path, field] : kDocuments) state.*field = valueAt(data, path).value();
}

void copyLists(XOLModel& state, JsonView data) {
    for (int i = 0; i < std::ssize(state.payMoreRmb); ++i) {
        state.payMoreRmb[i] = data["pay_more_rmb"][i].asInt();
        state.payMoreRmbDesc[i] = data["pay_more_rmb_desc"][i].asString();
    }
    for (int i = 0; i < std::ssize(state.seedCycles); ++i) state.seedCycles[i] = data["seed_conf"][i]["cycle"].asInt();
    for (int i = 0; i < std::ssize(state.boxVipLimit); ++i) {
        state.boxVipLimit[i] = data["box_config"]["box_vip_limit"][i].asInt();
    }

    constexpr std::pair<int, const char*> kPropCards[] = {
        {PropId::Change, "change_card"}, {PropId::Forbidden, "forbidden_card"}, {PropId::Double, "double_card"}};
    for (const auto& [prop, key] : kPropCards) {
        const JsonView offer = data["card_config"][key];
        state.cardConfig[prop] = {offer["id"].asInt(), static_cast<float>(offer["rmb"].asDouble()),
                                  offer["new_open"].asInt()};
    }
}

void readAchievements(XOLModel& state, JsonView list) {
    int index = 0;
    for (const JsonView entry : list) {
        state.achievements[++index] = makeJson({{"id", entry["id"].asInt()},
                                                {"name", entry["name"].asString()},
                                                {"desc", entry["desc"].asString()},
                                                {"type", entry["type"].asInt()},
                                                {"needNums", entry["num"].asInt()},
                                                {"rewardType", entry["rewardType"].asInt()},
                                                {"rewardNums", std::to_string(entry["reward_value"].asInt())},
                                                {"tag", entry["atype"].asInt()},
                                                {"startTime", -1},
                                                {"endTime", -1},
                                                {"is_got", entry["is_get"].asInt()}});
    }
}

void readGifts(XOLModel& state, JsonView list) {
    state.giftCatalogue.clear();
    for (const JsonView entry : list) {
        state.giftCatalogue.push_back({.id = entry["id"].asInt(),
                                       .status = entry["status"].asInt(),
                                       .price = entry["price"].asInt(),
                                       .richAdd = entry["rich_add"].asInt(),
                                       .charmAdd = entry["charm_add"].asInt(),
                                       .hotTag = entry["hot_tag"].asInt(),
                                       .fullScreen = entry["full_screen"].asInt(),
                                       .name = entry["name"].asString()});
    }

    state.myGifts = state.giftCatalogue;
    const auto counted = std::min(std::ssize(state.giftCounts) - 1, std::ssize(state.myGifts));
    for (int i = 0; i < counted; ++i) {
        T_GiftInfo& gift = state.myGifts[i];
        if (const int* count = lookup(state.giftCounts, gift.id)) gift.count = *count;
    }
}

void readMoneyTree(XOLModel& state, JsonView data) {
    state.treeOpen &= data["tree_open"].asInt();
    const JsonView tree = data["tree"]["info"];
    state.setTreeAge(tree["stime"].asInt(), tree["systime"].asInt());
    if (state.treeSeconds != 0) state.startCountdownTime();
}

}  // namespace

void applyGameConfig(JsonView data) {
    XOLModel& state = model();
    copyValues(state, data);
    copyLists(state, data);
    readAchievements(state, data["achconf"]);
    readGifts(state, data["gifts_conf"]);
    readMoneyTree(state, data);
    achievementModel().loadCounters(data["achievement"]["st"]);
    screens::stockItems(data["gift_parcel"]["content"]);

    state.hornRing[XOLModel::kHornIdleEntry].str = data["bigHorn"]["content"].asString();
    if (state.shareUrl.empty()) state.shareUrl = data["weixin_url"].asString();
    if (state.heartBeat <= 0) state.heartBeat = kDefaultHeartBeat;
    if (state.cmgameMode == 1) state.lotteryOpen = state.hornOpen = state.duwangchangOpen = 0;

    TcpClient& hall = MyTcpClient::getInstance();
    hall.set_host_port(state.hallHost, state.hallPort);
    hall.connect();
}

}  // namespace game
