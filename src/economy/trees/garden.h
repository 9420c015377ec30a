#pragma once

#include "core/prelude.h"
#include "economy/trees/tree_rules.h"

/// The player's lands, as the configuration and the model's tree data have them. Lands and seeds count from 1.
namespace game::garden {

int seedCount();
Seed seed(int number);

int landCount();
/// The VIP level that unlocks a land.
int vipLimitOf(int land);
std::optional<Tree> treeOn(int land);
/// The lowest land with a tree, or without one; 0 if there is none.
int firstLand(bool planted);

int fertiliser();
bool isPotTaken();

/// Makes an action's answer the tree data. The pot and the fertiliser stay as they were: not every answer has them.
void takeAnswer(JsonView data);

/// Buys a seed and plants it, or tells the player why not. `screen` waits for the answer.
void plant(Node& screen, int land, int seedNumber, Callback<> onPlanted);

}  // namespace game::garden
