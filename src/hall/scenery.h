#pragma once

#include "core/prelude.h"

/// What the scenes of this folder have in common.
namespace game {

constexpr const char* kTitlePicture = "Login/loading01.jpg";
constexpr const char* kHallMusic = "Sound/newHall.mp3";

/// A scene whose only child is a new layer of that class.
template <class T>
Own<Scene> sceneOf(int tag = kNoTag) {
    auto scene = make<Scene>();
    scene->add<T>({.tag = tag});
    return scene;
}

}  // namespace game
