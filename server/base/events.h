#pragma once

#include <json/value.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

namespace server {

/// Lets one feature hear of another's doings without either knowing the other. Any struct is an event.
class Events {
public:
    /// The listener stays for the life of the server.
    template <class Event>
    void on(std::function<void(const Event&)> listener) {
        listeners_[typeid(Event)].push_back(
            [listener = std::move(listener)](const void* event) { listener(*static_cast<const Event*>(event)); });
    }

    template <class Event>
    void emit(const Event& event) {
        for (const auto& listener : listeners_[typeid(Event)]) listener(&event);
    }

private:
    std::map<std::type_index, std::vector<std::function<void(const void*)>>> listeners_;
};

/// A person's account (never a bot's) was made.
struct AccountCreated {
    int uid;
};

/// Sent before the sign-in answer is put together.
struct SignedIn {
    int uid;
    bool displacedAnother;  ///< The account was signed in on another device until now.
};

/// Gold went into escrow, a bot's too. `room` is a room type, or the lottery's channel.
struct StakePlaced {
    int uid;
    int room;
    std::int64_t amount;
};

/// A player, or a bot, finished a round.
struct RoundPlayed {
    int uid;
    int room;
    std::int64_t net;  ///< Gold won, or lost if negative.
    int cardType = 0;  ///< The own hand's "card_type" at the three-card tables.
};

/// Something that tasks and activities count.
struct Deed {
    enum class Kind { Purchase, HornMessage, LotteryBet, NameChange, AvatarUpload };

    int uid;
    Kind kind;
    int amount = 1;  ///< Yuan, for a purchase.
};

/// About to go out on a socket. A test may watch it, or tamper with it.
struct PacketSent {
    int channel;
    int uid;
    Json::Value& packet;
};

/// The same for the whole answer of a web action.
struct AnswerSent {
    std::string action;
    Json::Value& answer;
};

}  // namespace server
