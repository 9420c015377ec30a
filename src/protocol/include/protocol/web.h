#pragma once

/// The "ret" of the web API's answers that the client tells apart from other failures. 0 is success; any other code
/// is a failure that the answer's "desc" explains.
namespace protocol::web {

/// The update check's "app_status": any other value lets the client go on to sign in.
struct AppStatus {
    enum : int { OutOfService = 1, MustInstall = 2 };
};

/// Login, AutoRegister and Register.
struct SignInResult {
    enum : int { Accepted = 0, Notice = 100, AskForLogin = 105, Banned = 110, NameTaken = 313 };
};

/// FriendsAdd.
struct FriendRefusal {
    enum : int { UnknownPlayer = 301, NotAdded = 302, ListFull = 303, AlreadyFriend = 304, Oneself = 305 };
};

/// AchievementReward: a task, a box or a time window.
struct RewardRefusal {
    enum : int { NotEarned = 101, AlreadyTaken = 102, BoxNotEarned = 323 };
};

/// CardGetNew.
struct LuckyCardRefusal {
    enum : int { NoDiamonds = 100, NoDrawsLeft = 101 };
};

/// BrokeGet: there is gold in the safe box.
constexpr int kRichInTheBank = 101;
/// RouletteReward: too little gold for the spin.
constexpr int kSpinRefused = 100;
/// LuckyDraw.
constexpr int kNoDiamondsToDraw = 321;
/// The new-year packets' actions: the packet is gone or one's own, or the gold is too little.
constexpr int kPacketRefused = 100;
/// A redeem code that is wrong, or used already.
constexpr int kCodeRefused = 301;
/// PlayerVoice: not a recording.
constexpr int kNotARecording = 302;

}  // namespace protocol::web
