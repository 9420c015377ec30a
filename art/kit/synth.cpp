/*
 * Describes sounds as clips and renders them to samples. Each clip holds mixers, which add their
 * sound to a shared track at a given start and gain; the members that return changed copies wrap
 * them in a mixer that alters those two values. No sample is computed until render runs the
 * mixers, after which it levels the whole track and fades its ends.
 */
#include "kit/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <random>
#include <sstream>
#include <stdexcept>

#include "kit/effects.h"

namespace art {
namespace {

constexpr double kLoudness = 0.16;  // The root mean square of a sound's loudest moment.
constexpr double kCeiling = 0.8;    // Leaves the encoder room to overshoot.
constexpr int kMoment = kSampleRate / 10;
constexpr int kEdge = kSampleRate / 1000;

struct Partial {
    double ratio, level;
};

struct Instrument {
    double attack;  // Seconds.
    double decay;   // How often the fundamental falls by e in the course of a note.
    std::array<Partial, 4> partials;
};

/// In the order of `Timbre`.
constexpr std::array<Instrument, 6> kInstruments{{
    {0.002, 4.5, {{{1, 1}, {2, 0.3}, {2.76, 0.22}, {5.4, 0.08}}}},
    {0.003, 4, {{{1, 1}, {2, 0.5}, {3, 0.28}, {4, 0.14}}}},
    {0.001, 7, {{{1, 1}, {2.4, 0.3}, {3.9, 0.25}, {6.2, 0.08}}}},
    {0.03, 0.9, {{{1, 1}, {2, 0.22}, {3, 0.09}, {4, 0.02}}}},
    {0.02, 1, {{{1, 0.8}, {2, 0.6}, {3, 0.45}, {4, 0.3}}}},
    {0.5, 0.7, {{{1, 0.7}, {1.004, 0.5}, {2, 0.2}, {3, 0.05}}}},
}};

/// A clip of `duration` seconds. `makeSource` gives a callable that yields each sample from the share of time gone.
template <class MakeSource>
Clip generated(double duration, MakeSource makeSource) {
    return Clip([=](Samples& track, double start, double gain) {
        // The start must not be negative, since it is cast to an unsigned type.
        const size_t first = start * kSampleRate;
        const size_t count = duration * kSampleRate;
        track.resize(std::max(track.size(), first + count));
        // A source carries state from sample to sample, so each mix makes a new one. The index of
        // the first sample serves noise as its seed, which makes the repeats of one clip differ.
        auto source = makeSource(first);
        for (size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / count;
            // Adding lets sounds overlap. The last factor fades out the final fifth: at t = 0.9 it
            // is 0.5.
            track[first + i] += gain * source(t) * std::min(1.0, (1 - t) * 5);
        }
    });
}

int pitchOf(const std::string& name) {
    constexpr std::string_view kOctave = "C D EF G A B";
    // A letter's place in the string is its distance from C in semitones, with blanks where the
    // sharps lie. G is at 7, so "G#5" gives 12 * 6 + 7 + 1 = 80.
    const size_t step = kOctave.find(name.front());
    const bool sharp = name.size() == 3 && name[1] == '#';
    if (step == kOctave.npos || name.size() != 2u + sharp || !std::isdigit(name.back())) {
        throw std::runtime_error("\"" + name + "\" is not a note");
    }
    return 12 * (name.back() - '0' + 1) + step + sharp;
}

double loudestMoment(const Samples& track) {
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < track.size(); ++i) {
        energy += track[i] * track[i];
        // Keeps a running sum over the last kMoment samples. A track shorter than that is still
        // divided by kMoment, as if silence filled the rest.
        if (i >= kMoment) energy -= track[i - kMoment] * track[i - kMoment];
        most = std::max(most, energy);
    }
    return std::sqrt(most / kMoment);
}

}  // namespace

void Clip::mix(Samples& track, double start, double gain) const {
    for (const Mixer& mixer : mixers_) mixer(track, start, gain);
}

Clip& Clip::operator+=(const Clip& other) {
    mixers_.insert(mixers_.end(), other.mixers_.begin(), other.mixers_.end());
    return *this;
}

Clip Clip::after(double delay) const {
    // The lambda holds a copy of the clip, so chains of temporaries work, and their delays add up.
    return Clip([*this, delay](Samples& track, double start, double gain) { mix(track, start + delay, gain); });
}

Clip Clip::gain(double factor) const {
    return Clip([*this, factor](Samples& track, double start, double gain) { mix(track, start, gain * factor); });
}

Clip Clip::repeated(int count, double interval) const {
    return Clip([=, *this](Samples& track, double start, double gain) {
        for (int i = 0; i < count; ++i) mix(track, start + i * interval, gain);
    });
}

