// What a client asks before it can play: the update check, the configuration, the venues and their ports.

#include "protocol/web.h"
#include "rooms/room.h"

namespace server {
namespace {

using protocol::web::AppStatus;

class Configuration {
public:
    explicit Configuration(World& world) : world_(world) {
        world.web.on(
            "Update", [this](WebRequest&) { return update(); }, WebApi::Access::Open);
        world.web.serveFiles(kDownloads, [this](const std::string& name) -> std::optional<std::string> {
            // The page is the one name served under this folder, and its text comes from the data
            // files.
            if (name != kDownloadPage) return std::nullopt;
            return textOf(world_.data["newer_version"], "page");
        });
        world.web.on("XolConfig", [this](WebRequest& request) { return config(request.uid); });
        world.web.on("VenueList", [this](WebRequest&) { return venues(); });
        world.web.on("GamePort", [this](WebRequest& request) { return gamePort(intOf(request.param, "id")); });
    }

private:
    static constexpr const char* kDownloads = "/download/";
    static constexpr const char* kDownloadPage = "index.html";

    /// The newer version is announced only when the server was started to offer one.
    Json::Value update() const {
        // Works on a copy, so the loaded data stays unchanged. The cases are tried in order: an
        // outage hides any offer, a required install comes next, and without an offer the answer
        // goes out as configured. Optional and forced updates share the last step.
        Json::Value answer = world_.data["update"];
        const Json::Value& newer = world_.data["newer_version"];
        if (world_.options.outage == Outage::UpdateCheck) {
            merge(answer, object({{"app_status", AppStatus::OutOfService}, {"app_desc", world_.data["outage"]}}));
            return answer;
        }
        if (world_.options.updateOffer == UpdateOffer::Install) {
            merge(answer, object({{"app_status", AppStatus::MustInstall},
                                  {"app_desc", newer["install"]},
                                  {"url", world_.web.origin() + kDownloads + kDownloadPage}}));
            return answer;
        }
        if (world_.options.updateOffer == UpdateOffer::None) return answer;
        // The offered version code is derived from the configured one, so it is always one higher:
        // 12 in the data is announced as 13. Optional and forced offers differ only in `isForce`.
        merge(answer, object({{"verCode", intOf(answer, "verCode") + 1},
                              {"verName", newer["verName"]},
                              {"features", newer["features"]},
                              {"url", world_.web.origin() + kDownloads + kDownloadPage},
                              {"isForce", world_.options.updateOffer == UpdateOffer::Forced ? 1 : 0}}));
        return answer;
    }

    Json::Value config(int uid) {
        Json::Value data = world_.data["config"];
        // Addresses and ports are filled in per request, since the data files cannot know which
        // ports this run of the server is listening on.
        data["bigHorn"]["ip"] = kLoopback;
        data["bigHorn"]["port"] = world_.hall.port();
        data["onlineInfo"]["totalCount"] = world_.onlineCount();

        // The lottery is open when somebody runs it.
        const Channel* lottery = world_.channel(Channel::kLottery);
        // Without a lottery channel the client is told that it is closed, with port 0.
        merge(data["lottery_ticket"],
              object({{"open", lottery ? 1 : 0}, {"ip", kLoopback}, {"port", lottery ? lottery->port() : 0}}));
        // The features' shares come last, so they see the values set above and can replace them.
        return world_.answers.build(Answer::Config, uid, data);
    }

    // The data holds a list of venue lists, hence the two loops. A venue whose room is not running
    // stays listed, with port 0; `gamePort` refuses the same id instead.
    Json::Value venues() {
        Json::Value lists = world_.data["venue_lists"];
        for (Json::Value& list : lists) {
            for (Json::Value& venue : list) {
                const Room* room = world_.room(intOf(venue, "id"));
                venue["ip"] = kLoopback;
                venue["port"] = room ? room->port() : 0;
                venue["vid"] = protocol::kVenueId;
            }
        }
        return lists;
    }

    // Looks the room up by the same kind of id that `venues` uses, so both give the same port for
    // a running room.
    Json::Value gamePort(int roomType) {
        const Room* room = world_.room(roomType);
        if (!room) throw Refusal("该房间暂未开放");
        return object({{"port", room->port()}});
    }

    World& world_;
};

const Install<Configuration> install;

}  // namespace
}  // namespace server
