/*
 * Dims the running scene under a turning spinner and holds back touches. The indicator is found by
 * its tag, so starts are not counted: one stop ends them all.
 */
#include "widgets/loading.h"

namespace game {
namespace {

constexpr int kZ = 100000;
constexpr int kTouchPriority = -100000;
constexpr int kDim = 100;
constexpr int kSpinnerTag = 10;
constexpr Vec2 kSpinnerOffset{100, 0};

}  // namespace

Loading::Loading() {
    add<ColorLayer>({}, kBlack, kDim);
    auto* spinner =
        add<Sprite>({.at = screenCenter() + kSpinnerOffset, .tag = kSpinnerTag}, "Common/Loading/loading3.png");
    spinner->run(act::forever(act::rotateBy(1, -360)));
    listenForTouches(kTouchPriority);
}

void Loading::startLoading() {
    Scene* scene = director().runningScene();
    if (scene && !scene->child(kTag)) scene->add<Loading>({.z = kZ, .tag = kTag});
}

void Loading::stopLoading() {
    // Looks at the scene running now; an indicator on an earlier scene is not touched.
    if (Scene* scene = director().runningScene()) scene->removeChild(kTag);
}

}  // namespace game
