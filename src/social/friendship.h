#pragma once

#include "core/prelude.h"
#include "net/web_answer.h"

// Who counts as a friend: the model's list, the server and the local store, kept in step.
namespace game::friendship {

bool exists(int uid);

/// The uid counts as a friend at once, and stops again if the server does not agree.
void request(int uid, Callback<const WebAnswer&> onAnswer = {});

/// Also forgets the conversation. The server's answer is not awaited. False for customer service, who stays.
bool end(int uid);

}  // namespace game::friendship
