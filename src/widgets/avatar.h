#pragma once

#include "core/prelude.h"
#include "net/json.h"

namespace game {

/// Whose picture an avatar shows; the arguments of `Utils::getAvatar`.
struct AvatarOwner {
    int uid = 0;
    std::string avatar;
    int sex = 0;
    int kind = 0;
};

/// The owner that a server's record names by its "uid", "avatar" and "sex".
AvatarOwner ownerOf(JsonView record);

/// A player's cached picture, or the default for the sex, stretched to a size and cut to the shape of a stencil
/// picture (which is shrunk if it is larger). Anchored at its centre.
///
///     chair->add<Avatar>({.at = {59, 59}}, AvatarOwner{uid, avatar, sex}, Size{112, 112},
///     "avator_a.png")->fetch(slot);
class Avatar : public Node {
public:
    Avatar(AvatarOwner owner, Size size, std::string_view stencil = {});

    void setOwner(AvatarOwner owner);
    /// Downloads an uploaded picture through that image slot of the web agent, and shows it when it arrives. Away from
    /// Wi-Fi it does so only while none is cached.
    void fetch(int imageSlot);
    /// Reads the cached file again.
    void reload();

    const std::string& pictureName() const { return picture_->pictureName(); }

private:
    void show();

    AvatarOwner owner_;
    Sprite* picture_;
};

/// Hides a layout's placeholder and shows an avatar of its size in its place, instead of any from an earlier call.
Avatar* showAvatarAt(Node& placeholder, AvatarOwner owner, std::string_view stencil = {});

}  // namespace game
