#pragma once

#include "core/prelude.h"

// The practice server stands in for a payment service too: it delivers an order for the asking, and no money moves.
namespace game {

bool isPracticeOrder(const std::string& orderId);

/// Asks the player, and on a yes has the server deliver the order.
void offerPracticePayment(const std::string& orderId);

}  // namespace game
