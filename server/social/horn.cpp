// Paid messages to everybody's horn bar, and the house's own: news of a big win, and notices from time to time.

#include <fmt/format.h>

#include "protocol/fields.h"
#include "protocol/hall.h"
#include "protocol/rooms.h"
#include "world.h"

namespace server {

namespace field = protocol::field;

namespace {

using protocol::HallCommand;
using protocol::HallMessage;

// Compared with size(), so in bytes and not in characters.
constexpr std::size_t kLongestMessage = 240;

// Sells horn messages: the sender pays, then everybody in the hall gets the text with the sender's
// name and VIP level.
class Horn {
public:
    explicit Horn(World& world) : world_(world) {
        world.hall.on(HallCommand::Horn,
                      [this](int uid, const Json::Value& packet) { send(uid, textOf(packet, field::kStr)); });
    }

private:
    void send(int uid, const std::string& text) {
        // Dropped without an answer and, as this precedes the payment, without a charge.
        if (text.empty() || text.size() > kLongestMessage) return;
        // Pays before anything is announced: a Refusal for too little gold leaves no deed and no
        // broadcast behind.
        world_.wallet.pay(uid, Asset::Gold, intOf(world_.data["config"]["bigHorn"], "money"));
        world_.events.emit(Deed{uid, Deed::Kind::HornMessage});

        const Account sender = world_.accounts.get(uid);
        // Goes to the sender alone, with the balance after the price was taken; the broadcast
        // carries no gold.
        world_.hall.send(uid, HallMessage::HornAccepted, object({{field::kMoney, world_.wallet.gold(uid)}}));
        world_.hall.broadcast(HallMessage::Horn, object({{field::kUid, uid},
                                                         {field::kName, sender.name},
                                                         {field::kSex, sender.sex},
                                                         {field::kVlevelNew, sender.vipLevel},
                                                         {field::kStr, text}}));
    }

    World& world_;
};

const Install<Horn> install;

// The house's own announcements, with their threshold, interval and texts under "system_notices"
// in the data.
class SystemNotices {
public:
    explicit SystemNotices(World& world) : world_(world), timers_(world.clock) {
        world.events.on<RoundPlayed>([this](const RoundPlayed& round) { reportBigWin(round); });
        // An interval of zero or less turns the periodic notices off; big wins are still reported.
        if (const int every = intOf(terms(), "every_seconds"); every > 0) {
            timers_.every(every, [this] { postNextNotice(); });
        }
    }

private:
    const Json::Value& terms() const { return world_.data["system_notices"]; }

    void reportBigWin(const RoundPlayed& round) {
        // A net win equal to the threshold is reported.
        if (round.net < int64Of(terms(), "big_win")) return;
        const Account winner = world_.accounts.get(round.uid);
        if (winner.isBot()) return;
        constexpr std::int64_t kWan = 10'000;
        // Whole units of 10,000, rounded down: a net win of 259,999 is announced as 25.
        world_.hall.announce(fmt::format("恭喜{}在{}一局赢得{}万金币！", winner.name,
                                         protocol::tableRoom(round.room).name, round.net / kWan));
    }

    /// The notices take turns, and go out only while somebody is in the hall to read them.
    void postNextNotice() {
        const Json::Value& notices = memberOf(terms(), "texts");
        // The empty check also guards the modulo below against zero. Returning here leaves next_
        // alone, so no notice loses its turn while the hall is empty.
        if (notices.empty() || world_.hall.members().empty()) return;
        world_.hall.announce(notices[next_++ % notices.size()].asString());
    }

    World& world_;
    Timers timers_;
    unsigned next_ = 0;
};

const Install<SystemNotices> noticesInstall;

}  // namespace
}  // namespace server
