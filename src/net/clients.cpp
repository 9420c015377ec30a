/*
 * Picks the connection that serves a room type, and treats all the connections as one group. A
 * client is made the first time it is asked for, so listing them, or testing whether they are
 * idle, also creates those not used so far.
 */
#include "net/clients.h"

#include <algorithm>

#include "core/room_type.h"

namespace game {

TcpClient& tableClient(int roomType) {
    switch (roomType) {
        case RoomType::Banker: return RoomMillion2TcpClient::getInstance();
        case RoomType::Baccarat: return MiniBaccaratTcpClient::getInstance();
        case RoomType::Dice: return RoomDiceTcpClient::getInstance();
        case RoomType::Contest: return RoomMillionTcpClient::getInstance();
        case RoomType::DragonTiger: return RoomDragonTigerTcpClient::getInstance();
        case RoomType::Animals: return RoomAnimalsTcpClient::getInstance();
        // A number without a case above, even one that is no room type, gets this client.
        default: return CCTcpClient::getInstance();
    }
}

std::array<TcpClient*, 9> allTcpClients() {
    return {&CCTcpClient::getInstance(),           &MyTcpClient::getInstance(),
            &LotteryTcpClient::getInstance(),      &RoomMillion2TcpClient::getInstance(),
            &MiniBaccaratTcpClient::getInstance(), &RoomDiceTcpClient::getInstance(),
            &RoomMillionTcpClient::getInstance(),  &RoomDragonTigerTcpClient::getInstance(),
            &RoomAnimalsTcpClient::getInstance()};
}

bool allTcpClientsIdle() {
    return std::ranges::all_of(allTcpClients(), &TcpClient::idle);
}

}  // namespace game
