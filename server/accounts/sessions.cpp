/*
 * Keeps at most one session per uid, in memory, and checks presented keys against it.
 */
#include "accounts/sessions.h"

#include "base/secrets.h"

namespace server {

std::string Sessions::open(int uid, const std::string& device) {
    constexpr int kKeyDigits = 32;
    const auto [entry, isNew] = sessions_.try_emplace(uid);
    Session& session = entry->second;
    const bool displacesAnother = !isNew && session.device != device;
    // The new key overwrites the old one, so accepts refuses the displaced device from here on.
    if (isNew || displacesAnother) session = {device, randomHex(kKeyDigits)};
    events_.emit(SignedIn{uid, displacesAnother});
    return session.key;
}

bool Sessions::accepts(int uid, const std::string& key) const {
    const auto found = sessions_.find(uid);
    return found != sessions_.end() && sameSecret(found->second.key, key);
}

}  // namespace server
