// Paid messages to everybody's horn bar.

#include "world.h"

namespace server {
namespace {

enum class Command { Send = 1002, Message = 4003, Accepted = 4004 };

constexpr std::size_t kLongestMessage = 240;

class Horn {
public:
    explicit Horn(World& world) : world_(world) {
        world.hall.on(Command::Send, [this](int uid, const Json::Value& packet) { send(uid, textOf(packet, "str")); });
    }

private:
    void send(int uid, const std::string& text) {
        if (text.empty() || text.size() > kLongestMessage) return;
        world_.wallet.pay(uid, Asset::Gold, intOf(world_.data["config"]["bigHorn"], "money"));
        world_.events.emit(Deed{uid, Deed::Kind::HornMessage});

        const Account sender = world_.accounts.get(uid);
        world_.hall.send(uid, Command::Accepted, object({{"money", world_.wallet.gold(uid)}}));
        world_.hall.broadcast(Command::Message, object({{"uid", uid},
                                                        {"name", sender.name},
                                                        {"sex", sender.sex},
                                                        {"vlevel_new", sender.vipLevel},
                                                        {"str", text}}));
    }

    World& world_;
};

const Install<Horn> install;

}  // namespace
}  // namespace server
