#include "app/not_open_yet.h"
#include "core/screens.h"
#include "hall/game_hall.h"
#include "hall/game_load_scene.h"
#include "hall/room_loader.h"
#include "hall/set_scene.h"

namespace game::screens {

void goToLogo() {
    director().replaceScene(LogoScene::scene());
}

void goToLoading() {
    director().replaceScene(GameLoadScene::scene());
}

void goToHall(Transition transition) {
    director().replaceScene(GameHall::scene(), transition);
}

void refreshHallMoney() {
    if (auto* hall = dynamic_cast<GameHall*>(mainLayer())) hall->updateMyMoney();
}

void openRoomLoader() {
    newLoadTabel::startRoomLoadTabel();
}

void goToRoomLoader() {
    director().replaceScene(LoadTable::scene());
}

void openGameSwitcher() {
    notOpenYet();
}

void openProfile() {
    notOpenYet();
}

void openSettings() {
    SetScene::startSetLayer();
}

}  // namespace game::screens
