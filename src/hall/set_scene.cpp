/*
 * Builds the settings popup as a list of rows and ties their controls to stored choices or to
 * actions. The constructor makes the list first and then fills it group by group. Tick boxes,
 * switches and row buttons are registered through attach(), which lets a tap on the row do what
 * the control does. A change goes through the preferences functions, so the model and the stored
 * settings move together, and the sound and vibration switches then act on it at once. A check on
 * every frame hides the controls that have been scrolled out of the list.
 */
#include "hall/set_scene.h"

#include "core/bridge.h"
#include "core/model.h"
#include "core/screens.h"
#include "core/sound.h"
#include "engine/services/audio.h"
#include "hall/account_screens.h"
#include "hall/scenery.h"
#include "widgets/my_switch.h"
#include "widgets/tab.h"
#include "widgets/widgets.h"

namespace game {
namespace {

constexpr int kTag = 1342;

constexpr Vec2 kPanel{640, 340};
constexpr Vec2 kTitleFromTop{0, -40};
constexpr Vec2 kFrameFromCenter{0, -30};
constexpr Vec2 kCloseFromCorner{-50, -40};
constexpr Vec2 kList{640, 310};
constexpr Size kListView{910, 515};
// Eleven rows of 130 come to 1430, which lets kRowY start at 1330 with room above for the first
// heading.
constexpr Size kCell{910, 130};

/// The middle of each row in the list's content.
constexpr float kRowY[] = {1330, 1170, 1060, 950, 802, 660, 550, 440, 280, 170, 60};
constexpr Size kRowArea{910, 110};
constexpr Vec2 kRowPlate{455, 60};
constexpr Vec2 kSection{30, 131};
constexpr Vec2 kText{30, 60};
constexpr Vec2 kUpperText{30, 85};
constexpr Vec2 kTickBoxText{90, 60};
constexpr Vec2 kTickBox{51, 60};
constexpr Vec2 kControl{790, 60};
constexpr Vec2 kBadge{856, 84};
constexpr Vec2 kFirstLanguage{51, 42};
constexpr float kLanguagePitch = 220;

void addText(Node& row, Vec2 at, std::string text, float size = 28) {
    row.add<Label>({.at = at, .anchor = anchor::kLeft}, std::move(text),
                   TextStyle{.size = size, .color = ink::kCaption});
}

void onEffectsSwitched(bool on) {
    if (!on) audio().pauseAllEffects();
}

void onMusicSwitched(bool on) {
    if (!on) return audio().pauseMusic();
    // Only the hall's own music resumes: what is paused may be a table's, left when the player came back silent.
    sound().holdsMusic(kHallMusic) ? audio().resumeMusic() : sound().PlayBgSound(kHallMusic);
}

void onVibrationSwitched(bool on) {
    if (on) setVibrate();
}

}  // namespace

SetScene* SetScene::startSetLayer() {
    return startPopup<SetScene>({.tag = kTag});
}

SetScene::SetScene() : Popup({.depth = 60, .closesOutside = false}) {
    pictures::addSheet("Common/Setting/setting");
    Sprite* panel = addPanel("Common/common_new_bg.png", {.at = kPanel});
    const Size size = panel->size();
    panel->add<Sprite>({.at = size.center() + kFrameFromCenter}, "Common/common-ann-frame.png");
    panel->add<Sprite>({.at = size.at(anchor::kTop) + kTitleFromTop}, "setting-Title.png");

    // The list has to exist before the rows are added, since buildRow() and addRowButton() fetch
    // their cells from it.
    list_ = add<MyListView>({.at = kList, .anchor = anchor::kCenter},
                            ListShape{.view = kListView, .cell = kCell, .rows = kRows});
    list_->listener = this;
    addAccountRow();
    addLanguageRow();
    addSwitchRows();
    addOtherRows();
    // The Update row lies lowest in the content, with its middle at 60, so the list starts at
    // position 0 when an update is waiting.
    if (model().updateAvailable == 1) list_->initPositionY(0);
    everyFrame(&SetScene::hideClippedControls);

    // The button is a child of the popup and not of the panel, so its place is converted from the
    // panel's own coordinates.
    addButton(*this, {.at = panel->toScreen(size.at(anchor::kTopRight) + kCloseFromCorner)}, kCloseFaces, {80, 80},
              {this, &SetScene::dismiss}, ButtonSound::Close);
}

// kRowY is indexed by Row, so both must keep the same order and length. It holds middles, from
// which half of kCell's height is taken: Account at 1330 is placed at 1265. Rows stand 110 apart,
// or 142 to 160 where the lower one carries a section heading, which is drawn above the row's own
// area.
Node& SetScene::buildRow(Row row, const char* section) {
    Node& cell = *list_->getItem(row);
    cell.setPosition({0, kRowY[row] - kCell.height / 2});
    cell.setSize(kRowArea);
    cell.add<Sprite>({.at = kRowPlate}, "setting-heng_bg.png");
    if (section) {
        cell.add<Label>({.at = kSection, .anchor = anchor::kLeft}, section,
                        TextStyle{.size = 28, .color = ink::kTitle, .bold = true});
    }
    return cell;
}

void SetScene::addAccountRow() {
    const XOLModel& state = model();
    Node& row = buildRow(Account, "帐号");
    addText(row, kText, XOLModel::getStr("setscene_zh") + ' ' + state.user);
    addRowButton(Account, state.autoRegister ? "register" : "qiehuan", [this] { openAccountScreen(); });
    if (state.registerHint == 1) row.add<Sprite>({.at = kBadge}, "Common/new2.png");
}

void SetScene::addLanguageRow() {
    Node& row = buildRow(Language, "语音设置");
    addText(row, kUpperText, "识别语音", 26);

    auto* tab = row.add<Tab>({.anchor = anchor::kBottomLeft}, kRowArea);
    int index = 0;
    for (const char* language : {"普通话", "广东话", "四川话", "英语"}) {
        // Must be worked out before index moves on in the addItem() call. The four items stand at
        // 51, 271, 491 and 711 across, each with its caption 32 further right.
        const Vec2 at = kFirstLanguage + Vec2{index * kLanguagePitch, 0};
        controls_.push_back(tab->addItem({"select.png", "selected.png"}, at, index++));
        addText(row, at + Vec2{32, 0}, language);
    }
    // The stored language counts from 1 and the tab from 0, so 1 is taken off here and added back
    // when one is chosen: a stored 3 selects item 2, the third language.
    tab->setCur(model().asrLanguage - 1);
    tab->setSelector([](int chosen) {
        preferences::set(&SettingValues::asrLanguage, chosen + 1);
        setLanguage(chosen + 1);
    });
}

void SetScene::addSwitchRows() {
    addTickBox(buildRow(TextOnly), "仅翻译成文字（仅文字发送，不发送语音）", &SettingValues::onlyText);
    addTickBox(buildRow(BlockVoice), "屏蔽语音", &SettingValues::blockVoice);
    addTickBox(buildRow(GiftEffects, "礼物播放设置"), "开启全屏礼物特效", &SettingValues::fullScreenGift);
    addSwitch(buildRow(Effects, "游戏选项"), XOLModel::getStr("setscene_sound"), &SettingValues::effectsOn,
              onEffectsSwitched);
    addSwitch(buildRow(Music), XOLModel::getStr("setscene_music"), &SettingValues::musicOn, onMusicSwitched);
    addSwitch(buildRow(Vibration), XOLModel::getStr("setscene_vibrate"), &SettingValues::vibrateOn,
              onVibrationSwitched);
}

void SetScene::addOtherRows() {
    addText(buildRow(Help, "其他选项"), kText, XOLModel::getStr("setscene_help"));
    addRowButton(Help, "chakan", [this] { openHelp(HelpFrom::SettingsHelp); });
    addText(buildRow(Feedback), kText, XOLModel::getStr("setscene_feedback"));
    addRowButton(Feedback, "fankui", [this] { openHelp(HelpFrom::SettingsHelp); });

    Node& update = buildRow(Update);
    addText(update, kText, XOLModel::getStr("setscene_update"));
    addRowButton(Update, "gengxin", checkVersion);
    if (model().updateAvailable == 1) update.add<Sprite>({.at = kBadge}, "Common/new2.png");
}

// The stored 1 means ticked, yet the switch is told the opposite, so that its off picture,
// selected.png, serves as the tick: onlyText at 1 passes false. The selector takes no state from
// the switch and simply flips the stored field, so the two have to start out in step.
void SetScene::addTickBox(Node& row, const char* text, preferences::Field field) {
    addText(row, kTickBoxText, text);
    auto* box = row.add<MySwitch>({.at = kTickBox}, Size{42, 50});
    // A ticked box is a switch that is off.
    box->setItem("select.png", "select.png", "selected.png", model().*field == 0);
    box->setSelector([field] { preferences::toggle(field); });
    attach(row, box, [box] { box->toggle(); });
}

void SetScene::addSwitch(Node& row, const std::string& text, preferences::Field field, void (*onSwitched)(bool)) {
    addText(row, kText, text);
    auto* control = row.add<MySwitch>({.at = kControl}, Size{154, 52});
    control->setItem({}, "setting-open01.png", "setting-close01.png", model().*field == 1);
    // toggle() runs first and its result is handed on, so onSwitched gets the new state at a time
    // when the model and the settings already hold it.
    control->setSelector([field, onSwitched] { onSwitched(preferences::toggle(field)); });
    attach(row, control, [control] { control->toggle(); });
}

// The same action goes to the button and to the row. The picture name is the middle of two file
// names: "chakan" gives setting-chakan_a.png and setting-chakan_b.png.
void SetScene::addRowButton(Row row, std::string_view picture, const Callback<>& action) {
    Node& cell = *list_->getItem(row);
    const Faces faces{fmt::format("setting-{}_a.png", picture), fmt::format("setting-{}_b.png", picture)};
    attach(cell, addButton(cell, {.at = kControl}, faces, {}, action), action);
}

// Relies on the cell's tag being its Row value, because ItemClick() looks the action up by row
// number. A second call for the same row would replace the action, while both controls would stay
// under the visibility check.
void SetScene::attach(const Node& row, Node* control, Callback<> action) {
    controls_.push_back(control);
    actions_[row.tag()] = std::move(action);
}

void SetScene::ItemClick(int row) {
    actions_[row]();
}

/// The list clips what it draws, but a control scrolled out of it would still take touches.
void SetScene::hideClippedControls() {
    const Rect window = list_->screenBounds();
    // Any overlap with the list's window keeps a control visible, so it goes only once it is
    // wholly outside. Visibility is set afresh on every frame, so hiding one of these controls
    // elsewhere would not last.
    for (Node* control : controls_) control->setVisible(!window.intersection(control->screenBounds()).size().empty());
}

void SetScene::openAccountScreen() {
    dismiss();
    // Only the value 1 leads to registration; any other opens the login screen for a change of
    // account.
    if (model().autoRegister == 1) {
        Register::startRegisterLayer(RegisterOrigin::Settings);
    } else {
        Login::startLoginLayer(LoginReason::SwitchAccount);
    }
}

void SetScene::openHelp(int helpFrom) {
    dismiss();
    screens::openHelp(helpFrom);
}

// Does not dismiss the popup, unlike the account and help actions.
void SetScene::checkVersion() {
    if (model().updateAvailable == 1) return model().alertUpdate();
    showToast("当前已经是最新版本 v" + model().appVersion);
}

}  // namespace game
