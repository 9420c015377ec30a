#pragma once

#include "core/prelude.h"
#include "net/await_answer.h"

// Changing the own profile, which the player card and the profile screen both offer.
namespace game {

struct ProfileEdit {
    std::string name;
    int sex = 0;
    std::string signature;

    bool operator==(const ProfileEdit&) const = default;
};

/// Checks the texts and sends them. A refusal, here or by the server, is shown in a toast; an accepted profile is in
/// the model by the time `done` hears the answer.
void saveProfile(Owner& screen, const ProfileEdit& edit, AnswerHandler done);

/// Has the host pick a picture, and uploads it as the avatar. `onChanged` runs only if all went well.
void changeAvatar(Owner& screen, std::function<void()> onChanged);

/// Opens one of the host's pickers, and calls `onChosen` unless the player cancels it.
void pickPicture(Owner& screen, const std::function<void()>& openPicker, std::function<void()> onChosen);

/// Waits for the upload of a picture; a failure is shown in a toast.
void awaitPictureUpload(Owner& screen, std::function<void()> onUploaded);

}  // namespace game
