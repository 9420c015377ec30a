#pragma once

#include "widgets/widgets.h"

namespace game {

/// The settings that a player can reach without leaving a table. Each change applies, and is saved, at once.
class RoomSetting : public Popup {
public:
    /// Shared with the classic table's card-type help.
    static constexpr int kTag = 315;

    RoomSetting();

    static void startRoomSetting();

private:
    void addGameColumn();
    void addVoiceColumn();
    void addText(Vec2 at, const std::string& text, const TextStyle& style);
    void addSwitch(float y, const char* key, int& value, Callback<bool> apply = {});
    void addCheckBox(float y, const std::string& caption, const char* key, int& value);
    void addVolume(float y, const char* key, double& value, Callback<double> apply);
    void addLanguages(float y);
};

}  // namespace game
