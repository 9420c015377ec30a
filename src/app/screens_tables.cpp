/*
 * Switches to the table scene for a room type, and resets the banker model's watching state on
 * request.
 */
#include "core/screens.h"
#include "core/table_kinds.h"
#include "tables/banker/banker_model.h"

namespace game::screens {

void goToTable(int roomType, Transition transition) {
    director().replaceScene(tableKind(roomType).scene(roomType), transition);
}

void stopWatchingBankerTable() {
    banker::bankerModel().setTVState(false);
    banker::bankerModel().playMode = 0;
}

}  // namespace game::screens
