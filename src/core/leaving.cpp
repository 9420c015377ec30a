/*
 * Tells whether a player's post lets them leave the table, and times requests for the queue so
 * that a recent answer can serve again.
 */
#include "core/leaving.h"

#include "core/bridge.h"
#include "core/model.h"

namespace game {

bool mayLeave(Post post) {
    switch (post) {
        case Post::None: return true;
        case Post::Bank: showToast("您已上庄，需要下庄才可以退出房间哦～", kShortToast); return false;
        case Post::Seat: showToast("您已上桌，需要下桌才可以退出房间哦～"); return false;
    }
    // Reached only by a value outside Post's three, which holds nobody back.
    return true;
}

}  // namespace game

namespace game::queue_asking {
namespace {

/// A younger answer is shown again.
constexpr int kAnswerAge = 5;

}  // namespace

void ask(TcpClient& client, int command) {
    client.send(command);
    model().leaveRequestTime.mark();
}

bool mayShowAgain(const JPacket& answer) {
    return !model().leaveRequestTime.ready(kAnswerAge) && answer["rank"].asInt() != 0;
}

void forget() {
    model().leaveRequestTime = {};
}

}  // namespace game::queue_asking
