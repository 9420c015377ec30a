#include "social/friendship.h"

#include "core/local_store.h"
#include "core/model.h"
#include "net/await_answer.h"
#include "net/web_agent.h"
#include "protocol/web.h"

namespace game::friendship {

bool exists(int uid) {
    return std::ranges::count(model().friendUids, uid) > 0;
}

void request(int uid, Callback<const WebAnswer&> onAnswer) {
    // The screen that asked may be gone before the answer comes.
    static Owner& waiting = *new Owner;

    const bool isNew = !exists(uid);
    if (isNew) model().friendUids.push_back(uid);
    awaitAnswer(waiting, web().doAddFirend(uid), [=](const WebAnswer& answer) {
        // A refused request would otherwise leave a stranger counted among the friends.
        if (isNew && !answer.ok() && answer.ret() != protocol::web::FriendRefusal::AlreadyFriend)
            std::erase(model().friendUids, uid);
        onAnswer(answer);
    });
}

bool end(int uid) {
    if (!web().doDelFirend(uid)) return false;
    std::erase(model().friendUids, uid);
    chat_store::forgetPartner(uid);
    return true;
}

}  // namespace game::friendship
