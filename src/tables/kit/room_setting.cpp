#include "tables/kit/room_setting.h"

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

constexpr float kLeftX = 60;
constexpr float kSliderX = 280;
constexpr float kSwitchX = 490;
constexpr float kRightX = 600;
constexpr std::array<float, 5> kRowY{385, 315, 240, 165, 90};

constexpr TextStyle kHeading{.size = 30, .color = ink::kTitle, .bold = true};
constexpr TextStyle kCaption{.size = 26, .color = ink::kBody, .fitWidth = 430};

constexpr int kSliderPriority = -128;
constexpr double kVolumeDrop = 0.06;

void store(const char* key, int& value, int newValue) {
    value = newValue;
    settings().setInt(key, value);
    settings().flush();
}

void soundCallBack(bool on) {
    if (!on) audio().pauseAllEffects();
}

void musicCallBack(bool on) {
    if (!on) return audio().pauseMusic();
    // What is loaded may still be the hall's music, if it was switched off there.
    sound().PlayBgSound(roomMusic(model().curRoomID));
}

void vibrateCallBack(bool on) {
    if (on) setVibrate();
}

}  // namespace

RoomSetting::RoomSetting() : Popup({.depth = 50, .dim = 100}) {
    Sprite* ground = addPanel("Common/common-setting.png");
    const Size size = ground->size();
    ground->add<Sprite>({.at = {size.width / 2, size.height - 25}}, "setting_title.png");
    addButton(
        *ground, {.at = {size.width - 30, size.height - 30}}, kCloseFaces, {92, 92}, [this] { close(); },
        ButtonSound::Close);
    addGameColumn();
    addVoiceColumn();
    slideIn();
}

void RoomSetting::startRoomSetting() {
    if (!findPopup<Popup>(kTag)) startPopup<RoomSetting>({.tag = kTag});
}

void RoomSetting::addGameColumn() {
    addText({kLeftX, kRowY[0]}, "游戏设置", kHeading);
    int row = 1;
    for (const char* key : {"roomsetting_sound", "roomsetting_music", "roomsetting_vibrate", "roomsetting_barrage"}) {
        addText({kLeftX, kRowY[row++]}, XOLModel::getStr(key), kCaption);
    }
    addVolume(kRowY[1], "sound", model().effectsVolume, [](double volume) { audio().setEffectsVolume(volume); });
    addVolume(kRowY[2], "bgMusic", model().musicVolume, [](double volume) { audio().setMusicVolume(volume); });
    addSwitch(kRowY[1], "soundon", model().effectsOn, soundCallBack);
    addSwitch(kRowY[2], "musicon", model().musicOn, musicCallBack);
    addSwitch(kRowY[3], "vibrate", model().vibrateOn, vibrateCallBack);
    addSwitch(kRowY[4], "barrage", model().barrageOn);
}

void RoomSetting::addVoiceColumn() {
    addText({kRightX, kRowY[0]}, "语音设置", kHeading);
    addText({kRightX, 340}, "识别语音", {.size = 22, .color = ink::kCaption});
    addLanguages(300);
    addCheckBox(245, "仅翻译成文字（仅文字发送，不发送语音）", "onlytext", model().onlyText);
    addCheckBox(192, "屏蔽语音", "voice", model().blockVoice);
    addText({kRightX, 135}, "礼物播放设置", kHeading);
    addCheckBox(82, "开启全屏礼物特效", "fullscreene", model().fullScreenGift);
}

void RoomSetting::addText(Vec2 at, const std::string& text, const TextStyle& style) {
    panel()->add<Label>({.at = at, .anchor = anchor::kLeft}, text, style);
}

void RoomSetting::addSwitch(float y, const char* key, int& value, Callback<bool> apply) {
    auto* toggle = panel()->add<MySwitch>({.at = {kSwitchX, y}, .name = key}, Size{123, 42});
    toggle->setItem("setting-open.png", "setting-open.png", "setting-close.png", value == 1);
    toggle->setSelector([key, &value, apply = std::move(apply)] {
        store(key, value, value == 1 ? 0 : 1);
        apply(value == 1);
    });
}

void RoomSetting::addCheckBox(float y, const std::string& caption, const char* key, int& value) {
    auto* box = panel()->add<MySwitch>({.at = {kRightX + 20, y}, .name = key}, Sprite("select.png").size());
    box->setItem("select.png", "select.png", "selected.png", value == 0);
    box->setSelector([key, &value] { store(key, value, value == 1 ? 0 : 1); });
    addText({kRightX + 50, y}, caption, kCaption);
}

void RoomSetting::addVolume(float y, const char* key, double& value, Callback<double> apply) {
    auto* slider = panel()->add<ui::Slider>(
        {.at = {kSliderX, y}, .anchor = anchor::kCenter, .name = key}, "Common/Setting/setting-progress-bg2.png",
        "Common/Setting/setting-progress-fg2.png", "Common/Setting/setting-progress-thumb.png");
    slider->setAllowedRange(0.01, 0.99);
    slider->setValue(value);
    slider->listenForTouches(kSliderPriority);
    slider->onChange([key, &value, apply = std::move(apply)](double volume) {
        value = volume;
        settings().setDouble(key, volume);
        apply(volume - kVolumeDrop);
    });
}

void RoomSetting::addLanguages(float y) {
    constexpr float kStep = 128;
    auto* choice = panel()->add<Tab>({.at = {kRightX, y}}, Size{});
    int index = 0;
    for (const char* language : {"普通话", "广东话", "四川话", "英语"}) {
        const float x = 20 + kStep * static_cast<float>(index);
        choice->addItem({"select.png", "selected.png"}, {x, 0}, index++);
        addText({kRightX + x + 26, y}, language, {.size = 23, .color = ink::kBody});
    }
    choice->setCur(model().asrLanguage - 1);
    choice->setSelector([](int picked) {
        store("languagetype", model().asrLanguage, picked + 1);
        setLanguage(model().asrLanguage);
    });
}

}  // namespace game
