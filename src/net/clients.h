#pragma once

#include "core/services.h"
#include "net/tcp_client.h"

namespace game {

/// Gives each of the names below a client of its own.
template <class Name>
struct NamedTcpClient {
    /// Its threads run until the process ends, so a reset of the services only closes it and empties its queues.
    static TcpClient& getInstance() {
        static TcpClient& client = *new TcpClient;
        static bool adopted = false;
        if (!adopted) {
            adopted = true;
            services::adopt([] {
                client.reset_connect();
                client.reset_response_queue();
                adopted = false;
            });
        }
        return client;
    }
};

struct MyTcpClient : NamedTcpClient<MyTcpClient> {};                            ///< The hall.
struct LotteryTcpClient : NamedTcpClient<LotteryTcpClient> {};                  ///< The lottery.
struct CCTcpClient : NamedTcpClient<CCTcpClient> {};                            ///< The classic table.
struct RoomMillion2TcpClient : NamedTcpClient<RoomMillion2TcpClient> {};        ///< The banker table.
struct MiniBaccaratTcpClient : NamedTcpClient<MiniBaccaratTcpClient> {};        ///< Baccarat.
struct RoomDiceTcpClient : NamedTcpClient<RoomDiceTcpClient> {};                ///< Dice.
struct RoomMillionTcpClient : NamedTcpClient<RoomMillionTcpClient> {};          ///< The contest table.
struct RoomDragonTigerTcpClient : NamedTcpClient<RoomDragonTigerTcpClient> {};  ///< Dragon-tiger.
struct RoomAnimalsTcpClient : NamedTcpClient<RoomAnimalsTcpClient> {};          ///< The animal wheel.

// Which of them serves a room type, and the list of them all, are core/table_kinds.h.

}  // namespace game
