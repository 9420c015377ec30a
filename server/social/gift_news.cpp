// Gifts sent through the web API, and what the hall hears of any gift.

#include "protocol/fields.h"
#include "protocol/hall.h"
#include "rooms/room.h"
#include "social/gifts.h"

namespace server {

namespace field = protocol::field;

namespace {

using protocol::HallMessage;

/// A client counts a gift each time it hears of it, so nobody is told twice.
class GiftNews {
public:
    // Web gifts and gifts given elsewhere meet in the GiftGiven event, so spread is the one place
    // that tells the hall.
    explicit GiftNews(World& world) : world_(world) {
        world.web.on("ToUserGift", [this](WebRequest& request) {
            return give(request.uid, intOf(request.param, "to_uid"), intOf(request.param, "gift_id"));
        });
        world.events.on<GiftGiven>([this](const GiftGiven& given) { spread(given); });
    }

private:
    Json::Value give(int from, int to, int giftId) {
        // A Refusal thrown here leaves before the answer is built. Riches and gold are read
        // afterwards, so the answer shows them with the gift already charged.
        const Json::Value& gift = world_.feature<Gifts>().give(from, to, giftId, false);
        return object({{"to_uid", to},
                       {"gift_id", giftId},
                       {"add_rich", intOf(gift, "rich_add")},
                       {"cur_rich", world_.accounts.get(from).riches},
                       {"cur_money", world_.wallet.gold(from)}});
    }

    // A full-screen gift goes to the whole hall with both players described. A smaller one is told
    // to its receiver alone, and not from here if it was given at a table.
    void spread(const GiftGiven& given) {
        Json::Value news = object({{field::kGiftId, intOf(given.gift, "id")}});
        if (intOf(given.gift, "full_screen") != 0) {
            describe(given.from, "", news);
            describe(given.to, "to_", news);
            // Stays null for a gift away from a table, and then nobody but the sender is left out.
            const Room* table = given.atTable ? world_.roomOf(given.from) : nullptr;
            for (const int viewer : world_.hall.members()) {
                // Leaves out the sender and, for a table gift, everybody at that table. A receiver
                // elsewhere is told like any other viewer.
                if (viewer != given.from && !(table && table->has(viewer)))
                    world_.hall.send(viewer, HallMessage::Gift, news);
            }
        } else if (!given.atTable) {
            merge(news, object({{field::kToUid, given.to}, {field::kToAddCharm, intOf(given.gift, "charm_add")}}));
            world_.hall.send(given.to, HallMessage::GiftCharm, news);
        }
    }

    // The sender's fields have no prefix and the receiver's have "to_", so both fit in one packet.
    void describe(int uid, const std::string& prefix, Json::Value& news) const {
        const Account account = world_.accounts.get(uid);
        news[prefix + "uid"] = uid;
        news[prefix + "name"] = account.name;
        news[prefix + "sex"] = account.sex;
        news[prefix + "avatar"] = account.avatarName();
    }

    World& world_;
};

const Install<GiftNews> install;

}  // namespace
}  // namespace server
