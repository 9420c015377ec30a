#include "accounts/sign_in_guesses.h"

namespace server {

SignInGuesses::SignInGuesses(Database& database, Records& records, const Clock& clock, Devices& devices,
                             Guesses::Rules rules)
    : database_(database),
      devices_(devices),
      ownDevice_(records, clock, "login_guesses_own_device", rules),
      // The key of the run that counted every device alike, so that a restart forgets no guess made before.
      otherDevices_(records, clock, "login_guesses", rules) {
    database_.run("CREATE TABLE IF NOT EXISTS unknown_names (id INTEGER PRIMARY KEY, user TEXT UNIQUE COLLATE NOCASE)");
}

Guesses& SignInGuesses::runFor(int uid, const std::string& device) {
    return devices_.isLastSignedIn(uid, device) ? ownDevice_ : otherDevices_;
}

int SignInGuesses::standInFor(const std::string& user) {
    const auto id = [&] { return database_.number("SELECT id FROM unknown_names WHERE user = ?", {user}); };
    if (id() == 0) database_.run("INSERT INTO unknown_names (user) VALUES (?)", {user});
    return -static_cast<int>(id());
}

void SignInGuesses::signedIn(int uid, const std::string& device) {
    if (!devices_.isLastSignedIn(uid, device)) {
        otherDevices_.forgetWrong(uid);
        devices_.signedIn(uid, device);
    }
    // A device that has just become the account's own starts with a run of its own, too.
    ownDevice_.forgetWrong(uid);
}

}  // namespace server
