/*
 * Shows the player's own profile in a pop-up and lets name, sex, signature and portrait be
 * changed. The pop-up supplies the panel, and a node on it adds the rows from the model, keeping
 * pointers to the editable widgets. The close button doubles as the save button: unchanged widgets
 * lead to the hall, changed ones are sent, and the answer either refreshes the widgets or, after
 * repeated refusals, lets the player out. The model is the reference throughout, as no second copy
 * of the profile is kept.
 */
#include "social/user_info_scene.h"

#include <utility>

#include "core/achievements.h"
#include "core/bridge.h"
#include "core/model.h"
#include "core/screens.h"
#include "core/utils.h"
#include "engine/effects/particles.h"
#include "net/web_agent.h"
#include "social/photo_list_layer.h"
#include "social/profile_edit.h"
#include "social/screen_parts.h"
#include "widgets/tab.h"
#include "widgets/tr_text_field.h"
#include "widgets/widgets.h"

namespace game {
namespace {

constexpr int kDepth = 10;
// The highest level that has pictures here. Levels above it are clamped to it, and at this level
// no progress bar or upgrade button is added.
constexpr int kTopVip = 13;
constexpr int kShopVipTab = 2;

// The left column, the two caption columns, and the rows from the top.
constexpr float kPortraitX = 130;
constexpr float kCaptionX = 240;
constexpr float kValueX = 370;
constexpr float kSecondX = 600;
constexpr float kNameY = 510;
constexpr float kSexY = 460;
constexpr float kAssetsY = 410;
constexpr float kLevelY = 360;
constexpr float kRecordY = 310;
constexpr float kVipY = 260;
constexpr float kSignatureY = 205;
constexpr Vec2 kPortrait{kPortraitX, 475};
constexpr Vec2 kBestHand{36, 120};
constexpr Vec2 kPhotos{40, 22};
constexpr Vec2 kClose{975, 612};
constexpr Vec2 kRegister{850, 510};

// `at` marks the left end of the text. The label is returned so that callers can place the next
// item by its right edge, as addRecord() does.
Label* addText(Node& parent, Vec2 at, std::string text, Color color = ink::kCaption, float size = 26) {
    return parent.add<Label>({.at = at, .anchor = anchor::kLeft}, std::move(text),
                             TextStyle{.size = size, .color = color});
}

void addCentered(Node& parent, Vec2 at, std::string text, float size, Color color = ink::kCaption) {
    parent.add<Label>({.at = at}, std::move(text),
                      TextStyle{.size = size, .color = color, .outline = ink::kOutline, .fitWidth = 190});
}

void addBar(Node& parent, Vec2 left, const char* track, const char* filling, int value, int goal) {
    auto* bar = parent.add<Sprite>({.at = left, .anchor = anchor::kLeft}, track);
    // 45 of 60 gives 75 percent. The casts keep the division from being cut to whole numbers, and
    // a goal of zero or less gives an empty bar instead of a division by zero.
    const float percent = goal > 0 ? 100.f * static_cast<float>(value) / static_cast<float>(goal) : 0;
    // Filling and caption are children of the track, so both are centred in the track's own
    // coordinates.
    bar->add<Progress>({.at = bar->size().center()}, filling, Progress::Fill::Rightwards, percent);
    addCentered(*bar, bar->size().center(), fmt::format("{}/{}", value, goal), 18, ink::kGreen);
}

// An unset sex is read as kFemale, because the tab offers just two values. Without this, the
// untouched tab would differ from the model and closing would send a save that nobody asked for.
ProfileEdit savedProfile() {
    return {model().name, model().sex == kMale ? kMale : kFemale, model().ps};
}

}  // namespace

// Taps outside do not close the pop-up, since they would pass by closeOrSave(). The sheet is
// loaded first because the title and the pictures of the rows come from it.
UserInfoScene::UserInfoScene() : Popup({.depth = kDepth, .closesOutside = false}) {
    pictures::addSheet("Common/UserInfo/userinfo");
    Sprite* ground = addPanel("Common/common_new_bg.png", {.at = screenCenter() - Vec2{0, 25}});
    ground->add<Sprite>({.at = {ground->width() / 2, ground->height() - 40}}, "user-info-Title.png");
    ground->add<UserInfo>({}, *this);
}

UserInfo::UserInfo(Popup& screen) : screen_(screen) {
    addIdentity();
    addAssets();
    addRecord();
    addVip();
    addSignatureAndPhotos();
    // Must follow the add methods, which create the widgets it writes to; until then their
    // pointers are null.
    showProfile();

    addButton(
        *this, {.at = kClose}, kCloseFaces, {80, 80}, [this] { closeOrSave(); }, ButtonSound::Close);
    if (model().autoRegister == 1 && model().cmgameMode == 0) {
        addButton(*this, {.at = kRegister}, {"user-info-register01.png", "user-info-register02.png"}, {190, 70},
                  [this] { openRegistration(); });
    }
}

// --- Building

void UserInfo::addIdentity() {
    // Starts with an empty owner; showProfile() supplies the real one at the end of construction.
    avatarClip = add<Avatar>({.at = kPortrait}, AvatarOwner{}, Size{160, 160}, "Common/UserInfo/touciangkuang.png");
    // The portrait reaches 80 from its centre, so an offset of 58 right and 58 down puts the
    // camera button over its lower right corner.
    addButton(*this, {.at = kPortrait + Vec2{58, -58}}, {"userinfo-Camera.png"}, {85, 85}, [this] {
        // The new portrait shows at once and is no part of ProfileEdit, so closeOrSave() does not
        // look at it.
        changeAvatar(*this, [this] { avatarClip->setOwner({model().uid, model().avatar, model().sex}); });
    });
    addCentered(*this, {kPortraitX, 367}, fmt::format("ID:{}", model().uid), 26);

    addText(*this, {kCaptionX, kNameY}, XOLModel::getStr("useredit_name"));
    name_ = addFramedField(*this, {.at = {kValueX - 10, kNameY}, .anchor = anchor::kLeft, .name = "nameField"},
                           "name_bg.png", XOLModel::getStr("useredit_name_input"), 7, 28);
    add<Sprite>({.at = {kSecondX + 20, kNameY}}, "newRes/common/upname.png");

    addText(*this, {kCaptionX, kSexY}, "性   别:");
    add<Sprite>({.at = {kValueX + 10, kSexY}}, "Common/common-sex02.png");
    add<Sprite>({.at = {kSecondX + 16, kSexY}}, "Common/common-sex01.png");
    sex_ = add<Tab>({.at = {560, kSexY}}, Size{450, 60});
    const Faces box{"user-info-xuan_b.png", "user-info-xuan_b.png", "user-info-xuan_a.png"};
    // The items carry the sex values themselves, so current() can go straight into a ProfileEdit
    // and setCur() can take the saved value.
    sex_->addItem(box, {335, 30}, kMale);
    sex_->addItem(box, {89, 30}, kFemale);
}

void UserInfo::addAssets() {
    // The particles are added after the icon at the same point, so they play over it. The amount
    // starts 30 to the right: the gold icon stands at 380 and its text begins at 410.
    const auto addAsset = [this](float x, const char* icon, std::string amount) {
        add<Sprite>({.at = {x, kAssetsY}}, icon);
        add<ParticleSystem>({.at = {x, kAssetsY}}, "Common/starEffect.plist");
        addText(*this, {x + 30, kAssetsY}, std::move(amount), ink::kYellow, 24);
    };
    addText(*this, {kCaptionX, kAssetsY}, "资   产：");
    addAsset(kValueX + 10, "Common/common-money2.png", Utils::parseNums6(model().money));
    addAsset(kSecondX + 16, "Common/common-rmb2.png", Utils::parseNums(model().rmb));
}

void UserInfo::addRecord() {
    const XOLModel& player = model();
    const int level = XOLModel::getLevel(player.exp);
    addText(*this, {kCaptionX, kLevelY}, "游戏等级：");
    const Label* title = addText(*this, {kValueX, kLevelY},
                                 fmt::format("LV.{} ({})", level, XOLModel::getLevelString(level)), ink::kBody);
    // The bar normally starts at 600 but gives way to a long title. A title ending at 570 leaves
    // it at 600, while one ending at 620 pushes it to 630.
    addBar(*this, {std::max(kSecondX, title->bounds().right() + 10), kLevelY}, "new_jd01.png", "new_jd02.png",
           player.getCurLvExp(), player.getCurLvExpMax());

    addText(*this, {kCaptionX, kRecordY}, "游戏总局：");
    addText(*this, {kValueX, kRecordY}, std::to_string(player.totalBoard), ink::kBody);
    addText(*this, {kSecondX, kRecordY}, "最大赢取：");
    addText(*this, {kSecondX + 130, kRecordY}, Utils::parseNums6(player.winMost), ink::kBody);

    // The cards start 10 after the caption, whatever its width.
    float x = addText(*this, kBestHand, "最佳牌型:")->bounds().right() + 10;
    for (const std::string& card : bestHandPictures(player.bestCards)) {
        // std::exchange hands out the current x and then moves it on by 60, so a caption ending at
        // 150 puts the cards at 160, 220, 280 and so on.
        add<Sprite>({.at = {std::exchange(x, x + 60), 140}, .anchor = anchor::kTopLeft}, card);
    }
}

void UserInfo::addVip() {
    // Clamped because the level serves as an index into two configuration lists and as part of
    // picture names.
    const int vip = std::clamp(model().vlevelNew, 0, kTopVip);
    const int wage = JsonView(model().dailyLoginConf)["login_paycard"][vip].asInt();
    add<Sprite>({.at = {kPortraitX, kRecordY - 6}}, fmt::format("card_vip{}.png", vip));
    addCentered(*this, {kPortraitX, kVipY - 14}, "每天工资" + Utils::parseNums6(wage), 23);

    addText(*this, {kCaptionX, kVipY}, "VIP等级：");
    add<Sprite>({.at = {kValueX + 24, kVipY + 4}, .scale = 0.52f},
                fmt::format("Common/UserInfo/user-info-vip-{}.png", vip));
    // Nothing is left to reach at the top level, so the row ends with its badge.
    if (vip == kTopVip) return;

    // The goal comes from the entry of the current level, not of the one above it. A goal of 0
    // shows as an empty bar.
    addBar(*this, {kValueX + 66, kVipY}, "userinfo-jindutiao_a.png", "userinfo-jindutiao_b.png",
           achievementModel().counter(AchievementType::RechargeTotal),
           web().cachedData(WebTag::XolConfig)["vip"][vip]["rmb"].asInt());
    MyButton* upgrade =
        addButton(*this, {.at = {kCaptionX + 490, kVipY}}, {"userinfo-shengji_a.png", "userinfo-shengji_b.png"},
                  {100, 70}, [this] { openVipShop(); });
    // The points count from the button's lower left corner: on its 100 by 70 face they lie near
    // the upper left and the lower right.
    for (const Vec2 corner : {Vec2{14, 50}, Vec2{86, 22}})
        upgrade->add<ParticleSystem>({.at = corner}, "Common/starEffect.plist");
}

void UserInfo::addSignatureAndPhotos() {
    addText(*this, {kCaptionX, kSignatureY}, XOLModel::getStr("userinfo_ps"));
    signature_ =
        addFramedField(*this, {.at = {kValueX - 10, kSignatureY}, .anchor = anchor::kLeft, .name = "signatureField"},
                       "user-info-editbg.png", "", 20);
    add<Sprite>({.at = {928, kSignatureY}}, "user-info-edit012.png");

    add<PhotoListLayer>({.at = kPhotos, .anchor = anchor::kBottomLeft, .tag = PhotoListLayer::kTag}, model().images,
                        model().uid)
        ->listenForTouches(Level::controlPriority());
}

// --- Saving and leaving

void UserInfo::showProfile() {
    // Overwrites whatever was typed. Afterwards the widgets match savedProfile(), so the next
    // press of the close button leaves.
    const ProfileEdit saved = savedProfile();
    name_->setText(saved.name);
    signature_->setText(saved.signature);
    sex_->setCur(saved.sex);
    avatarClip->setOwner({model().uid, model().avatar, model().sex});
}

void UserInfo::closeOrSave() {
    const ProfileEdit edit{name_->text(), sex_->current(), signature_->text()};
    if (edit == savedProfile()) return screens::goToHall();
    // Counts saves as they are sent, so onSaved() already sees the current one. The count is not
    // reset while the pop-up lives.
    ++saveAttempts;
    saveProfile(*this, edit, std::bind_front(&UserInfo::onSaved, this));
}

// Success keeps the pop-up open with fresh values. With ordinary refusals, attempts one to four
// leave it open for another try, and the fifth shows a message and goes to the hall. With
// kNotChangeable the second attempt already leaves, without that message.
void UserInfo::onSaved(const WebAnswer& answer) {
    constexpr int kNotChangeable = 304;
    constexpr int kMostAttempts = 4;
    if (answer.ok()) return showProfile();

    // A server that keeps refusing must not trap the player here.
    if (saveAttempts > kMostAttempts) showToast(XOLModel::getStr("useredit_respone_tip4"));
    if (saveAttempts > kMostAttempts || (answer.ret() == kNotChangeable && saveAttempts == 2)) screens::goToHall();
}

void UserInfo::openRegistration() {
    // Nothing of this node is used after dismiss(), because the node belongs to the pop-up being
    // closed.
    screen_.dismiss();
    screens::openRegistration();
}

void UserInfo::openVipShop() {
    screens::openShop(*director().runningScene(), kShopVipTab);
    // Written after the shop is opened, so this name stands whatever openShop() does with it.
    XOLModel::lastLayer = "Userinfo";
    screen_.dismiss();
}

}  // namespace game
