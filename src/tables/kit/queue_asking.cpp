/*
 * Stamps each request in the model, so that an answer is shown again only while the latest request
 * is young and its rank is not 0.
 */
#include "tables/kit/queue_asking.h"

#include "core/model.h"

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
