#include "core/screens.h"
#include "tables/animals/animals_scene.h"
#include "tables/baccarat/baccarat_scene.h"
#include "tables/banker/banker_scene.h"
#include "tables/classic/room.h"
#include "tables/contest/room_million_scene.h"
#include "tables/dice/dice_scene.h"
#include "tables/dragontiger/dragon_tiger_scene.h"

namespace game::screens {
namespace {

/// Every room id that has no table of its own is a classic room.
Own<Scene> tableScene(int roomType) {
    switch (roomType) {
        case RoomType::Animals: return TableScene::sceneOf<animals::RoomAnimalsScene>();
        case RoomType::Banker: return TableScene::sceneOf<banker::RoomMillion2Scene>();
        case RoomType::Baccarat: return TableScene::sceneOf<baccarat::RoomBaccaratScene>();
        case RoomType::Contest: return contest::RoomMillionScene::scene();
        case RoomType::Dice: return TableScene::sceneOf<dice::RoomDiceScene>();
        case RoomType::DragonTiger: return TableScene::sceneOf<dragon_tiger::RoomDragonTigerScene>();
        default: return classic::Room::scene();
    }
}

}  // namespace

void goToTable(int roomType, Transition transition) {
    director().replaceScene(tableScene(roomType), transition);
}

void stopWatchingBankerTable() {
    banker::bankerModel().setTVState(false);
    banker::bankerModel().playMode = 0;
}

}  // namespace game::screens
