/*
 * Builds a player card from a JSON layout and runs it until it is dismissed. Whether the player's
 * uid equals the model's decides between two forms: an own card with editable fields, or another
 * player's with friendship and gift buttons. The constructor fills everything from player_ and
 * ends on the first page. Edits live in the widgets and in editedSex_ until close() compares them
 * with player_, and a successful save copies the model back into player_ so that the two agree
 * again.
 */
#include "social/user_info_layer.h"

#include "core/bridge.h"
#include "core/model.h"
#include "core/player_record.h"
#include "core/sound.h"
#include "core/utils.h"
#include "net/web_agent.h"
#include "social/friend_layer.h"
#include "social/friendship.h"
#include "social/profile_edit.h"
#include "social/screen_parts.h"
#include "widgets/vip_rights.h"

namespace game {
namespace {

// The layout must hold a button btn_opt__N and a layer Layer_detail_N for each N from 0 to 2.
constexpr int kPages = 3;
constexpr int kTouchPriority = -200;
constexpr float kVipColumnGap = 20;
constexpr float kFriendCheckSeconds = 0.3f;

}  // namespace

// own_ reads player_ after the move, so player_ has to stay declared before it. A card opened from
// the friends screen counts as away from a table even while the model says otherwise, which keeps
// an own card editable there.
UserInfoLayer::UserInfoLayer(PlayerModel player, FriendLayer* friends, std::optional<MagicFees> fees)
    : LayoutScreen("UI/LayerUserInfo.json", {.touchPriority = kTouchPriority}),
      player_(std::move(player)),
      friends_(friends),
      own_(player_.uid == model().uid),
      inTable_(model().inTable && !friends) {
    setPanel(layout().node("ImageView_bg"));
    closeWith("Button_close");
    model().setPublicGiftSelector({this, &UserInfoLayer::listenBigLaBaForUpdateGiftInfo});

    // The layer of the other form goes before any lookup, because both headers ask for Label_name:
    // the own card as a text field, the other as a plain label.
    layout().node(own_ ? "Layer_otherInfo" : "Layer_myInfo")->remove();
    showAvatar();
    layout().label("Label_userId")->setText(fmt::format("(ID:{})", player_.uid));
    layout().label("Label_gold")->setText(std::to_string(player_.money));
    layout().label("Label_haoqi")->setText(Utils::parseNumsWithNumber(player_.richCount));
    layout().label("Label_meili")->setText(Utils::parseNumsWithNumber(player_.charmCount));
    buildPersonalPage();
    own_ ? buildOwnHeader() : buildOtherHeader();

    buildRecordPage();
    fillVipRights(*layout().scrollView("ScrollView_vipdata"), player_.vlevelNew, kVipColumnGap);
    buildMagicAndGifts(fees);

    for (int page = 0; page < kPages; ++page) onClick({"btn_opt__{}", page}, [this, page] { showPage(page); });
    // Comes after buildPersonalPage(), which sets photos_; otherwise the photo list would miss its
    // first touch setting.
    showPage(0);
}

UserInfoLayer* UserInfoLayer::open(PlayerModel player, FriendLayer* friends, std::optional<MagicFees> fees) {
    Scene& scene = *director().runningScene();
    scene.removeChild(kTag);
    return scene.add<UserInfoLayer>({.z = kPopupZ, .tag = kTag}, std::move(player), friends, fees);
}

// The service account is turned away before the click sound and the request. No fees are passed
// on, so a card opened this way has none.
void UserInfoLayer::openFor(int uid, Owner& screen, FriendLayer* friends) {
    if (uid == kServiceUid) return showToast("客服苒苒，无法查看!");
    sound().playGameEffect(GameEffectId::Click);

    // `friends` is captured as a plain pointer and must therefore live at least as long as
    // `screen`, which bounds the wait for the answer.
    const auto onAnswer = [friends](const WebAnswer& answer) {
        if (!answer.received()) return;
        if (!answer.ok()) return showToast(answer.desc());
        PlayerModel player;
        readSeatRecord(player, answer.data());
        open(std::move(player), friends);
    };
    awaitAnswer(screen, web().doNewUserInfo(uid), onAnswer, Spinner::Show);
}

// --- Building

void UserInfoLayer::buildOwnHeader() {
    layout().label("Label_zuanshi")->setText(std::to_string(player_.rmb));
    layout().onTap("CheckBox_sex0", [this] { chooseSex(kFemale); });
    layout().onTap("CheckBox_sex1", [this] { chooseSex(kMale); });
    // At a table the name and the portrait are locked here, the signature in buildPersonalPage()
    // and the sex boxes in chooseSex().
    layout().textField("Label_name")->setTouchable(!inTable_);
    layout().node("btn_repairHead")->setVisible(!inTable_);
    onClick("btn_repairHead", [this] {
        // A new portrait is not part of ProfileEdit. It is copied from the model at once, so
        // closing the card does not count it as an unsaved edit.
        changeAvatar(*this, [this] {
            player_.avatar = model().avatar;
            showAvatar();
        });
    });
    showProfile();
}

void UserInfoLayer::buildOtherHeader() {
    layout().label("Label_name")->setText(player_.name);
    // Any value other than kMale shows the female picture, so the file name has just two forms.
    layout()
        .image("Image_sex_0")
        ->setPicture(fmt::format("UI/xol/LayerUser/sex_{}.png", player_.sex == kMale ? kMale : kFemale));
    onClick("btn_addFriend", [this] { addFriend(); });
    onClick("btn_delFriend", [this] { deleteFriend(); });
    onClick("btn_sendGift", [this] { openGiftPicker(); });
    showFriendButtons();
    // The server may yet refuse a friendship.
    every(kFriendCheckSeconds, &UserInfoLayer::showFriendButtons);
}

void UserInfoLayer::buildPersonalPage() {
    ui::TextField* signature = layout().textField("Label_signName");
    signature->setText(player_.ps);
    signature->setTouchable(own_ && !inTable_);

    // The photo list takes the placeholder's position and anchor and joins its parent, so it moves
    // and hides along with whatever holds the placeholder.
    const Node* place = layout().node("Image_headlist_bg");
    photos_ = place->parent()->add<PhotoListLayer>(
        {.at = place->position(), .anchor = place->anchor(), .tag = PhotoListLayer::kTag}, player_.images, player_.uid);
}

void UserInfoLayer::buildRecordPage() {
    const int level = XOLModel::getLevel(player_.exp);
    layout().atlasLabel("AtlasLabel_level")->setText(std::to_string(level));
    layout().label("Label_chenhao")->setText(fmt::format("({})", XOLModel::getLevelString(level)));
    // The experience share is taken as a fraction: 0.25 fills the bar to 25 percent.
    layout().progressBar("ProgressBar_level")->setPercent(XOLModel::getOtherExpPercent(player_.exp) * 100);
    layout().label("Label_allcount")->setText(std::to_string(player_.totalBoard));
    layout().label("Label_maxwin")->setText(Utils::parseNumsWithNumber(player_.winMost));

    int card = 0;
    // Pictures go to Image_card_0 upwards, so the layout needs as many images as the best hand has
    // pictures.
    for (const std::string& picture : bestHandPictures(player_.bestCards)) {
        layout().image({"Image_card_{}", card++})->setPicture(picture);
    }
}

// Page 1, for example, marks btn_opt__1 and leaves only Layer_detail_1 visible. The photo list
// gets its touches switched separately, so that it answers on page 0 alone.
void UserInfoLayer::showPage(int page) {
    chooseTab(layout(), "btn_opt__{}", kPages, page);
    for (int each = 0; each < kPages; ++each) layout().node({"Layer_detail_{}", each})->setVisible(each == page);
    if (photos_) photos_->setPhotoListTouchEnable(page == 0);
}

void UserInfoLayer::showAvatar() {
    showHead(*layout().node("Image_head"), {player_.uid, player_.avatar, player_.sex});
}

// --- The own profile

void UserInfoLayer::showProfile() {
    layout().textField("Label_name")->setText(player_.name);
    layout().textField("Label_signName")->setText(player_.ps);
    chooseSex(player_.sex);
}

// Keeps the raw value for saving, while the boxes know only male or not male. With kFemale,
// CheckBox_sex0 is selected and CheckBox_sex1 cleared. The selected box stops taking touches, so a
// second tap cannot leave both boxes empty.
void UserInfoLayer::chooseSex(int sex) {
    editedSex_ = sex;
    for (const bool male : {false, true}) {
        ui::CheckBox* box = layout().checkBox(male ? "CheckBox_sex1" : "CheckBox_sex0");
        box->setSelected(male == (sex == kMale));
        box->setTouchable(!inTable_ && !box->isSelected());
    }
}

void UserInfoLayer::close() {
    // onBack() dismisses directly, so leaving that way drops the edits instead of saving them.
    own_ && !inTable_ ? saveCallBack() : dismiss();
}

void UserInfoLayer::saveCallBack() {
    const ProfileEdit edit{layout().textField("Label_name")->text(), editedSex_,
                           layout().textField("Label_signName")->text()};
    // Unchanged fields close the card. After a successful save player_ holds the new values, so
    // the next close ends here; after a refusal the edit still differs and closing tries again.
    if (edit == ProfileEdit{player_.name, player_.sex, player_.ps}) return dismiss();
    saveProfile(*this, edit, [this](const WebAnswer& answer) {
        if (answer.ok()) takeSavedProfile();
    });
}

void UserInfoLayer::takeSavedProfile() {
    // Reads the model rather than the typed text, so saveProfile() must have updated the model
    // before it calls back.
    player_.name = model().name;
    player_.sex = model().sex;
    player_.ps = model().ps;
    player_.avatar = model().avatar;
    showProfile();
    showAvatar();
}

// --- Friendship

void UserInfoLayer::showFriendButtons() {
    // Asks afresh on each call, so the repeating check corrects the buttons when a requested
    // friendship does not come about.
    const bool isFriend = friendship::exists(player_.uid);
    layout().node("btn_addFriend")->setVisible(!isFriend);
    layout().node("btn_delFriend")->setVisible(isFriend);
}

void UserInfoLayer::addFriend() {
    // With a friends screen the request goes through that screen. Without one it is sent from here
    // and the room is told through the model.
    if (friends_) {
        friends_->addFriend(player_.uid);
    } else {
        friendship::request(player_.uid);
        model().roomAddFriendsCallBack();
    }
    showFriendButtons();
}

void UserInfoLayer::deleteFriend() {
    if (friends_) {
        // On this path any message is left to the friends screen. Below, the toast appears only if
        // the friendship really ended, but the card closes in both cases.
        friends_->delFriend(player_.uid);
    } else if (friendship::end(player_.uid)) {
        showToast(fmt::format("删除好友({})成功", player_.name));
    }
    dismiss();
}

}  // namespace game
