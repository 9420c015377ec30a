#include "app/not_open_yet.h"
#include "core/screens.h"

namespace game::screens {

void goToTable(int, Transition) {
    notOpenYet();
}

void stopWatchingBankerTable() {}

}  // namespace game::screens
