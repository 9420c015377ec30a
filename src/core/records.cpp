/*
 * Clears seats between players and rounds, and parses a venue's chip values.
 */
#include "core/records.h"

#include <cstdlib>

#include "core/utils.h"

namespace game {

// The new value is built completely from the old fields before it is assigned; fields not listed
// return to their defaults, so uid becomes -1.
void PlayerModel::reset() {
    *this = {.seatId = seatId,
             .ps = ps,
             .matchStake = matchStake,
             .winMost = winMost,
             .isSysBanker = isSysBanker,
             .isDouble2 = isDouble2,
             .isChange = isChange,
             .bankerPlayTotal = bankerPlayTotal,
             .bankerTotalMoney = bankerTotalMoney,
             .images = images};
}

void PlayerModel::prepra() {
    betting = 0;
    holes = {};
}

void PlayerModel::prepra2() {
    seatBet = 0;
    myBet = 0;
}

void RoomModel::setInfo(std::string_view text) {
    const auto pieces = Utils::splitStr(text, ",");
    // "100,200" sets the first two slots; pieces beyond the fifth are ignored.
    for (std::size_t i = 0; i < pieces.size() && i < info.size(); ++i) info[i] = std::atoi(pieces[i].c_str());
}

}  // namespace game
