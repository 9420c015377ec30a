/*
 * Turns the codes of refused requests into toasts. betRefusals builds a new set with the toast
 * flag its caller wants, while the queue's refusals share one constant set with a fixed flag.
 */
#include "tables/kit/table_toasts.h"

#include "core/bridge.h"
#include "core/checked.h"
#include "protocol/betting.h"
#include "protocol/tables.h"

namespace game {
namespace {

const Refusals kQueueRefusals{kLongToast, {{protocol::kQueueFull, "上桌列表已满，请稍后再申请"}}};

}  // namespace

// The map keeps the pointers and does not copy the texts, so they must outlive the object; string
// literals do.
Refusals::Refusals(int toastFlag, std::initializer_list<std::pair<const int, const char*>> texts)
    : texts_(texts), toastFlag_(toastFlag) {}

void Refusals::tell(int code) const {
    if (const auto* text = lookup(texts_, code)) showToast(*text, toastFlag_);
}

Refusals betRefusals(int toastFlag) {
    using protocol::betting::BetRefusal;
    return {toastFlag,
            {
                {BetRefusal::NotNow, "当前状态不能下注"},
                {BetRefusal::IsBanker, "自己是庄家不能下注哦"},
                {BetRefusal::TooLittleGold, "下注额超过自己的金币数"},
                {BetRefusal::NoSuchArea, "不是下注的区域"},
                {BetRefusal::AreaFull, "该区域下注已达到上限，试试下注其他区域吧！！"},
            }};
}

void tellQueueRefusal(int code) {
    kQueueRefusals.tell(code);
}

}  // namespace game
