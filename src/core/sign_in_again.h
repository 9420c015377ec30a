#pragma once

#include <string>

#include "protocol/login.h"

namespace game {

/// The code with which the web and every table's server refuse an account that has been signed in elsewhere.
using protocol::kSignedInElsewhere;

/// The question put to a player whose account is in use elsewhere, with the service contact in it.
std::string signedInElsewhereQuestion();

/// Asks whether to sign in again: yes does so, anything else quits (XOLModel::quitCallback).
void askToSignInAgain(const std::string& title, const std::string& question);

}  // namespace game
