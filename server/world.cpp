#include "world.h"

#include <chrono>
#include <fstream>
#include <sstream>

#include "rooms/room.h"

namespace server {
namespace {

Json::Value readDataFiles(const std::filesystem::path& folder) {
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".json") files.insert(entry.path());
    }

    Json::Value data(Json::objectValue);
    for (const auto& file : files) {
        std::ostringstream text;
        text << std::ifstream(file).rdbuf();
        const auto content = parseJson(text.str());
        if (!content || !content->isObject()) throw std::runtime_error(file.string() + ": not a JSON object");
        merge(data, *content);
    }
    return data;
}

Keys loadOrMakeKeys(Records& records) {
    constexpr int kSignKeyDigits = 32;
    Json::Value keys = records.get(Records::kServer, "keys");
    if (keys.isNull()) {
        keys = object({{"sign", randomHex(kSignKeyDigits)}, {"scramble", std::stoi(randomHex(2), nullptr, 16)}});
        records.set(Records::kServer, "keys", keys);
    }
    return {textOf(keys, "sign"), static_cast<std::uint8_t>(intOf(keys, "scramble"))};
}

double presentTime() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

World::World(Options chosen)
    : options(std::move(chosen)),
      data(readDataFiles(options.dataFilesDir.empty() ? options.resourceDir / "server" : options.dataFilesDir)),
      database(options.dataDir / "practice.db", options.onStorageFault),
      clock(options.startTime.value_or(presentTime()), [this](const Clock::Task& task) { attempt(task); }),
      random(options.seed.value_or(std::random_device()())),
      records(database),
      keys(loadOrMakeKeys(records)),
      wallet(database, events),
      accounts(database, wallet, events),
      sessions(events),
      bots(*this),
      network(keys.scrambleByte),
      web(*this),
      hall(*this) {
    try {
        database.transaction([this] {
            for (const auto& [name, install] : installers()) install(*this);
        });
    } catch (...) {
        // Those built last go first, as they would in a world that had been built.
        while (!buildOrder_.empty()) buildOrder_.pop_back();
        throw;
    }
}

World::~World() {
    while (!buildOrder_.empty()) buildOrder_.pop_back();
}

std::map<std::string, World::Installer>& World::installers() {
    static std::map<std::string, Installer> installers;
    return installers;
}

Channel* World::channel(int id) const {
    const auto found = channels_.find(id);
    return found == channels_.end() ? nullptr : found->second;
}

void World::addChannel(Channel& channel) {
    if (!channels_.emplace(channel.id(), &channel).second) throw std::runtime_error(servedTwice(channel.id()));
}

Room* World::room(int type) const {
    return dynamic_cast<Room*>(channel(type));
}

Room* World::roomOf(int uid) const {
    for (Room* room : rooms()) {
        if (room->has(uid)) return room;
    }
    return nullptr;
}

std::vector<Room*> World::rooms() const {
    std::vector<Room*> rooms;
    for (const auto& [id, channel] : channels_) {
        if (auto* room = dynamic_cast<Room*>(channel)) rooms.push_back(room);
    }
    return rooms;
}

Json::Value World::playerRecord(int uid) {
    const Account account = accounts.get(uid);
    const auto owned = [&](Asset asset) { return wallet.balance(uid, asset); };
    return answers.build(Answer::Player, uid,
                         object({
                             {"uid", uid},
                             {"name", account.name},
                             {"sex", account.sex},
                             {"avatar", account.avatarName()},
                             {"avator", account.avatarName()},  // The chairs read both spellings.
                             {"ps", account.signature},
                             {"images", account.photos},
                             {"best_cards", account.bestCards},
                             {"vlevel_new", account.vipLevel},
                             {"total_board", account.roundsPlayed},
                             {"total_win", account.roundsWon},
                             {"win_most", account.biggestWin},
                             {"charm_count", account.charm},
                             {"rich_count", account.riches},
                             {"money", owned(Asset::Gold)},
                             {"rmb", owned(Asset::Diamonds)},
                             {"coin", owned(Asset::Tickets)},
                             {"exp", owned(Asset::Experience)},
                             {"change_card", owned(Asset::ChangeCard)},
                             {"forbidden_card", owned(Asset::ForbiddenCard)},
                             {"double_card", owned(Asset::DoubleCard)},
                         }));
}

int World::onlineCount() const {
    return static_cast<int>(bots.all().size() + hall.members().size());
}

void World::attempt(const std::function<void()>& work) {
    try {
        transact(work);
    } catch (const Refusal&) {
        // Sockets have no general way to say no; a handler that owes an answer sends it itself.
    }
}

void World::transact(const std::function<void()>& work) {
    ++attempts_;
    const auto heldBefore = std::ssize(held_);
    try {
        database.transaction(work);
    } catch (const Refusal&) {
        releaseHeld();
        throw;
    } catch (...) {
        held_.erase(held_.begin() + heldBefore, held_.end());
        releaseHeld();
        throw;
    }
    releaseHeld();
}

void World::deliver(std::function<void()> send) {
    attempts_ > 0 ? held_.push_back(std::move(send)) : send();
}

void World::releaseHeld() {
    if (--attempts_ > 0) return;
    for (const auto& send : std::exchange(held_, {})) send();
}

}  // namespace server
