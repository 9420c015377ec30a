#pragma once

#include "core/prelude.h"
#include "core/table_kinds.h"
#include "engine/ui/ui.h"

namespace game {

/// The picture beneath a table's animation, with its name.
std::string tilePicture(int roomType);
/// Rounds of the classic table that the player must have played before the tile opens.
int roundsToUnlock(HallGameTile tile);
/// Not for the classic tile, which leads to a list of rooms.
int roomTypeOf(HallGameTile tile);
/// What entering its table from the tile sets the model's `propShortcut` to.
bool propShortcutOf(HallGameTile tile);

/// Fills a scroll view with a tile for each game that is switched on, and keeps the middle one in focus.
class TileStrip : public Node {
public:
    TileStrip(ui::ScrollView& view, Callback<HallGameTile> onChosen);

    void show();
    void hide();

private:
    void addTile(HallGameTile place);
    void scaleTiles();
    void scrollOnTouchCallback(ui::TouchPhase phase);

    ui::ScrollView& view_;
    Callback<HallGameTile> onChosen_;
    std::vector<Node*> tiles_;
};

}  // namespace game
