#pragma once

/// The baccarat table's areas, by "seatid".
namespace protocol::baccarat {

enum Area { kBankerPair, kBanker, kTie, kPlayer, kPlayerPair, kAreas };

}  // namespace protocol::baccarat
