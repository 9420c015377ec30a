#include "app/not_open_yet.h"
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

Own<Scene> tableScene(int roomType) {
    if (RoomType::isClassic(roomType)) return Room::scene();
    switch (roomType) {
        case RoomType::Animals: return TableScene::sceneOf<RoomAnimalsScene>();
        case RoomType::Banker: return TableScene::sceneOf<banker::RoomMillion2Scene>();
        case RoomType::Baccarat: return TableScene::sceneOf<RoomBaccaratScene>();
        case RoomType::Contest: return RoomMillionScene::scene();
        case RoomType::Dice: return TableScene::sceneOf<RoomDiceScene>();
        case RoomType::DragonTiger: return TableScene::sceneOf<RoomDragonTigerScene>();
        default: return nullptr;
    }
}

}  // namespace

void goToTable(int roomType, Transition transition) {
    Own<Scene> scene = tableScene(roomType);
    if (!scene) return notOpenYet();
    director().replaceScene(std::move(scene), transition);
}

void stopWatchingBankerTable() {
    bankerModel().setTVState(false);
    bankerModel().playMode = 0;
}

}  // namespace game::screens
