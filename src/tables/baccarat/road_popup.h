#pragma once

#include "tables/betting/road_map.h"
#include "widgets/widgets.h"

namespace game::baccarat {

/// The record page: the counts, the big road and the bead plate.
class RoomBaccaratLuziPlan : public Sprite {
public:
    explicit RoomBaccaratLuziPlan(const betting::History& history);

private:
    void addCounts(const std::vector<betting::Mark>& beads);
};

/// The road maps, and a page that explains them.
class RoomBaccaratLuzi : public Popup {
public:
    explicit RoomBaccaratLuzi(betting::History history);

    /// One that is open keeps its page, and shows the new history when the player next turns to it.
    static void startLuziLayer(const betting::History& history);

private:
    void showMessage(int tab);

    betting::History history_;
    Handle<Node> page_;
};

}  // namespace game::baccarat
