#pragma once

/// What every game server, the hall, the lottery and each room, answers to a login.
namespace protocol {

/// The "vid" that every login and money refresh carries.
constexpr int kVenueId = 101;

constexpr int kLogin = 1001;
/// A room's answers. The hall and the lottery answer a login in their own numbers.
constexpr int kLoginAccepted = 4000;
constexpr int kLoginRefused = 4002;

/// The "code" of a refused login, or of a room's 4002 later on.
constexpr int kWrongVenue = 501;
/// Also the "ret" of a web action with a session key that is no longer good.
constexpr int kSignedInElsewhere = 505;
/// Go to the room "vid" on port "zid" instead.
constexpr int kMoved = 506;

}  // namespace protocol
