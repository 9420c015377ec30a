#pragma once

#include <functional>
#include <string>
#include <vector>

namespace art {

constexpr int kSampleRate = 44100;

/// Mono, from -1 to 1.
using Samples = std::vector<float>;

/// A recipe for a sound. `a + b` plays both at once; the members return changed copies. Times are seconds.
class Clip {
public:
    /// Adds the sound to a track, which it lengthens as needed, from a time on and at a gain.
    using Mixer = std::function<void(Samples& track, double start, double gain)>;

    /// Silence.
    Clip() = default;
    explicit Clip(Mixer mixer) : mixers_{std::move(mixer)} {}

    Clip after(double delay) const;
    Clip gain(double factor) const;
    Clip repeated(int count, double interval) const;
    /// `count` times at uneven moments and strengths within `duration`.
    Clip scattered(int count, double duration) const;

    /// The finished sound: as loud as every other, never clipping, and silent at both ends.
    Samples render() const;

    Clip& operator+=(const Clip& other);
    friend Clip operator+(Clip a, const Clip& b) { return a += b; }

private:
    void mix(Samples& track, double start, double gain) const;

    std::vector<Mixer> mixers_;
};

enum class Timbre { Bell, Pluck, Wood, Flute, Brass, Pad };

/// One note; `pitch` is in MIDI semitones, 60 being middle C.
Clip note(Timbre timbre, double pitch, double duration);
/// Notes such as "C5 E5 - G#5", one every `step` seconds; "-" is a rest. The last one rings on.
Clip melody(Timbre timbre, const std::string& notes, double step = 0.11);
/// A dying tone that glides between two frequencies in hertz.
Clip glide(double from, double to, double duration);
/// Noise around a frequency that glides likewise. It swells for the share `attack` of its time, then dies.
Clip noise(double from, double to, double duration, double attack = 0.02);

}  // namespace art
