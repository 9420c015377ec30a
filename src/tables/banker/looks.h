#pragma once

#include "tables/betting/table_plan.h"

/// How the parts that all betting tables share look at the hundred-player table.
namespace game::banker::looks {

/// The first is that of area id 1.
betting::BetAreas areas();
/// The buttons over the areas, from the left column on. They have no face: nothing lights while one is pressed.
betting::BetAreas columns();
betting::ChipStyle chips();
betting::Chairs::Look chairs();
betting::OwnPanel::Look ownPanel();
betting::BankerPanel::Look bankerPanel();
betting::Banners::Look banners();
betting::UpList::Look queue();
betting::Balance::Look balance();
bubbles::Look chat();
CornerSpots corners();

}  // namespace game::banker::looks
