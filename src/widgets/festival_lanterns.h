#pragma once

#include "core/prelude.h"

namespace game {

/// The festival's decorations: lanterns either side of the hall's ground under falling snow, and at a table lanterns
/// and firecrackers either side of the window.
///
///     FestivalLanterns::hangInHall(*hallLayer);
///     FestivalLanterns::hangAtTable(*tableLayer, RoomType::Dice);
class FestivalLanterns {
public:
    /// The lanterns go into the hall's ground picture ("imag_hall_bg"), when it has one.
    static void hangInHall(Node& hall);
    /// The firecrackers hang at a height that suits the room type's table.
    static void hangAtTable(Node& table, int roomType);
};

}  // namespace game
