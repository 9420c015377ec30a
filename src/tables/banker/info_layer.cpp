/*
 * Shows the time as soon as it is created and then rewrites the same label every 30 s, so the
 * display can lag by up to that long.
 */
#include "tables/banker/info_layer.h"

#include "core/utils.h"
#include "widgets/ink.h"

namespace game::banker {
namespace {

constexpr Vec2 kClockAt{18, 648};
constexpr float kClockSeconds = 30;

}  // namespace

RoomMillion2InfoLayer::RoomMillion2InfoLayer() {
    auto* clock = add<Label>({.at = kClockAt, .anchor = anchor::kLeft}, Utils::getCurTimeHM(),
                             TextStyle{.size = 24, .color = ink::kCaption});
    every(kClockSeconds, "clock", [clock] { clock->setText(Utils::getCurTimeHM()); });
}

}  // namespace game::banker
