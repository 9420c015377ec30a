/*
 * Moves the player's choices between the model and the stored settings through one table that
 * pairs a model field with its key and its fallback. restore() reads that table into the model,
 * while set() and toggle() write both sides and flush. Two more stored flags tell a first start
 * from a later one and decide whether the local store is marked for an update.
 */
#include "hall/preferences.h"

#include "core/local_store.h"
#include "core/model.h"
#include "core/sound.h"
#include "engine/services/settings.h"

namespace game::preferences {
namespace {

struct Mirror {
    Field field;
    const char* key;
    int fallback;
};

// set() finds the key by searching for the field here, so a field needs a row before it may be
// passed to set() or toggle().
constexpr Mirror kMirrors[] = {
    {&SettingValues::fullScreenGift, "fullscreene", 1}, {&SettingValues::blockVoice, "voice", 0},
    {&SettingValues::onlyText, "onlytext", 0},          {&SettingValues::asrLanguage, "languagetype", 0},
    {&SettingValues::effectsOn, "soundon", 1},          {&SettingValues::musicOn, "musicon", 1},
    {&SettingValues::vibrateOn, "vibrate", 0},          {&SettingValues::lotteryShakeBuy, "lottery_shake_buy", 0},
};

constexpr const char* kMusicVolume = "bgMusic";
constexpr const char* kEffectsVolume = "sound";
constexpr const char* kHallReached = "isFirst";
constexpr const char* kStoreNeedsRebuild = "isNeedUpdateSql";

// The language goes through set() because restore() has already filled the model by now, which
// would otherwise keep the value it read.
void seedFirstStart() {
    constexpr double kFirstVolume = 0.5;
    settings().setDouble(kMusicVolume, kFirstVolume);
    settings().setDouble(kEffectsVolume, kFirstVolume);
    settings().setInt("voice", 0);
    settings().setInt("onlytext", 0);
    settings().setInt("barrage", 1);
    set(&SettingValues::asrLanguage, 1);
}

}  // namespace

void restore() {
    XOLModel& state = model();
    for (const Mirror& mirror : kMirrors) state.*mirror.field = settings().getInt(mirror.key, mirror.fallback);

    const int hallReached = settings().getInt(kHallReached);
    if (hallReached == 0) seedFirstStart();
    state.musicVolume = settings().getDouble(kMusicVolume);
    state.effectsVolume = settings().getDouble(kEffectsVolume);
    state.barrageOn = 1;

    // The safe box asks for its password once in every run.
    settings().setInt("safeBoxComfirePwdflag", 0);
    settings().flush();

    // With hallReached 0 this is false whatever the flag holds. With 1 and no stored flag the
    // fallback 1 makes it true, until noteStoreRebuilt() writes 0.
    DBUtil::setIsUpdateSql(hallReached == 1 && settings().getInt(kStoreNeedsRebuild, 1) == 1);
    sound().applyMusicVolume();
}

void set(Field field, int value) {
    model().*field = value;
    settings().setInt(std::ranges::find(kMirrors, field, &Mirror::field)->key, value);
    settings().flush();
}

bool toggle(Field field) {
    const bool on = model().*field == 0;
    set(field, on ? 1 : 0);
    return on;
}

void noteHallReached() {
    if (settings().getInt(kHallReached) == 0) settings().setInt(kHallReached, 1);
}

void noteStoreRebuilt() {
    settings().setInt(kStoreNeedsRebuild, 0);
    settings().flush();
    DBUtil::setIsUpdateSql(false);
}

}  // namespace game::preferences
