#pragma once

namespace game {

/// The room ids that have a table of their own. Every other id (1 to 6, 201 to 203, 501 to 504) is a classic room.
struct RoomType {
    enum : int { Banker = 7, Baccarat = 8, Dice = 9, Contest = 10, DragonTiger = 11, Animals = 12 };

    static constexpr bool isClassic(int id) { return id < Banker || id > Animals; }
    /// These four servers number their commands alike, and otherwise than the three older ones.
    static constexpr bool usesBettingCommands(int id) {
        return id == Baccarat || id == Dice || id == DragonTiger || id == Animals;
    }
};

}  // namespace game
