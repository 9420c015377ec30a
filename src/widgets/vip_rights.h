#pragma once

#include "core/prelude.h"
#include "engine/ui/ui.h"

namespace game {

/// Lists what the configuration grants at a VIP level, four to a row, each turning over once.
void fillVipRights(ui::ScrollView& view, int level, float columnGap);

}  // namespace game
