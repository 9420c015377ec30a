#include "app/not_open_yet.h"
#include "core/screens.h"

namespace game::screens {

void goToLogo() {
    notOpenYet();
}

void goToLoading() {
    notOpenYet();
}

void goToHall(Transition) {
    notOpenYet();
}

void refreshHallMoney() {}

void openRoomLoader() {
    notOpenYet();
}

void goToRoomLoader() {
    notOpenYet();
}

void openGameSwitcher() {
    notOpenYet();
}

void openProfile() {
    notOpenYet();
}

void openSettings() {
    notOpenYet();
}

}  // namespace game::screens
