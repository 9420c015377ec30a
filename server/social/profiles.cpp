// Reading any player's profile, and editing one's own.

#include "world.h"

namespace server {
namespace {

// These limits are bytes. One three-byte Chinese character is too short for a name, two make 6
// bytes and pass, and 16 reach the limit of 48.
constexpr std::size_t kShortestName = 4;
constexpr std::size_t kLongestName = 48;
constexpr std::size_t kLongestSignature = 160;

class Profiles {
public:
    explicit Profiles(World& world) : world_(world) {
        world.web.on("UserInfo",
                     [this](WebRequest& request) { return world_.playerRecord(intOf(request.param, "uid")); });
        world.web.on("ModifyInfo", [this](WebRequest& request) { return modify(request.uid, request.param); });
    }

private:
    Json::Value modify(int uid, const Json::Value& param) {
        const std::string name = textOf(param, "name");
        const std::string signature = textOf(param, "ps");
        if (name.size() < kShortestName || name.size() > kLongestName) throw Refusal("昵称的长度不符合要求");
        if (signature.size() > kLongestSignature) throw Refusal("个性签名太长了");

        // Compared before the update, which overwrites the old name.
        const bool renamed = name != world_.accounts.get(uid).name;
        world_.accounts.update(uid, [&](Account& account) {
            account.name = name;
            account.signature = signature;
            // Any value other than `kMale` is stored as `kFemale`, so no third value reaches the
            // account.
            account.sex = intOf(param, "sex") == kMale ? kMale : kFemale;
        });
        // Emitted after the update, so handlers find the new name in place. Saving only a new
        // signature or sex does not count as a name change.
        if (renamed) world_.events.emit(Deed{uid, Deed::Kind::NameChange});
        return world_.playerRecord(uid);
    }

    World& world_;
};

const Install<Profiles> install;

}  // namespace
}  // namespace server
