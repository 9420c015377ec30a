/*
 * Maps one packet's JSON to the two texts and the button of its cell, and puts a list into display
 * order. The tab decides first and the packet's status second. Nothing is kept between calls.
 */
#include "economy/red_packets/new_year_cell.h"

#include <fmt/format.h>

#include "core/utils.h"

namespace game::new_year {
namespace {

// Compared with the packet's "status" number, so the order counts: grabbed is 2, unclaimed 3 and
// taken back 4.
enum Status { kOnOffer = 1, kGrabbed, kUnclaimed, kTakenBack };

Cell forSale(JsonView packet, bool freeLater, CellButton button) {
    const std::string time = Utils::castDownTime3(packet["next_time"].asInt());
    return {Utils::parseNums6(packet["pond"].asInt()) + "开抢",
            freeLater ? "免费机会" + time + "后" : "剩余时间" + time, button};
}

}  // namespace

Cell cellFor(JsonView packet, Tab tab) {
    if (tab == Tab::OnOffer) {
        if (packet["is_free"].asInt() == 1) return {"免费开抢", "免费抢", CellButton::Free};
        return forSale(packet, packet["is_sysconfig"].asInt() == 1, CellButton::Grab);
    }
    const int status = packet["status"].asInt();
    if (status == kGrabbed) return {"被抢啦", packet["get_uname"].asString() + "抢走"};
    if (tab == Tab::Records) return status == kTakenBack ? Cell{"已返还", "返还" + packet["uname"].asString()} : Cell{};
    switch (status) {
        case kOnOffer: return forSale(packet, false, CellButton::OwnGrab);
        case kUnclaimed: return {"恭喜您", "", CellButton::TakeBack};
        case kTakenBack: return {"已领取", "压岁钱已返还"};
        default: return {};
    }
}

// One pass for each flag value keeps the incoming order within a group: flags 0, 1, 0, 1 come out
// as the second, fourth, first and third packet.
std::vector<JsonView> inDisplayOrder(JsonView packets) {
    std::vector<JsonView> sorted;
    for (const int fromSystem : {1, 0}) {
        for (const JsonView packet : packets) {
            if (packet["is_sysconfig"].asInt() == fromSystem) sorted.push_back(packet);
        }
    }
    return sorted;
}

}  // namespace game::new_year
