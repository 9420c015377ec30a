#pragma once

#include "widgets/popup.h"

namespace game {

/// The new-player pack with its buy button, around its own origin. The pop-up and the event panel both show it.
class NewPlayerPackView : public Node {
public:
    NewPlayerPackView(std::string_view picture, Vec2 buttonAt, Callback<> afterPress);
};

/// Offers the pack at the hall's entry.
class NewPlayer : public Popup {
public:
    NewPlayer();
    static Own<NewPlayer> startGiftLayer() { return make<NewPlayer>(); }
};

}  // namespace game
