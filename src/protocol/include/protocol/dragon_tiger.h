#pragma once

/// The Dragon-Tiger table's areas, by "seatid".
namespace protocol::dragon_tiger {

enum Area { kDragon, kTie, kTiger, kAreas };

}  // namespace protocol::dragon_tiger
