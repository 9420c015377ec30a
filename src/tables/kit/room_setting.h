#pragma once

#include "widgets/my_list_view.h"
#include "widgets/widgets.h"

namespace engine::ui {
class Slider;
}

namespace game {

/// The settings that a player can reach without leaving a table, in a list of nine rows. Each change applies, and is
/// saved, at once.
class RoomSetting : public Popup, public MyListViewListenner {
public:
    /// Shared with the classic table's card-type help.
    static constexpr int kTag = 315;
    static constexpr int kListTag = 100;

    RoomSetting();

    /// Opens nothing while the running scene holds anything under the tag.
    static void startRoomSetting();
    static void stopRoomSetting();

private:
    enum Row { Effects, Music, Vibration, Barrage, VoiceTitle, Languages, TextOnly, BlockVoice, GiftEffects, kRows };

    Node& buildRow(Row row);
    void addGameRows();
    void addVoiceRows();
    void addText(Node& row, Vec2 at, const std::string& text, const TextStyle& style);
    void addSwitch(Node& row, const char* key, void (*onToggled)(), int value);
    void addCheckBox(Node& row, Vec2 at, const char* key, void (*onToggled)(), int value);
    void addVolume(Node& row, int tag, const char* key, double value);
    void addLanguages(Node& row);
    void keep(Node* control) { list_->addControl(control); }

    void closeCallback();
    static void valueChanged(const ui::Slider& slider);
    static void soundCallBack();
    static void musicCallBack();
    static void vibrateCallBack();
    static void barrageCallBack();
    static void tableCallback(int index);
    static void btnWordCallBack();
    static void btnVoiceCallBack();
    static void btnFullScreeCallBack();

    MyListView* list_ = nullptr;
};

}  // namespace game
