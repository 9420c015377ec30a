/*
 * Decides whether a sound reaches the audio engine, and which file it is. Numbered effects and the
 * wheel's voices are turned into a path and then pass through playEffect, the one gate for
 * effects; music goes through PlayBgSound and has its own switch. `music_` keeps what was last
 * asked for even while music is off, whereas `loaded_` changes only when the engine is given a
 * file or stopped, so the two can differ.
 */
#include "core/sound.h"

#include "core/checked.h"
#include "core/model.h"
#include "core/services.h"
#include "core/utils.h"
#include "engine/services/audio.h"

namespace game {
namespace {

constexpr double kMusicBelowEffects = 0.06;

/// By the wheel's animal number, from 1.
constexpr const char* kAnimalVoices[] = {
    "Sound/AnimalsAudio/Dove.mp3",    "Sound/AnimalsAudio/Swallow.mp3",        "Sound/AnimalsAudio/Shark.mp3",
    "Sound/AnimalsAudio/Rabbit.mp3",  "Sound/AnimalsAudio/Monkey.mp3",         "Sound/AnimalsAudio/animal_tongpei.mp3",
    "Sound/AnimalsAudio/Panda.mp3",   "Sound/AnimalsAudio/Lion.mp3",           "Sound/AnimalsAudio/Eagle.mp3",
    "Sound/AnimalsAudio/Peacock.mp3", "Sound/AnimalsAudio/animal_tongsha.mp3",
};

// The cue outranks the jackpot, and the jackpot the animal. Animal 1 reads entry 0 and animal 11
// the last; other numbers give null, which the caller takes as silence.
const char* animalsFile(int jackpot, int animal, AnimalsCue cue) {
    if (cue == AnimalsCue::Start) return "Sound/AnimalsAudio/animal_startgame.mp3";
    if (cue == AnimalsCue::Stop) return "Sound/AnimalsAudio/animal_stopgame.mp3";
    if (jackpot == 1) return "Sound/AnimalsAudio/animal_jackpot.mp3";
    const auto* voice = lookup(kAnimalVoices, std::int64_t{animal} - 1);
    return voice ? *voice : nullptr;
}

}  // namespace

Sound& Sound::getInstance() {
    return processService<Sound>([] { return new Sound; });
}

void Sound::PlayBgSound(std::string_view file) {
    music_ = file;
    if (model().musicOn != 1) return;
    loaded_ = file;
    audio().playMusic(music_);
}

void Sound::StopBgSound() {
    audio().stopMusic();
    loaded_.clear();
}

bool Sound::holdsMusic(std::string_view file) const {
    return audio().isMusicPlaying() && loaded_ == file;
}

void Sound::applyMusicVolume() {
    // A model volume of 0.5 gives 0.44; anything up to 0.06 gives 0 instead of a negative volume.
    audio().setMusicVolume(std::max(0.0, model().musicVolume - kMusicBelowEffects));
}

int Sound::playEffect(std::string_view file, bool loop) {
    const XOLModel& state = model();
    if (state.effectsOn != 1 || state.resumedInTable || state.recording != 0) return 0;
    return audio().playEffect(file, loop);
}

void Sound::playGameEffect(GameEffectId id, int sex) {
    if (model().effectsOn != 1) return;
    if (const char* file = gameEffectFile(id, sex, Utils::randomFraction())) playEffect(file);
}

void Sound::playAnimalsGameEffect(int jackpot, int animal, AnimalsCue cue) {
    if (const char* file = animalsFile(jackpot, animal, cue)) playEffect(file);
}

}  // namespace game
