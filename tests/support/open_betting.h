#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "rooms/channel.h"
#include "rooms/threecard/hand.h"
#include "support/test_peer.h"

namespace support {

/// The classic table's offer of a turn.
inline constexpr int kClassicTurn = 4010;

/// Brings the player into the room, up to where it takes a stake, and returns the request for one without its gold.
/// At the classic table the player opens the hand, and the stake is a raise.
inline Json::Value openBetting(TestServer& server, TestPeer& peer, int room) {
    if (room == 1) {
        server.world().events.on<server::threecard::CardsDealt>([&peer](const auto& dealt) {
            const auto& players = dealt.play.players;
            dealt.play.opener =
                static_cast<int>(std::ranges::find(players, peer.uid(), &rules::Player::uid) - players.begin());
        });
    }
    peer.join(room);
    switch (room) {
        case 1:
            peer.send(1003);
            EXPECT_FALSE(peer.await(kClassicTurn, 20).isNull());
            return server::object({{"action", 2002}});
        case 10: return server::object({{"seatid", peer.await(4034, 60)["seatids"][0]}});
        case server::Channel::kLottery:
            EXPECT_FALSE(peer.await(5013, 60).isNull());
            return server::object({{"seatid", 0}});
        case 7: return server::object({{"seatid", 1}});
        default: return server::object({{"seatid", 0}});
    }
}

}  // namespace support
