#include "core/friend_refusal.h"

#include "core/bridge.h"

namespace game {

void showFriendRefusal(int ret) {
    switch (ret) {
        case 301: return showToast("参数不全,好友ID必须正确");
        case 302: return showToast("好友添加失败，请重新添加");
        case 303: return showToast("您的好友已满");
        case 304: return showToast("您已添加该玩家为好友");
        case 305: return showToast("不能添加自己为好友");
        default: return;
    }
}

}  // namespace game
