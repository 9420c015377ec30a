#pragma once

#include "accounts/devices.h"
#include "accounts/guesses.h"

namespace server {

/// Wrong passwords at sign-in, counted for each account in two runs: one for the device that last signed in to it,
/// one for every other device. Strangers' guesses make only strangers wait, so the owner, who signs in from the device
/// the account knows, is never shut out by them; the owner's own wrong guesses make only that device wait.
class SignInGuesses {
public:
    SignInGuesses(Database& database, Records& records, const Clock& clock, Devices& devices, Guesses::Rules rules);

    /// The run that a guess at the account from this device counts in.
    Guesses& runFor(int uid, const std::string& device);

    /// The uid under which guesses at a name that no account has are counted: one for each name, in any case of
    /// letters, below every player's, so that they run and wait as strangers' guesses at an account do.
    int standInFor(const std::string& user);

    /// A right password, or a registration, from the device: it becomes the account's own, and its run starts again.
    /// Another device's right password also forgets the strangers' wrong ones, as it is found right outside a wait.
    void signedIn(int uid, const std::string& device);

private:
    Database& database_;
    Devices& devices_;
    Guesses ownDevice_;
    Guesses otherDevices_;
};

}  // namespace server