Clip Clip::scattered(int count, double duration) const {
    return Clip([=, *this](Samples& track, double start, double gain) {
        for (int i = 0; i < count; ++i) {
            // Ten copies in 2 seconds get slots of 0.2 seconds: copy 3 starts at 0.6 plus 0.16
            // times its scatter value.
            mix(track, start + duration * (i + 0.8 * scatter(i, count)) / count, gain * (0.45 + 0.55 * scatter(i)));
        }
    });
}

Samples Clip::render() const {
    Samples track;
    mix(track, 0, 1);
    float peak = 0;
    for (const float sample : track) peak = std::max(peak, std::abs(sample));
    // This also stops an empty track, for which the divisions and `size() - 1` below would go
    // wrong.
    if (peak == 0) throw std::runtime_error("the sound is silent");

    // The smaller gain wins. A loudest moment of 0.4 and a peak of 1.5 allow 0.4 and 0.53, so
    // loudness decides; a sound with sharp spikes is held back by the ceiling instead.
    const double level = std::min(kLoudness / loudestMoment(track), kCeiling / peak);
    for (size_t i = 0; i < track.size(); ++i) {
        track[i] *= level * std::min(1.0, static_cast<double>(std::min(i, track.size() - 1 - i)) / kEdge);
    }
    return track;
}

Clip note(Timbre timbre, double pitch, double duration) {
    const Instrument& instrument = kInstruments[static_cast<int>(timbre)];
    // Radians per sample. Pitch 69 is 440 hertz and 12 semitones double it, so 81 gives 880.
    const double angle = 2 * kPi * 440 * std::exp2((pitch - 69) / 12) / kSampleRate;
    Clip sum;
    for (const Partial partial : instrument.partials) {
        // Leaves out partials above 0.4 of the sample rate, 17,640 hertz. Beyond half the rate
        // they would fold back as false tones.
        if (angle * partial.ratio > 0.8 * kPi) continue;
        // A shrinking rotation makes a dying sine for one multiplication a sample. High partials die first.
        const double loss = instrument.decay * std::sqrt(partial.ratio) / (duration * kSampleRate);
        // Over the whole note a partial falls by e `decay * sqrt(ratio)` times, so one at ratio 4
        // dies twice as fast as the fundamental.
        const std::complex<double> turn = std::polar(std::exp(-loss), angle * partial.ratio);
        // Makes `t * rise` the seconds gone over the attack: a note of 0.5 seconds with an attack
        // of 0.02 is at full strength from t = 0.04.
        const double rise = duration / instrument.attack;
        sum += generated(duration, [=](size_t) {
            return [=, phasor = std::complex<double>(partial.level)](double t) mutable {
                phasor *= turn;
                return phasor.imag() * std::min(1.0, t * rise);
            };
        });
    }
    return sum;
}

Clip melody(Timbre timbre, const std::string& notes, double step) {
    const bool sustained = kInstruments[static_cast<int>(timbre)].decay <= 1;
    std::istringstream names(notes);
    Clip tune;
    double time = 0;
    for (std::string name; names >> name; time += step) {
        // At a step of 0.11 the last note lasts 0.56 seconds, a sustained one 0.1265 and any other
        // 0.36. Sustained notes fade little, so a long overlap would blur them. The string must
        // end right after the last name, or eof is not yet set there.
        const double duration = names.eof() ? step + 0.45 : sustained ? step * 1.15 : step + 0.25;
        if (name != "-") tune += note(timbre, pitchOf(name), duration).after(time);
    }
    return tune;
}

Clip glide(double from, double to, double duration) {
    return generated(duration, [=](size_t) {
        return [=, phase = 0.0](double t) mutable {
            // Summing the phase keeps the wave unbroken while the frequency moves. It moves by
            // equal ratios, from 200 to 800 hertz through 400 halfway, so both ends must be above
            // 0.
            phase += 2 * kPi * from * std::pow(to / from, t) / kSampleRate;
            return std::sin(phase) * std::min(1.0, t * 50) * (1 - t);
        };
    });
}

Clip noise(double from, double to, double duration, double attack) {
    return generated(duration, [=](size_t seed) {
        // A state-variable filter, which is stable below a sixth of the sample rate.
        return [=, random = std::minstd_rand(seed + 1), low = 0.0, band = 0.0](double t) mutable {
            // `from` must be above 0, as the result is divided by the root of this rate. The cap
            // takes hold at about 7,019 hertz.
            const double rate = std::min(1.0, 2 * kPi * (from + (to - from) * t) / kSampleRate);
            low += rate * band;
            band += rate * (2.0 * random() / random.max() - 1 - low - 0.7 * band);
            const double envelope = t < attack ? t / attack : std::pow((1 - t) / (1 - attack), 2);
            // A lower frequency lets a narrower band of the noise through; the division evens out
            // the strength.
            return band * envelope / std::sqrt(rate);
        };
    });
}

}  // namespace art
