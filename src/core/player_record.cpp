/*
 * Fills a seat's PlayerModel from a JSON record, and builds the same structure for the signed-in
 * player from the global model. Two tables pair message keys with member pointers, one for numbers
 * and one for texts, and readSeatRecord walks both, so a further plain field needs only a row
 * there. Gifts take two steps: the catalogue is copied, then the counts are filled in.
 */
#include "core/player_record.h"

#include "core/model.h"
#include "core/utils.h"

namespace game {
namespace {

constexpr std::pair<const char*, int PlayerModel::*> kNumbers[] = {
    {"uid", &PlayerModel::uid},
    {"ready", &PlayerModel::ready},
    {"betting", &PlayerModel::betting},
    {"see", &PlayerModel::see},
    {"role", &PlayerModel::role},
    {"status", &PlayerModel::status},
    {"bet", &PlayerModel::bet},
    {"sex", &PlayerModel::sex},
    {"exp", &PlayerModel::exp},
    {"rmb", &PlayerModel::rmb},
    {"money", &PlayerModel::money},
    {"match_stake", &PlayerModel::matchStake},
    {"coin", &PlayerModel::coin},
    {"total_board", &PlayerModel::totalBoard},
    {"total_win", &PlayerModel::totalWin},
    {"pcount", &PlayerModel::pcount},
    {"vtime", &PlayerModel::vtime},
    {"vlevel_new", &PlayerModel::vlevelNew},
    {"win_most", &PlayerModel::winMost},
    {"is_forbidden", &PlayerModel::isForbidden},
    {"is_double", &PlayerModel::isDouble},
    {"is_change", &PlayerModel::isChange},
    {"forbidden_card", &PlayerModel::forbiddenCard},
    {"double_card", &PlayerModel::doubleCard},
    {"change_card", &PlayerModel::changeCard},
    {"charm_count", &PlayerModel::charmCount},
    {"rich_count", &PlayerModel::richCount},
};

constexpr std::pair<const char*, std::string PlayerModel::*> kTexts[] = {
    {"name", &PlayerModel::name}, {"birthday", &PlayerModel::birthday},    {"zone", &PlayerModel::zone},
    {"ps", &PlayerModel::ps},     {"best_cards", &PlayerModel::bestCards},
};

}  // namespace

void readSeatRecord(PlayerModel& player, JsonView record, std::string_view avatarKey) {
    for (const auto& [key, field] : kNumbers) {
        // Without this test, a message that leaves out "money" would overwrite the amount already
        // known.
        if (record.has(key)) player.*field = record[key].asInt();
    }
    for (const auto& [key, field] : kTexts) {
        if (record.has(key)) player.*field = record[key].asString();
    }
    // From here on nothing depends on a key being present: avatar, photos and gifts are replaced
    // on every call.
    player.avatar = record[avatarKey].asString();
    player.images = Utils::splitStr(record["images"].asString(), ",");
    // Must come before the counts are read, because readGiftCounts only visits gifts already in
    // the list and adds none.
    player.gifts = model().giftCatalogue;
    readGiftCounts(player.gifts, record, "gifts_");
}

void readGiftCounts(std::vector<T_GiftInfo>& gifts, JsonView record, std::string_view prefix) {
    // With the prefix "gifts_", the gift with id 7 takes its count from "gifts_7".
    for (T_GiftInfo& gift : gifts) gift.count = record[fmt::format("{}{}", prefix, gift.id)].asInt();
}

PlayerModel ownRecord() {
    const XOLModel& me = model();
    // Designated initializers must follow the order in which PlayerModel declares its fields.
    // Those not named keep their defaults, so seatId is 0 here.
    return {.uid = me.uid,
            .name = me.name,
            .sex = me.sex,
            .avatar = me.avatar,
            .ps = me.ps,
            .exp = me.exp,
            .rmb = me.rmb,
            .money = me.money,
            .coin = me.coin,
            .totalBoard = me.totalBoard,
            .totalWin = me.totalWin,
            .vlevelNew = me.vlevelNew,
            .winMost = me.winMost,
            .charmCount = me.charmCount,
            .richCount = me.richCount,
            .images = me.images,
            .bestCards = me.bestCards,
            .gifts = me.myGifts};
}

}  // namespace game
