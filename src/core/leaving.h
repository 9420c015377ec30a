#pragma once

#include "net/packet.h"
#include "net/tcp_client.h"

namespace game {

/// What keeps a player at a table until they give it up.
enum class Post { None, Bank, Seat };

/// Whether the player may leave, from the table's back menu or its game switcher. One who holds a post is told to give
/// it up first; the queue, from which they can, is then asked for.
bool mayLeave(Post post);

}  // namespace game

/// The asking for the queue for the bank or a seat, which the model times (XOLModel::leaveRequestTime).
namespace game::queue_asking {

/// Asks the table's server for its queue, and notes when.
void ask(TcpClient& client, int command);
/// Whether a stored answer may be shown again instead of asking anew: it gives the player's rank, and the asking was
/// less than 5 s ago.
bool mayShowAgain(const JPacket& answer);
/// An application or a resignation has been answered: the next look at the queue asks anew.
void forget();

}  // namespace game::queue_asking
