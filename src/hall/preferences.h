#pragma once

#include "core/model_values.h"

/// The player's choices, kept alike in the model and in the stored settings.
namespace game::preferences {

using Field = int SettingValues::*;

/// Fills the model from the stored settings, which a first start seeds.
void restore();

void set(Field field, int value);
/// Flips a switch between 0 and 1, and returns whether it is now 1.
bool toggle(Field field);

/// From now on a start is not the first.
void noteHallReached();
/// The local store has been opened, and so rebuilt if that was due.
void noteStoreRebuilt();

}  // namespace game::preferences
