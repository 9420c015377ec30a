#pragma once

namespace game {

/// The tags of the pop-ups that greet the player; they wait, hidden, behind the jigsaw.
struct GreetingTag {
    enum : int { DailyBonus = 10001101, Announcements = 10001102, NewPlayerPack = 10001103 };
};

/// Ends a sign-in: shows the hall with its chain of pop-ups, and starts what runs beside it.
void enterHall();

}  // namespace game
