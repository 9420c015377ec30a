#pragma once

#include "tables/betting/table_plan.h"

/// How the parts that all betting tables share look at the hundred-player table.
namespace game::banker::looks {

/// The first is that of area id 1.
betting::BetAreas areas();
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
