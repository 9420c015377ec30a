/*
 * Builds the settings popup and carries out what its controls change. The constructor makes the
 * panel, then the list, then the rows, because the row builders reach their cells and register
 * their controls through `list_`. Widgets take their first state from the model. From then on
 * static callbacks work on the model alone: they update its field, save it under a key and, where
 * needed, pass it on to the sound or to the platform.
 */
#include "tables/kit/room_setting.h"

#include <algorithm>

#include "core/bridge.h"
#include "core/model.h"
#include "core/sound.h"
#include "engine/services/audio.h"
#include "engine/services/settings.h"
#include "engine/ui/slider.h"
#include "tables/kit/table_scene.h"
#include "widgets/my_switch.h"
#include "widgets/tab.h"

namespace game {
namespace {

// The panel and its list.
constexpr Vec2 kTitleFromTop{0, -25};
constexpr Vec2 kCloseFromCorner{-30, -30};
constexpr Vec2 kListFromCentre{0, -15};
constexpr Size kListView{640, 360};
constexpr Size kCell{640, 80};

// Each row is a strip of the list's content, centred at its height there, and holds what it shows in these places.
constexpr float kRowY[] = {660, 600, 540, 480, 420, 350, 250, 160, 80};
// Taller than the distance between rows, so neighbouring strips overlap. The top row's centre at
// 660 puts its upper edge at 720, the height of nine cells of 80.
constexpr Size kRowArea{640, 120};
constexpr Vec2 kFirstSection{30, 100};
constexpr Vec2 kSection{30, 60};
constexpr Vec2 kCaption{30, 60};
constexpr Vec2 kUpperCaption{30, 80};
// Clear of the list's lower edge while the list shows its top.
constexpr Vec2 kLanguagesCaption{30, 88};
constexpr float kSliderX = 320;
constexpr float kSwitchX = 550;
constexpr Vec2 kCheckBox{30, 40};
constexpr Vec2 kGiftCheckBox{30, 20};
constexpr Vec2 kGiftCaption{90, 20};
constexpr Size kSwitch{123, 42};
constexpr Vec2 kFirstLanguage{50, 40};
constexpr Vec2 kLanguageCaptionFromBox{30, 0};
// Puts the four boxes at x 50, 210, 370 and 530, within the row's 640.
constexpr float kLanguagePitch = 160;

constexpr TextStyle kHeading{.size = 32, .color = ink::kTitle, .bold = true};
constexpr TextStyle kCaptionStyle{.size = 28, .color = ink::kBody, .fitWidth = 580};
// Narrower than the plain caption, because the row's slider is centred at 320: text from 30 ends
// by 155.
constexpr TextStyle kBesideSlider{.size = 28, .color = ink::kBody, .fitWidth = 125};

// The tags are how valueChanged tells the two sliders apart.
constexpr int kMusicSlider = 1;
constexpr int kEffectsSlider = 2;
constexpr int kSliderPriority = -128;
constexpr double kVolumeDrop = 0.06;

// `value` refers to the model's own field, so the model is up to date before the setting is
// written. The flush after each change means that nothing waits for the popup to close.
void store(const char* key, int& value, int newValue) {
    value = newValue;
    settings().setInt(key, value);
    settings().flush();
}

/// Each switch turns its value over itself, whatever the widget says.
int flip(const char* key, int& value) {
    // Only 1 counts as on, so any other value becomes 1.
    store(key, value, value == 1 ? 0 : 1);
    return value;
}

}  // namespace

RoomSetting::RoomSetting() : Popup({.depth = 50, .dim = 100}) {
    Sprite* ground = addPanel("Common/common-setting.png");
    const Size size = ground->size();
    ground->add<Sprite>({.at = size.at(anchor::kTop) + kTitleFromTop}, "setting_title.png");
    addButton(
        *ground, {.at = size.at(anchor::kTopRight) + kCloseFromCorner}, kCloseFaces, {92, 92},
        [this] { closeCallback(); }, ButtonSound::Close);

    // Has to exist before the rows are added, since buildRow and keep both use it without a test.
    list_ = ground->add<MyListView>({.at = size.center() + kListFromCentre, .anchor = anchor::kCenter, .tag = kListTag},
                                    ListShape{.view = kListView, .cell = kCell, .rows = kRows});
    list_->listener = this;
    addGameRows();
    addVoiceRows();
    slideIn();
}

void RoomSetting::startRoomSetting() {
    // Looks for the base class and not for RoomSetting, because another popup can sit under the
    // same tag and must block this one too.
    if (!findPopup<Popup>(kTag)) startPopup<RoomSetting>({.tag = kTag});
}

void RoomSetting::stopRoomSetting() {
    stopPopup<RoomSetting>(kTag);
}

void RoomSetting::closeCallback() {
    // Presses are ignored while the panel is still sliding.
    if (!isMoving()) close();
}

// Turns a cell of the list into the row's strip. kRowY gives the centre, while the cell is placed
// by its lower edge: Effects at 660 starts at 660 - 60 = 600. The heights are indexed by Row, so
// both must keep the same order.
Node& RoomSetting::buildRow(Row row) {
    Node& cell = *list_->getItem(row);
    cell.setPosition({0, kRowY[row] - kRowArea.height / 2});
    cell.setSize(kRowArea);
    return cell;
}

void RoomSetting::addGameRows() {
    const XOLModel& state = model();
    Node& effects = buildRow(Effects);
    addText(effects, kFirstSection, "游戏设置", kHeading);
    addText(effects, kCaption, XOLModel::getStr("roomsetting_sound"), kBesideSlider);
    addVolume(effects, kEffectsSlider, "sound", state.effectsVolume);
    addSwitch(effects, "soundon", soundCallBack, state.effectsOn);

    Node& music = buildRow(Music);
    addText(music, kCaption, XOLModel::getStr("roomsetting_music"), kBesideSlider);
    addVolume(music, kMusicSlider, "bgMusic", state.musicVolume);
    addSwitch(music, "musicon", musicCallBack, state.musicOn);

    Node& vibration = buildRow(Vibration);
    addText(vibration, kCaption, XOLModel::getStr("roomsetting_vibrate"), kCaptionStyle);
    addSwitch(vibration, "vibrate", vibrateCallBack, state.vibrateOn);

    Node& barrage = buildRow(Barrage);
    addText(barrage, kCaption, XOLModel::getStr("roomsetting_barrage"), kCaptionStyle);
    addSwitch(barrage, "barrage", barrageCallBack, state.barrageOn);
}

void RoomSetting::addVoiceRows() {
    const XOLModel& state = model();
    addText(buildRow(VoiceTitle), kSection, "语音设置", kHeading);
    addLanguages(buildRow(Languages));

    Node& textOnly = buildRow(TextOnly);
    addText(textOnly, kUpperCaption, "仅翻译成文字（仅文字发送，不发送语音）", kCaptionStyle);
    addCheckBox(textOnly, kCheckBox, "onlytext", btnWordCallBack, state.onlyText);

    Node& blockVoice = buildRow(BlockVoice);
    addText(blockVoice, kUpperCaption, "屏蔽语音", kCaptionStyle);
    addCheckBox(blockVoice, kCheckBox, "voice", btnVoiceCallBack, state.blockVoice);

    Node& gifts = buildRow(GiftEffects);
    // This strip holds a heading and a setting together, so its box and caption sit low, at 20
    // instead of 40 and 80.
    addText(gifts, kSection, "礼物播放设置", kHeading);
    addText(gifts, kGiftCaption, "开启全屏礼物特效", kCaptionStyle);
    addCheckBox(gifts, kGiftCheckBox, "fullscreene", btnFullScreeCallBack, state.fullScreenGift);
}

void RoomSetting::addText(Node& row, Vec2 at, const std::string& text, const TextStyle& style) {
    row.add<Label>({.at = at, .anchor = anchor::kLeft}, text, style);
}

// `key` only names the widget here. The callback writes the setting under its own copy of the
// string, so the two have to be changed together.
void RoomSetting::addSwitch(Node& row, const char* key, void (*onToggled)(), int value) {
    auto* toggle = row.add<MySwitch>({.at = {kSwitchX, kCaption.y}, .name = key}, kSwitch);
    toggle->setItem("setting-open.png", "setting-open.png", "setting-close.png", value == 1);
    toggle->setSelector(onToggled);
    keep(toggle);
}

// A ticked box is a switch that is off.
void RoomSetting::addCheckBox(Node& row, Vec2 at, const char* key, void (*onToggled)(), int value) {
    // A sprite made just to measure the picture. Adding half its width turns `at` into the box's
    // left edge, in line with the captions, which are anchored at their left.
    const Size size = Sprite("select.png").size();
    auto* box = row.add<MySwitch>({.at = at + Vec2{size.width / 2, 0}, .name = key}, size);
    // Reversed against addSwitch: a setting of 1 puts the widget in its off state, whose picture
    // is the ticked box.
    box->setItem("select.png", "select.png", "selected.png", value == 0);
    box->setSelector(onToggled);
    keep(box);
}

void RoomSetting::addVolume(Node& row, int tag, const char* key, double value) {
    auto* slider =
        row.add<ui::Slider>({.at = {kSliderX, kCaption.y}, .anchor = anchor::kCenter, .tag = tag, .name = key},
                            "Common/Setting/setting-progress-bg2.png", "Common/Setting/setting-progress-fg2.png",
                            "Common/Setting/setting-progress-thumb.png");
    slider->setAllowedRange(0.01, 0.99);
    // Set before onChange is connected, so that showing the stored volume does not save it again.
    slider->setValue(value);
    slider->listenForTouches(kSliderPriority);
    // The callback is held by the slider that it points to, so the pointer is good whenever it is
    // called.
    slider->onChange([slider](double) { valueChanged(*slider); });
    keep(slider);
}

void RoomSetting::addLanguages(Node& row) {
    addText(row, kLanguagesCaption, "识别语音", kCaptionStyle);
    auto* choice = row.add<Tab>({.anchor = anchor::kBottomLeft}, kCell);
    int index = 0;
    for (const char* language : {"普通话", "广东话", "四川话", "英语"}) {
        const Vec2 at = kFirstLanguage + Vec2{kLanguagePitch * static_cast<float>(index), 0};
        // `index` moves on only after `at` has been worked out, so the box and its caption share
        // one position.
        keep(choice->addItem({"select.png", "selected.png"}, at, index++));
        addText(row, at + kLanguageCaptionFromBox, language, kCaptionStyle);
    }
    // The model counts languages from 1 and the tab from 0. The choice is set before the selector,
    // so that opening the popup does not count as picking a language.
    choice->setCur(model().asrLanguage - 1);
    choice->setSelector(tableCallback);
}

// Follows the slider as it moves, and each change is also written out.
void RoomSetting::valueChanged(const ui::Slider& slider) {
    const double volume = slider.value();
    const bool music = slider.tag() == kMusicSlider;
    (music ? model().musicVolume : model().effectsVolume) = volume;
    // What is heard is 0.06 below the slider: at 0.5 the audio gets 0.44, while the model and the
    // saved setting keep 0.5.
    music ? audio().setMusicVolume(volume - kVolumeDrop) : audio().setEffectsVolume(volume - kVolumeDrop);
    settings().setDouble(music ? "bgMusic" : "sound", volume);
    settings().flush();
}

void RoomSetting::soundCallBack() {
    // Switching off silences what is sounding now. Switching on brings nothing back.
    if (flip("soundon", model().effectsOn) == 0) audio().pauseAllEffects();
}

void RoomSetting::musicCallBack() {
    if (flip("musicon", model().musicOn) == 0) return audio().pauseMusic();
    // While an all-in lasts its tune is the table's music. Otherwise only the table's own resumes: what is paused may
    // be the hall's, or the tune of an all-in that has ended.
    const std::string& current = sound().currentMusic();
    const std::string music =
        std::ranges::find(kAllInTunes, current) != kAllInTunes.end() ? current : roomMusic(model().curRoomID);
    // Paused music can go on where it stopped only if it is the wanted tune. Otherwise that tune
    // is started in its place.
    sound().holdsMusic(music) ? audio().resumeMusic() : sound().PlayBgSound(music);
}

void RoomSetting::vibrateCallBack() {
    // Calls the platform only when the setting has just been turned on.
    if (flip("vibrate", model().vibrateOn) == 1) setVibrate();
}

void RoomSetting::barrageCallBack() {
    flip("barrage", model().barrageOn);
}

void RoomSetting::tableCallback(int index) {
    // Goes from the tab's count to the model's: the second box, index 1, is stored as 2. The store
    // comes first because the next line reads the new value back from the model.
    store("languagetype", model().asrLanguage, index + 1);
    setLanguage(model().asrLanguage);
}

void RoomSetting::btnWordCallBack() {
    flip("onlytext", model().onlyText);
}

void RoomSetting::btnVoiceCallBack() {
    // The key says "voice", but a saved 1 means that voice is blocked.
    flip("voice", model().blockVoice);
}

void RoomSetting::btnFullScreeCallBack() {
    flip("fullscreene", model().fullScreenGift);
}

}  // namespace game
