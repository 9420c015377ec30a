// The room of every table that has a server of its own, by its room type. A class may serve several types, each with
// terms of its own: a second room of a kind is one more line.

#include "protocol/rooms.h"
#include "rooms/animals_room.h"
#include "rooms/baccarat_room.h"
#include "rooms/banker_room.h"
#include "rooms/dice_room.h"
#include "rooms/dragon_tiger_room.h"
#include "rooms/threecard/contest_room.h"

namespace server {
namespace {

using protocol::RoomType;

const Install<BankerRoom> banker{RoomType::Banker};
const Install<BaccaratRoom> baccarat{RoomType::Baccarat};
const Install<DiceRoom> dice{RoomType::Dice};
const Install<threecard::ContestRoom> contest{RoomType::Contest};
const Install<DragonTigerRoom> dragonTiger{RoomType::DragonTiger};
const Install<AnimalsRoom> animals{RoomType::Animals};

}  // namespace
}  // namespace server
