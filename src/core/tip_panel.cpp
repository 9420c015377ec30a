/*
 * Hangs the panel on the running scene at scale 0, so that it can grow from nothing, and has it
 * remove itself; without a running scene it neither shows nor sounds.
 */
#include "core/tip_panel.h"

#include "core/sound.h"

namespace game {

void showTipPanel(Own<Node> panel) {
    constexpr float kPopSeconds = 0.17f;
    constexpr float kStaySeconds = 3;

    Scene* scene = director().runningScene();
    if (!scene) return;
    scene->addChild(std::move(panel), {.at = screenCenter(), .scale = 0})
        ->run(act::sequence(act::scaleTo(kPopSeconds, 1), act::delay(kStaySeconds), act::scaleTo(kPopSeconds, 0),
                            act::removeSelf()));
    sound().playEffect("Sound/sound_chengjiu.mp3");
}

}  // namespace game
