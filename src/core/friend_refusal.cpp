/*
 * Maps the code with which the server answers a friend request to one toast in Chinese; a code
 * outside the five cases shows nothing, so it may be passed as it came.
 */
#include "core/friend_refusal.h"

#include "core/bridge.h"
#include "protocol/web.h"

namespace game {

void showFriendRefusal(int ret) {
    using protocol::web::FriendRefusal;
    switch (ret) {
        case FriendRefusal::UnknownPlayer: return showToast("参数不全,好友ID必须正确");
        case FriendRefusal::NotAdded: return showToast("好友添加失败，请重新添加");
        case FriendRefusal::ListFull: return showToast("您的好友已满");
        case FriendRefusal::AlreadyFriend: return showToast("您已添加该玩家为好友");
        case FriendRefusal::Oneself: return showToast("不能添加自己为好友");
        default: return;
    }
}

}  // namespace game
