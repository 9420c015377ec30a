#include "tables/kit/table_toasts.h"

#include "core/bridge.h"
#include "core/checked.h"
#include "protocol/tables.h"

namespace game {
namespace {

const Refusals kQueueRefusals{kLongToast, {{protocol::kQueueFull, "上桌列表已满，请稍后再申请"}}};

}  // namespace

Refusals::Refusals(int toastFlag, std::initializer_list<std::pair<const int, const char*>> texts)
    : texts_(texts), toastFlag_(toastFlag) {}

void Refusals::tell(int code) const {
    if (const auto* text = lookup(texts_, code)) showToast(*text, toastFlag_);
}

void tellQueueRefusal(int code) {
    kQueueRefusals.tell(code);
}

}  // namespace game
