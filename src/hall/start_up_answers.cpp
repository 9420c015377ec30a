/*
 * Copies the answers of the start-up sequence into the shared model. The sign-in answer runs
 * through two tables that pair a JSON key with a player field, then through the members that need
 * shaping, and the filled model is at last used to set up the web requests, the account and the
 * player's chat store. Venue lists are read entry by entry into one map keyed by id, with a
 * separate reader for playoffs. The friend list replaces the one before it.
 */
#include "hall/start_up_answers.h"

#include "core/bridge.h"
#include "core/local_store.h"
#include "core/model.h"
#include "core/utils.h"
#include "hall/preferences.h"
#include "net/web_agent.h"

namespace game {
namespace {

using Player = PlayerValues;

// A key may feed more than one field: is_get fills isGet and isGetLive, and auto_register fills
// autoRegister and registerHint, so each pair starts out equal.
constexpr std::pair<const char*, int Player::*> kPlayerNumbers[] = {
    {"uid", &Player::uid},
    {"sex", &Player::sex},
    {"money", &Player::money},
    {"rmb", &Player::rmb},
    {"coin", &Player::coin},
    {"login_days", &Player::loginDays},
    {"is_get", &Player::isGet},
    {"is_get", &Player::isGetLive},
    {"is_exget3", &Player::isExget3},
    {"is_exget5", &Player::isExget5},
    {"is_exget7", &Player::isExget7},
    {"total_board", &Player::totalBoard},
    {"total_win", &Player::totalWin},
    {"exp", &Player::exp},
    {"vtime", &Player::vtime},
    {"vlevel_new", &Player::vlevelNew},
    {"vmoney", &Player::vmoney},
    {"charm_count", &Player::charmCount},
    {"rich_count", &Player::richCount},
    {"piggy_money", &Player::piggyMoney},
    {"win_most", &Player::winMost},
    {"box_money", &Player::boxMoney},
    {"auto_register", &Player::autoRegister},
    {"auto_register", &Player::registerHint},
    {"broke_num", &Player::reliefTimesLeft},
    {"break_pay", &Player::breakPay},
    {"channel_id", &Player::channelId},
    {"is_vipget", &Player::isVipget},
    {"msg_nt", &Player::msgNt},
    {"is_get_exp_reward", &Player::isGetExpReward},
    {"free_times", &Player::freeTimes},
    {"forbidden_card", &Player::forbiddenCard},
    {"double_card", &Player::doubleCard},
    {"change_card", &Player::changeCard},
    {"tax_card", &Player::taxCard},
    {"keys_card", &Player::keysCard},
    {"spree", &Player::spree},
    {"cur_time", &Player::curTime},
    {"hasNewMsg", &Player::hasNewMsg},
    {"hasGetFreeGift", &Player::hasGetFreeGift},
    {"daily_pay_money", &Player::dailyPayMoney},
    {"chest_remain", &Player::onlineRewardLeft},
    {"week_num", &Player::weekNum},
};

constexpr std::pair<const char*, std::string Player::*> kPlayerTexts[] = {
    {"best_cards", &Player::bestCards},
    {"user", &Player::user},
    {"name", &Player::name},
    {"avatar", &Player::avatar},
    {"skey", &Player::skey},
    {"ps", &Player::ps},
    {"mm_channel_id", &Player::mmChannelId},
    {"lucky_draw_pond", &Player::luckyDrawPond},
};

// The result is indexed by gift id, so slot 0 is only a filler. A gifts_count of 2 with gifts_1 at
// 5 and gifts_2 at 7 gives {0, 5, 7}, and a count of zero or less gives just {0}.
std::vector<int> giftCountsIn(JsonView data) {
    // An answer cannot hold more counters than it has members, whatever count it claims.
    const int count = std::min(data["gifts_count"].asInt(), static_cast<int>(data.value().size()));
    std::vector<int> counts{0};
    for (int id = 1; id <= count; ++id) counts.push_back(data[fmt::format("gifts_{}", id)].asInt());
    return counts;
}

RoomModel venueIn(JsonView entry) {
    RoomModel venue{.name = entry["name"].asString(),
                    .baseMoney = entry["base_money"].asInt(),
                    .minMoney = entry["min_money"].asInt(),
                    .maxMoney = entry["max_money"].asInt(),
                    .ip = entry["ip"].asString(),
                    .port = entry["port"].asInt(),
                    .vid = entry["vid"].asInt(),
                    .status = entry["status"].asInt(),
                    .rechargeMoney = entry["recharge_money"].asInt(),
                    .rechargeOpen = entry["recharge_open"].asInt(),
                    .rechargeShow = entry["recharge_show"].asInt(),
                    .suggestLimit = entry["suggest_limit"].asInt()};
    venue.setInfo(entry["info"].asString());
    return venue;
}

// The overrides must follow venueIn(), which has already filled both limits from the ordinary
// keys. For a playoff the lower limit comes from "money" instead of "min_money", and the upper one
// is -1 whatever "max_money" holds.
RoomModel playoffIn(JsonView entry) {
    RoomModel venue = venueIn(entry);
    venue.minMoney = entry["money"].asInt();
    venue.maxMoney = -1;
    venue.startTime = entry["start_time"].asInt();
    venue.endTime = entry["end_time"].asInt();
    venue.rewardMoney = entry["reward_money"].asInt();
    venue.rewardCoin = entry["reward_coin"].asInt();
    return venue;
}

}  // namespace

void applySignIn(JsonView data) {
    XOLModel& state = model();
    for (const auto& [key, field] : kPlayerNumbers) state.*field = data[key].asInt();
    for (const auto& [key, field] : kPlayerTexts) state.*field = data[key].asString();
    // Has to come after the text table, which would otherwise overwrite this default with the
    // empty text.
    if (state.mmChannelId.empty()) state.mmChannelId = "00000000";
    state.giftCounts = giftCountsIn(data);
    // Only whether a password is set goes into the model here, not the text itself.
    state.hasBoxPassword = !data["box_pwd"].asString().empty();
    state.reward7Info = data["reward7_info"].value();
    state.images = Utils::splitStr(data["images"].asString(), ",");
    state.treeOpen = data["tree_open"].asInt();
    state.shareUrl = data["weixin_url"].asString();

    // From here on the calls read uid, skey, name, exp and sex back from the model, so they must
    // stay below the loops that fill it.
    web().setUidAndSkey(state.uid, state.skey);
    GTSetAccount(state.uid, state.name, XOLModel::getLevel(state.exp), state.sex);
    chat_store::open(state.uid);
    // Must follow the opening of the store, because it clears both the stored flag and the update
    // mark. Cleared earlier, a rebuild that was due would no longer be announced when the store
    // opens.
    preferences::noteStoreRebuilt();
}

void applyVenueList(JsonView data) {
    constexpr std::pair<const char*, RoomModel (*)(JsonView)> kLists[] = {
        {"venues", venueIn},       {"venue_playoffs", playoffIn},  {"venue_props", venueIn},
        {"venue_niuniu", venueIn}, {"fruit_game_config", venueIn},
    };
    for (const auto& [list, read] : kLists) {
        // All the lists share one map, so an id that occurs in two of them keeps the entry read
        // last, in the order of kLists. The whole entry is replaced, including a port or address
        // that a room loader has written into it, while rooms absent from this answer stay as they
        // were.
        for (const JsonView entry : data[list]) model().venues[entry["id"].asInt()] = read(entry);
    }
}

void applyFriendList(JsonView data) {
    // Emptied first, so that a repeated answer replaces the list instead of adding every friend a
    // second time.
    model().friendUids.clear();
    for (const JsonView entry : data) model().friendUids.push_back(entry["fuid"].asInt());
}

}  // namespace game
