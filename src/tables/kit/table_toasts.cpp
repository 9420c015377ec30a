#include "tables/kit/table_toasts.h"

#include "core/bridge.h"
#include "core/checked.h"

namespace game {
namespace {

const Refusals kQueueRefusals{kLongToast, {{103, "上桌列表已满，请稍后再申请"}}};

}  // namespace

Refusals::Refusals(int toastFlag, std::initializer_list<std::pair<const int, const char*>> texts)
    : texts_(texts), toastFlag_(toastFlag) {}

void Refusals::tell(int code) const {
    if (const auto* text = lookup(texts_, code)) showToast(*text, toastFlag_);
}

void tellQueueRefusal(int code) {
    kQueueRefusals.tell(code);
}

bool mayLeave(Post post) {
    switch (post) {
        case Post::None: return true;
        case Post::Bank: showToast("您已上庄，需要下庄才可以退出房间哦～", kShortToast); return false;
        case Post::Seat: showToast("您已上桌，需要下桌才可以退出房间哦～"); return false;
    }
    return true;
}

}  // namespace game
