// Friend lists, recommendations and one-to-one chat.

#include <algorithm>

#include "protocol/fields.h"
#include "protocol/hall.h"
#include "protocol/web.h"
#include "world.h"

namespace server {

namespace field = protocol::field;

namespace {

constexpr const char* kRecord = "friends";
// The service contact. The checks below let this uid through before any account lookup, and its
// details come from the data instead.
constexpr int kServiceUid = 10000;
constexpr int kNoFace = -1;
// Measured with size(), so in bytes: a Chinese character takes three of them in UTF-8.
constexpr std::size_t kLongestMessage = 50;
constexpr std::size_t kMostFriends = 100;
constexpr std::size_t kRecommended = 5;
constexpr double kReplySeconds = 2;

using protocol::web::FriendRefusal;

/// A friendship is one-sided: adding somebody leaves their list alone.
class Friends {
public:
    explicit Friends(World& world) : world_(world), timers_(world.clock) {
        world.web.on("FriendsList", [this](WebRequest& request) {
            return arrayOf(friendsOf(request.uid), [this](int uid) { return entry(uid); });
        });
        world.web.on("FriendsAdd",
                     [this](WebRequest& request) { return add(request.uid, intOf(request.param, "fuid")); });
        world.web.on("FriendsDel",
                     [this](WebRequest& request) { return drop(request.uid, intOf(request.param, "fuid")); });
        world.web.on("FriendsReferred", [this](WebRequest& request) { return recommend(request.uid); });
        world.hall.on(protocol::HallCommand::FriendChat,
                      [this](int uid, const Json::Value& packet) { chat(uid, packet); });
    }

private:
    std::vector<int> friendsOf(int uid) const { return intsOf(world_.records.get(uid, kRecord), "uids"); }

    // Replaces the whole stored list, so callers must read it with friendsOf first and pass it
    // back complete.
    void store(int uid, const std::vector<int>& friends) {
        world_.records.set(uid, kRecord, object({{"uids", arrayOf(friends)}}));
    }

    // What the client sees of one friend. A bot is shown as online whether or not the hall has it.
    Json::Value entry(int uid) const {
        const Account account = world_.accounts.get(uid);
        return object({{"fuid", uid},
                       {"fname", account.name},
                       {"fsex", account.sex},
                       {"favater", account.avatarName()},
                       {"fmoney", world_.wallet.gold(uid)},
                       {"online", account.isBot() || world_.hall.has(uid) ? 1 : 0}});
    }

    // Each refusal is thrown before store, so a refused request leaves the list as it was. The
    // answer is the new friend's entry, in the same form as in the full list.
    Json::Value add(int uid, int other) {
        std::vector<int> friends = friendsOf(uid);
        if (other == uid) throw Refusal("不能添加自己为好友", FriendRefusal::Oneself);
        // The service contact counts as everybody's friend, which keeps it out of the stored
        // lists.
        if (other == kServiceUid || std::ranges::count(friends, other))
            throw Refusal("已经是好友了", FriendRefusal::AlreadyFriend);
        if (!world_.accounts.find(other)) throw Refusal("该玩家不存在", FriendRefusal::UnknownPlayer);
        if (friends.size() >= kMostFriends) throw Refusal("好友已满", FriendRefusal::ListFull);

        friends.push_back(other);
        store(uid, friends);
        return entry(other);
    }

    Json::Value drop(int uid, int other) {
        std::vector<int> friends = friendsOf(uid);
        // Dropping somebody who is not on the list changes nothing and still succeeds.
        std::erase(friends, other);
        store(uid, friends);
        return object();
    }

    // Suggests up to five bots that are not yet on the player's list; real players are not
    // suggested.
    Json::Value recommend(int uid) {
        const std::vector<int> friends = friendsOf(uid);
        std::vector<int> strangers = world_.bots.all();
        std::erase_if(strangers, [&](int bot) { return std::ranges::count(friends, bot) > 0; });
        world_.random.shuffle(strangers);
        // Shuffled before it is cut, so each request gets a fresh choice. The min matters when few
        // bots are left, as resize would otherwise fill the list up with uid 0.
        strangers.resize(std::min(strangers.size(), kRecommended));
        return arrayOf(strangers, [this](int bot) {
            Json::Value record = world_.playerRecord(bot);
            // The friend requests read "fuid", so the record gets the uid under that name too.
            record["fuid"] = bot;
            return record;
        });
    }

    // Sends a message to one other uid, who need not be a friend. Whatever fails the checks is
    // dropped without an answer.
    void chat(int uid, const Json::Value& packet) {
        const int buddy = intOf(packet, field::kBuddyUid);
        const std::string text = textOf(packet, field::kStr);
        // Writing to oneself is ruled out because deliver sends to both parties and would reach
        // the same client twice.
        if (text.empty() || text.size() > kLongestMessage || buddy == uid) return;
        if (buddy != kServiceUid && !world_.accounts.find(buddy)) return;

        deliver(speaker(uid), buddy, intOf(packet, field::kFaceid), text);
        // Real players answer for themselves; only the service and bots need a reply made up for
        // them.
        if (buddy != kServiceUid && !world_.bots.contains(buddy)) return;
        // The lambda keeps uids rather than the speaker, so the name and gold in the reply are
        // read when it is sent, two seconds later.
        timers_.after(kReplySeconds, [this, uid, buddy] {
            const Json::Value& replies =
                world_.data["friends"][buddy == kServiceUid ? "service_replies" : "bot_replies"];
            deliver(speaker(buddy), uid, kNoFace, world_.random.pick(replies).asString());
        });
    }

    // Gives the sender's half of a chat packet, to which deliver adds the rest. The service's
    // entry in the data must hold its own uid, since deliver finds the sender there.
    Json::Value speaker(int uid) const {
        if (uid == kServiceUid) return world_.data["friends"]["service"];
        const Account account = world_.accounts.get(uid);
        return object({{field::kUid, uid},
                       {field::kName, account.name},
                       {field::kSex, account.sex},
                       {field::kAvatar, account.avatarName()},
                       {field::kMoney, world_.wallet.gold(uid)}});
    }

    /// The sender's client shows a message only once it has come back.
    void deliver(Json::Value message, int buddy, int face, const std::string& text) {
        // The message is a copy owned by this call, so merging leaves the speaker's data
        // untouched. Both parties then get the same packet with the same time.
        merge(message, object({{field::kBuddyUid, buddy},
                               {field::kFaceid, face},
                               {field::kStr, text},
                               {field::kTs, world_.clock.unixTime()}}));
        for (const int party : {intOf(message, field::kUid), buddy})
            world_.hall.send(party, protocol::HallMessage::FriendChat, message);
    }

    World& world_;
    Timers timers_;
};

const Install<Friends> install;

}  // namespace
}  // namespace server
