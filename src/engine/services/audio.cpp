/*
 * Plays music and effects through SDL_mixer and keeps its own state when there is no device.
 * `Audio` holds volumes, flags and effect ids, while `Device` owns the loaded sounds and exists
 * only while the mixer is open. Without it, calls still update the state and tell the observer.
 * Opening it passes on the volumes but does not start music requested earlier.
 */
#include "engine/services/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kBufferFrames = 1024;
constexpr int kEffectChannels = 32;
constexpr int kAllChannels = -1;

// Expects 0 to 1, to which the volume setters clamp; 0.5 gives half of `MIX_MAX_VOLUME`.
int mixerVolume(double volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

// The mixer counts repeats after the first playing, and -1 means without end.
int repeats(bool loop) {
    return loop ? -1 : 0;
}

// An empty name is passed over silently, while a missing file is reported.
std::optional<files::Path> locateSound(std::string_view file) {
    auto path = files::locate(file);
    if (!path && !file.empty()) reportMissing("sound", file);
    return path;
}

}  // namespace

/// The open mixer, with what it has decoded.
class Audio::Device {
public:
    // As many channels as `channels_` has entries, so a channel's number can index it.
    Device() { Mix_AllocateChannels(kEffectChannels); }

    ~Device() {
        // Music and chunks must be freed while the mixer is open. Left to the members' own
        // destructors, this would happen after it has closed.
        music_.reset();
        channels_ = {};
        decoded_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void playMusic(const files::Path& path, bool loop) {
        music_.reset(Mix_LoadMUS(path.c_str()));
        if (!music_) return log("cannot play {}: {}", path.string(), Mix_GetError());
        Mix_PlayMusic(music_.get(), repeats(loop));
    }

    void playEffect(int id, const files::Path& path, bool loop, bool keepDecoded) {
        Chunk chunk = decoded_.contains(path) ? decoded_[path] : decode(path);
        // A failed decoding is kept too, as null, so such a file is tried and logged once while
        // the device stays open.
        if (keepDecoded) decoded_[path] = chunk;
        const int channel = chunk ? Mix_PlayChannel(kAllChannels, chunk.get(), repeats(loop)) : -1;
        // The channel shares ownership of the chunk, which must outlive its playing even when it
        // is not in `decoded_`. With all channels busy the mixer returns -1 and the effect is
        // dropped.
        if (channel >= 0) channels_[channel] = {id, std::move(chunk)};
    }

    void stopEffect(int id) {
        for (int channel = 0; channel < kEffectChannels; ++channel) {
            // An id stays with its channel after the sound ends, until another effect takes the
            // channel; halting an idle channel changes nothing.
            if (channels_[channel].id == id) Mix_HaltChannel(channel);
        }
    }

private:
    using Chunk = std::shared_ptr<Mix_Chunk>;

    struct Playing {
        int id = 0;
        Chunk chunk;
    };

    static Chunk decode(const files::Path& path) {
        if (Mix_Chunk* chunk = Mix_LoadWAV(path.c_str())) return {chunk, Mix_FreeChunk};
        log("cannot play {}: {}", path.string(), Mix_GetError());
        return nullptr;
    }

    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
    std::map<files::Path, Chunk> decoded_;
    std::array<Playing, kEffectChannels> channels_;
};

Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::openDevice() {
    if (device_) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
        return log("no audio device, playing without sound: {}", SDL_GetError());
    }
    // Made only once the mixer is open. After a failure `device_` stays null and a later call
    // tries again.
    device_ = std::make_unique<Device>();
    // Volumes may have been set before there was a device.
    setMusicVolume(musicVolume_);
    setEffectsVolume(effectsVolume_);
}

void Audio::closeDevice() {
    device_.reset();
}

void Audio::playMusic(std::string_view file, bool loop) {
    // Comes before the lookup, so a missing file still ends the old music.
    stopMusic();
    const auto path = locateSound(file);
    if (!path) return;
    musicPlaying_ = true;
    if (observer_) observer_(file);
    if (device_) device_->playMusic(*path, loop);
}

void Audio::stopMusic() {
    // Clears the pause, so it does not carry over to the next music.
    resumeMusic();
    musicPlaying_ = false;
    if (device_) Mix_HaltMusic();
}

void Audio::pauseMusic() {
    // Pausing while no music has been started leaves nothing marked as paused.
    musicPaused_ = musicPlaying_;
    if (device_ && musicPaused_) Mix_PauseMusic();
}

void Audio::resumeMusic() {
    musicPaused_ = false;
    if (device_) Mix_ResumeMusic();
}

int Audio::playEffect(std::string_view file, bool loop) {
    const auto path = locateSound(file);
    if (!path) return 0;
    // Counted without a device too, so callers get a distinct id either way; 0 stands for a file
    // that was not found.
    const int id = ++lastEffectId_;
    if (observer_) observer_(file);
    // Shipped sounds come again and again; files from elsewhere would pile up.
    if (device_) device_->playEffect(id, *path, loop, files::Path(file).is_relative());
    return id;
}

void Audio::stopEffect(int id) {
    if (device_) device_->stopEffect(id);
}

void Audio::stopAllEffects() {
    if (device_) Mix_HaltChannel(kAllChannels);
}

void Audio::pauseAllEffects() {
    if (device_) Mix_Pause(kAllChannels);
}

void Audio::resumeAllEffects() {
    if (device_) Mix_Resume(kAllChannels);
}

void Audio::setMusicVolume(double volume) {
    musicVolume_ = std::clamp(volume, 0.0, 1.0);
    if (device_) Mix_VolumeMusic(mixerVolume(musicVolume_));
}

void Audio::setEffectsVolume(double volume) {
    effectsVolume_ = std::clamp(volume, 0.0, 1.0);
    if (device_) Mix_Volume(kAllChannels, mixerVolume(effectsVolume_));
}

Audio& audio() {
    // Never destroyed: the mixer cannot be closed once SDL has been shut down.
    static auto* const instance = new Audio;
    return *instance;
}

}  // namespace engine
