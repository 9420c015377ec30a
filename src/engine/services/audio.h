#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace engine {

/// One channel of music and any number of effects, from resource files or absolute paths. Until a device is opened,
/// and where there is none, everything works but nothing is decoded or heard.
class Audio {
public:
    /// Hears the name of each piece of music and each effect that starts.
    using Observer = std::function<void(std::string_view file)>;

    Audio();
    ~Audio();

    void openDevice();
    void closeDevice();
    void setObserver(Observer observer) { observer_ = std::move(observer); }

    void playMusic(std::string_view file, bool loop = true);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// From `playMusic` to `stopMusic`, paused or not.
    bool isMusicPlaying() const { return musicPlaying_; }
    bool isMusicPaused() const { return musicPaused_; }

    /// Returns the effect's id, or 0 if the file is missing.
    int playEffect(std::string_view file, bool loop = false);
    /// Harmless for an effect that has ended.
    void stopEffect(int id);
    void stopAllEffects();
    /// These concern the effects that are playing; later ones play as usual.
    void pauseAllEffects();
    void resumeAllEffects();

    /// Volumes are clamped to 0..1.
    void setMusicVolume(double volume);
    void setEffectsVolume(double volume);
    double musicVolume() const { return musicVolume_; }
    double effectsVolume() const { return effectsVolume_; }

private:
    class Device;

    std::unique_ptr<Device> device_;
    Observer observer_;
    double musicVolume_ = 1;
    double effectsVolume_ = 1;
    int lastEffectId_ = 0;
    bool musicPlaying_ = false;
    bool musicPaused_ = false;
};

Audio& audio();

}  // namespace engine
