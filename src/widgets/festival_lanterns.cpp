/*
 * Hangs the decorations as plain sprites and keeps no record of them. They belong to the nodes
 * they are added to, and a second call on the same node adds a second set.
 */
#include "widgets/festival_lanterns.h"

#include "core/table_kinds.h"

namespace game {

void FestivalLanterns::hangInHall(Node& hall) {
    // Added before the ground is looked for, so the snow shows even in a hall without one.
    hall.add<Sprite>({.at = {640, 135}, .z = 101}, "newRes/spring/springsnow.png");
    Node* ground = hall.find("imag_hall_bg");
    if (!ground) return;
    // Measured inside the ground picture: if that is 1280 wide, the lanterns hang at x = 30 and x
    // = 1250.
    const Vec2 center = ground->size().center();
    ground->add<Sprite>({.at = center + Vec2{-610, 20}}, "newRes/spring/lantern_left.png");
    ground->add<Sprite>({.at = center + Vec2{610, 20}}, "newRes/spring/lantern_right.png");
}

void FestivalLanterns::hangAtTable(Node& table, int roomType) {
    // On a screen 1280 wide the lanterns hang at 0 and 1280, the firecrackers at 50 and 1230.
    const float right = screenSize().width;
    const float lanternY = screenCenter().y + 140;
    const float crackerY = tableKind(roomType).firecrackerY;
    table.add<Sprite>({.at = {0, lanternY}}, "newRes/spring/lantern_left.png");
    table.add<Sprite>({.at = {right, lanternY}}, "newRes/spring/lantern_right.png");
    table.add<Sprite>({.at = {50, crackerY}}, "newRes/spring/firecracker1.png");
    table.add<Sprite>({.at = {right - 50, crackerY}}, "newRes/spring/firecracker2.png");
}

}  // namespace game
