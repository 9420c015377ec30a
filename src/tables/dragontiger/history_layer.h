#pragma once

#include "tables/betting/road_map.h"
#include "widgets/layout_screen.h"

namespace game::dragon_tiger {

/// The picture of a result; null for an id that is no area.
const char* resultPicture(int id);

/// The past rounds, as a bead plate or as a big road.
class HistoryLayer : public LayoutScreen {
public:
    static constexpr int kTag = 12700;

    HistoryLayer();

    /// Redraws the tab that is showing.
    void setHistory(betting::History history);

private:
    enum Tab { kBigRoad, kBeadPlate };

    void showHistoryTypeInfo(Tab tab);
    /// Lays the tab's cells out afresh, the newest column in view.
    void initHistoryTypeView(Tab tab);

    betting::History history_;
    Tab tab_ = kBeadPlate;
};

}  // namespace game::dragon_tiger
