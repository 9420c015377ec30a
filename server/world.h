#pragma once

#include <fmt/format.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "accounts/accounts.h"
#include "accounts/bots.h"
#include "accounts/records.h"
#include "accounts/sessions.h"
#include "base/json.h"
#include "base/random.h"
#include "base/refusal.h"
#include "options.h"
#include "rooms/hall.h"
#include "web/answers.h"
#include "web/web_api.h"

namespace server {

class Room;

/// What a client must know besides the address. Made at random on the first start.
struct Keys {
    std::string signKey;
    std::uint8_t scrambleByte;
};

/// Everything that features share. It belongs to one thread, so nothing in it is locked.
class World {
    // Declared first: the hall registers itself while the world is being built.
    std::map<int, Channel*> channels_;

public:
    using Installer = std::function<void(World&)>;
    using RoomCommand = std::function<void(Room&, int uid, const Json::Value& packet)>;

    /// Opens the database, reads the data files and installs every feature.
    explicit World(Options options);
    ~World();

    const Options options;
    Json::Value data;  ///< All data files, merged.
    Events events;
    Database database;
    Clock clock;
    Random random;
    Records records;
    const Keys keys;
    Wallet wallet;
    Accounts accounts;
    Sessions sessions;
    Bots bots;
    Answers answers;
    Network network;
    WebApi web;
    Hall hall;
    /// Commands that every room accepts, unless it has a handler of its own.
    std::map<int, RoomCommand> roomCommands;

    /// The one instance of a feature, built from the world on first use.
    template <class Feature>
    Feature& feature() {
        return instance<Feature>(std::nullopt, [this] { return std::make_shared<Feature>(*this); });
    }
    /// The instance of a feature that has one for each key, such as the room of a type whose class serves several,
    /// built from the world, the key and the terms on first use.
    template <class Feature, class... Terms>
    Feature& feature(int key, const Terms&... terms) {
        return instance<Feature>(key, [&] { return std::make_shared<Feature>(*this, key, terms...); });
    }

    /// Null if nobody serves it.
    Channel* channel(int id) const;
    Room* room(int type) const;
    Room* roomOf(int uid) const;
    std::vector<Room*> rooms() const;
    /// Throws if another channel has the id: two rooms of one type would take each other's players.
    void addChannel(Channel& channel);

    /// The player as seats, chairs and player cards show them: profile, statistics and balances.
    Json::Value playerRecord(int uid);
    int onlineCount() const;

    /// Runs a packet's handler or a timer's task as one transaction, which a Refusal undoes. What it sends goes out
    /// after the transaction has ended: a player sees nothing that a kill could still undo.
    void attempt(const std::function<void()>& work);
    /// The same, but a Refusal is thrown on once what the work sent has gone out. Any other fault, such as a full
    /// disk, is thrown on too, and as nothing of the work was stored, nothing that it sent goes out.
    void transact(const std::function<void()>& work);
    /// Sends now, or, inside `attempt`, once its transaction has ended.
    void deliver(std::function<void()> send);

    /// By name, so that the order in which they run does not depend on the linker.
    static std::map<std::string, Installer>& installers();
    /// Why a world with two rooms of this type cannot start.
    static std::string servedTwice(int type) { return fmt::format("two rooms serve the room type {}", type); }

private:
    template <class Feature>
    Feature& instance(std::optional<int> key, const auto& make) {
        auto& instance = features_[{typeid(Feature), key}];
        if (!instance) {
            buildOrder_.push_back(make());
            instance = buildOrder_.back().get();
        }
        return *static_cast<Feature*>(instance);
    }
    void releaseHeld();

    std::map<std::pair<std::type_index, std::optional<int>>, void*> features_;
    int attempts_ = 0;  ///< Under way, one inside another.
    std::vector<std::function<void()>> held_;
    std::vector<std::shared_ptr<void>> buildOrder_;
};

/// `const Install<Lottery> install;` in a feature's own file makes it part of every server;
/// `const Install<DiceRoom> dice{RoomType::Dice};` makes the instance for a key.
template <class Feature>
struct Install {
    Install() {
        World::installers()[typeid(Feature).name()] = [](World& world) { world.feature<Feature>(); };
    }
    /// A second line for the same key would replace the first; instead no world can then be built.
    template <class... Terms>
    explicit Install(int key, Terms... terms) {
        World::Installer& installer = World::installers()[fmt::format("{} {}", typeid(Feature).name(), key)];
        if (installer) {
            installer = [key](World&) { throw std::runtime_error(World::servedTwice(key)); };
            return;
        }
        installer = [key, terms...](World& world) { world.feature<Feature>(key, terms...); };
    }
};

}  // namespace server
