#pragma once

#include "core/prelude.h"
#include "engine/ui/ui.h"
#include "widgets/avatar.h"

// What the social screens' layouts have in common.
namespace game {

/// A round avatar in the placeholder's place, cut out by the stencil. A picture that its owner has uploaded is fetched.
Avatar* showHead(Node& placeholder, AvatarOwner owner, std::string_view stencil = "UI/xol/LayerUser/touxiang.png");

/// The picture of a gift; empty for one that has none.
std::string giftIcon(int giftId);

/// The three cards of a best hand, written as two decimal digits each; backs for anything else.
std::array<std::string, 3> bestHandPictures(std::string_view bestCards);

}  // namespace game
