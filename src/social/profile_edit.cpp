/*
 * Saves a changed profile and replaces the avatar, keeping the model in step with the server's
 * answers. A new avatar passes through a chain of callbacks: pick, upload, download, then a
 * profile request whose answer names the picture. Each step starts the next, and the chain ends
 * early if the pick is abandoned, the upload fails or the last request is refused. The picking and
 * uploading steps also serve other screens, which supply their own picker and follow-up.
 */
#include "social/profile_edit.h"

#include <utility>

#include "core/achievements.h"
#include "core/bridge.h"
#include "core/commands.h"
#include "core/model.h"
#include "core/utils.h"
#include "net/clients.h"
#include "net/web_agent.h"

namespace game {
namespace {

// Counted in bytes: "abc" is too short, and so is a single Chinese character with its three bytes
// in UTF-8, but two of those pass.
constexpr std::size_t kShortestNameBytes = 4;
constexpr int kOwnAvatarSlot = 0;

/// The dictionary key of what is wrong with the texts; null if nothing is.
const char* faultOf(ProfileEdit edit) {
    // The first fault found is the one reported, so a short name hides a problem with the
    // signature.
    if (edit.name.size() < kShortestNameBytes) return "useredit_erro_tip1";
    if (Utils::isShield(edit.name)) return "useredit_erro_tip2";
    return Utils::isShield(edit.signature) ? "useredit_erro_tip3" : nullptr;
}

void takeProfile(JsonView saved) {
    XOLModel& player = model();
    // The default picture depends on the sex.
    if (std::exchange(player.sex, saved["sex"].asInt()) != player.sex) player.avatarChanged = 1;
    if (std::exchange(player.name, saved["name"].asString()) != player.name) achievementModel().checkChangeName();
    player.ps = saved["ps"].asString();
    player.avatar = saved["avatar"].asString();
}

/// Only the answer to a profile change tells the new avatar's name.
void learnAvatarName(Owner& screen, const std::function<void()>& onChanged) {
    const auto onAnswer = [onChanged](const WebAnswer& answer) {
        if (!answer.ok()) return;
        takeProfile(answer.data());
        model().avatarChanged = 1;
        // The path is built from the avatar's name, so this has to follow takeProfile; before it,
        // the old name would be used.
        pictures::forget(CCHttpAgent::getImagePath(model().uid, model().avatar, model().sex));
        onChanged();
        showToast(XOLModel::getStr("useredit_avatar_upload_tip2"));
    };
    // Sends the values the model already has. The request is made for its answer, not to change
    // them.
    awaitAnswer(screen, web().doModifyInfo(model().name, model().sex, model().ps), onAnswer, Spinner::Show);
}

}  // namespace

void saveProfile(Owner& screen, const ProfileEdit& edit, AnswerHandler done) {
    // With a fault in the texts nothing is sent and `done` is not called.
    if (const char* fault = faultOf(edit)) return showToast(XOLModel::getStr(fault));

    const auto onAnswer = [done = std::move(done)](const WebAnswer& answer) {
        if (answer.ok()) {
            takeProfile(answer.data());
            // Sent only after the web server has accepted the change and the model holds the new
            // values.
            MyTcpClient::getInstance().send(HallCommand::ProfileChanged, {});
        } else {
            showToast(answer.desc(XOLModel::getStr("common_retry_Network")));
        }
        // Runs after a refusal too, so the handler must look at the answer itself.
        done(answer);
    };
    awaitAnswer(screen, web().doModifyInfo(edit.name, edit.sex, edit.signature), onAnswer, Spinner::Show);
}

void changeAvatar(Owner& screen, std::function<void()> onChanged) {
    const int uid = model().uid;
    const auto onUploaded = [&screen, uid, onChanged = std::move(onChanged)] {
        achievementModel().checkUpLoadAvater(1);
        web().doGetImageByUri(kOwnAvatarSlot, uid, geAvatarShortPath(uid));
        // The chain goes on whether or not the download succeeded, since the result is not looked
        // at.
        awaitImage(screen, kOwnAvatarSlot, [&screen, onChanged](bool) { learnAvatarName(screen, onChanged); });
    };
    const auto upload = [&screen, uid, onUploaded] {
        web().doPostImage(geAvatarPath(uid));
        awaitPictureUpload(screen, onUploaded);
    };
    pickPicture(screen, std::bind_front(showAvatarDialog, uid), upload);
}

void pickPicture(Owner& screen, const std::function<void()>& openPicker, std::function<void()> onChosen) {
    static constexpr const char* kPoll = "picker";
    // Must be set before the picker opens: a result left from an earlier pick would end the poll
    // at once, and setting it later could wipe out a quick new result.
    MiscValue::avatar = kPickerOpen;
    openPicker();
    screen.cancel(kPoll);  // An earlier pick must not take this one's picture.
    screen.every(0, kPoll, [&screen, onChosen = std::move(onChosen)] {
        const int result = MiscValue::avatar;
        if (result == kPickerOpen) return;
        screen.cancel(kPoll);
        // Any other result ends the poll without calling onChosen, and no message is shown.
        if (result == kPickerChosen) onChosen();
    });
}

void awaitPictureUpload(Owner& screen, std::function<void()> onUploaded) {
    const auto onEnd = [onUploaded = std::move(onUploaded)](bool taken) {
        // A failed upload ends here with a toast, so onUploaded may take for granted that the
        // picture was accepted.
        if (!taken) return showToast(XOLModel::getStr("useredit_avatar_upload_tip1"));
        onUploaded();
    };
    awaitImageUpload(screen, onEnd, Spinner::Show);
}

}  // namespace game
