/*
 * Moves the game between its logo, loading, hall and room loading scenes, and opens the popups
 * that belong to the hall. The goTo functions replace the running scene, while the open functions
 * leave that to the screen they start.
 */
#include "core/model.h"
#include "core/screens.h"
#include "hall/account_screens.h"
#include "hall/game_hall.h"
#include "hall/game_load_scene.h"
#include "hall/hall_rules.h"
#include "hall/room_loader.h"
#include "hall/set_game_scene.h"
#include "hall/set_scene.h"
#include "net/web_agent.h"
#include "social/user_info_scene.h"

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
    // Outside the hall the cast gives null and the call does nothing.
    if (auto* hall = dynamic_cast<GameHall*>(mainLayer())) hall->updateMyMoney();
}

void openRoomLoader() {
    newLoadTabel::startRoomLoadTabel();
}

void goToRoomLoader() {
    director().replaceScene(LoadTable::scene());
}

bool enteringRoom() {
    return newLoadTabel::shown() != nullptr;
}

void openGameSwitcher() {
    SetGameScene::startSetGameScene();
}

void openProfile() {
    UserInfoScene::startUserInfoLayer();
}

void openRegistration() {
    Register::startRegisterLayer(RegisterOrigin::Profile);
}

void openSettings() {
    SetScene::startSetLayer();
}

bool enterSuitableRoom() {
    const std::optional<int> picked = pickClassicRoom(model().venues, model().money);
    // No room suits the player's money, so nothing is opened and the caller has to react.
    if (!picked) return false;
    // Picked rooms count from 1 and the guide array from 0: room 3 reads guide[2].
    const int guide = web().cachedData(WebTag::XolConfig)["guide"][*picked - 1].asInt();
    newLoadTabel::enter(quickStartRoom(*picked, guide), guide == 1);
    return true;
}

}  // namespace game::screens
