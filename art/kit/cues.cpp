/*
 * Builds sounds from the synth's notes, noises and glides, laid over each other with `+` and
 * placed in time with `after`. The effects are short sums of this kind, while `music` layers tunes
 * from `phrase` over bars from `accompaniment`. Nothing is stored between calls: variety comes
 * from `scatter`, so equal arguments choose equal notes. Tunes count in steps of the scale, which
 * `pentatonic` turns into semitones above a MIDI pitch.
 */
#include "kit/cues.h"

#include <algorithm>
#include <array>

#include "kit/effects.h"

namespace art {
namespace {

/// The semitones from the tonic to a step, 0 or more, of the major pentatonic scale.
int pentatonic(int step) {
    constexpr std::array kScale{0, 2, 4, 7, 9};
    // Five steps make an octave: step 7 is one octave plus entry 2 of the scale, so 12 + 4 = 16
    // semitones.
    return step / 5 * 12 + kScale[step % 5];
}

/// Four bars of tune that wander by small steps and come to rest on `home`.
Clip phrase(int seed, Timbre timbre, int key, int home, double beat) {
    constexpr std::array<std::string_view, 4> kRhythms{"x.xxx.x.", "x..xx.x.", "x.x.xxx.", "xxx.x..."};
    Clip tune;
    int step = 5;
    for (int eighth = 0; eighth < 24; ++eighth) {
        // One rhythm is drawn for each bar of eight eighths. A rest skips the move as well, so the
        // tune goes on from the last step that sounded.
        if (kRhythms[scatter(eighth / 8, seed) * kRhythms.size()][eighth % 8] != 'x') continue;
        constexpr std::array kMoves{-2, -1, -1, 1, 1, 2};
        const int move = kMoves[scatter(eighth, seed + 50) * kMoves.size()];
        // A move that would leave steps 2 to 9 is turned round: from 9, a move of 2 becomes -2 and
        // leads to 7. This also keeps negative steps away from `pentatonic`, which would index
        // before its scale.
        step += step + move < 2 || step + move > 9 ? -move : move;
        const double duration = beat * (timbre == Timbre::Flute ? 0.95 : 2.2);
        tune += note(timbre, key + pentatonic(step), duration).gain(eighth % 4 ? 0.75 : 1).after(eighth * beat / 2);
    }
    // The closing note starts the fourth bar and lasts until beat 15.2, just short of the 16 beats
    // after which `music` starts the next phrase.
    return tune + note(timbre, key + pentatonic(home), 3.2 * beat).after(12 * beat);
}

// A held pad under a broken chord, an octave below `key`. For root 0 the steps 0, 3, 5, 3 give 0,
// 7, 12, 7 semitones, and each pluck is long enough to reach the bar's end.
Clip accompaniment(int root, int key, double beat) {
    Clip bar = note(Timbre::Pad, key - 12 + pentatonic(root), 4 * beat).gain(0.3);
    constexpr std::array kBrokenChord{0, 3, 5, 3};
    for (int i = 0; i < 4; ++i) {
        const int pitch = key - 12 + pentatonic(root + kBrokenChord[i]);
        bar += note(Timbre::Pluck, pitch, (4 - i) * beat).gain(i ? 0.28 : 0.42).after(i * beat);
    }
    return bar;
}

}  // namespace

Clip click() {
    return note(Timbre::Wood, 84, 0.09) + noise(3000, 2000, 0.015).gain(0.3);
}

Clip clockTick() {
    return note(Timbre::Wood, 91, 0.05) + noise(4000, 4000, 0.01).gain(0.4);
}

Clip chipClack(int count) {
    const Clip clack = note(Timbre::Wood, 100, 0.05) + note(Timbre::Wood, 104.5, 0.04).after(0.028).gain(0.6) +
                       noise(5000, 3500, 0.02).gain(0.5);
    // The span grows with the count, so more chips clack for longer, not more densely.
    return clack.scattered(count, 0.055 * count);
}

Clip coinJingle(int count) {
    Clip jingle;
    for (int i = 0; i < count; ++i) {
        // The random delay is less than half a slot, so the coins keep their order.
        jingle += note(Timbre::Bell, 91 + pentatonic(scatter(i, count) * 6), 0.3).after(0.06 * (i + scatter(i) / 2));
    }
    return jingle;
}

Clip cardFlick() {
    return noise(2200, 5200, 0.09, 0.4) + noise(1200, 900, 0.025).after(0.07);
}

Clip diceRattle(double duration) {
    const int knocks = duration * 16;
    return (note(Timbre::Wood, 88, 0.04) + noise(2400, 1800, 0.025)).scattered(knocks, duration) +
           note(Timbre::Wood, 76, 0.06).scattered(knocks / 2 + 1, duration);
}

Clip whoosh(double duration) {
    return noise(400, 3000, duration, 0.55);
}

Clip thud() {
    return glide(190, 55, 0.22) + noise(600, 200, 0.07).gain(0.5);
}

Clip explosion() {
    return noise(900, 60, 1) + glide(130, 35, 0.6);
}

Clip gong() {
    return note(Timbre::Bell, 50, 1.6) + note(Timbre::Bell, 57.3, 1.3).gain(0.5) + noise(900, 400, 0.3).gain(0.2);
}

Clip ratchet(double firstInterval, double lastInterval, double duration) {
    Clip ticks;
    // The gap is interpolated at the current time: with intervals 0.05 and 0.25 over 1 second,
    // ticks fall at 0, 0.05, 0.11 and so on. `firstInterval` must be above 0, or the time would
    // never leave 0.
    for (double time = 0; time < duration; time += firstInterval + (lastInterval - firstInterval) * time / duration) {
        ticks += clockTick().after(time);
    }
    return ticks;
}

Clip fanfare(int grandeur) {
    if (grandeur <= 1) return melody(Timbre::Bell, "C5 E5 G5 C6", 0.09);
    const Clip call =
        melody(Timbre::Brass, "G4 C5 E5 G5 - E5 G5") + melody(Timbre::Brass, "E4 G4 C5 E5 - C5 E5").gain(0.6);
    if (grandeur == 2) return call + coinJingle(5).gain(0.4).after(0.66);
    return call + (melody(Timbre::Brass, "A5 G5 A5 C6", 0.15) + gong() + coinJingle(18).gain(0.45)).after(1);
}

Clip sigh() {
    return melody(Timbre::Flute, "A4 G4 E4 C4", 0.17);
}

Clip speech(Speaker speaker, const std::string& words) {
    constexpr int kMostNotes = 8;
    constexpr double kSyllable = 0.12;
    int seed = 0;
    int characters = 0;
    for (const unsigned char byte : words) {
        // The remainder keeps the next product within an int: it peaks near 131 million.
        seed = (seed * 131 + byte) % 1'000'003;
        // Skips UTF-8 continuation bytes, so a Chinese character of three bytes counts once.
        characters += (byte & 0xC0) != 0x80;
    }
    const bool man = speaker == Speaker::Man;
    // Empty words still give two notes, and long ones stop at eight.
    const int count = std::clamp(characters, 2, kMostNotes);
    Clip line;
    for (int i = 0; i < count; ++i) {
        const int pitch = (man ? 50 : 69) + pentatonic(scatter(i, seed) * 7);
        const double duration = kSyllable * (i + 1 == count ? 2.4 : 1.1);
        const Clip syllable =
            note(man ? Timbre::Brass : Timbre::Flute, pitch, duration) + note(Timbre::Pluck, pitch, duration);
        line += syllable.after(kSyllable * (i + 0.3 * scatter(i, seed + 1)));
    }
    return line;
}

Clip music(int seed, double beatsPerMinute, int key) {
    constexpr std::array kRoots{0, 4, 1, 3, 0, 4, 3, 0};
    const double beat = 60 / beatsPerMinute;
    // Three phrases share a seed, so they are one tune with different closing steps. The last
    // note's echo ends at beat 48 + 12 + 3.2 + 0.75 = 63.95 of 64, so a longer closing note or a
    // later echo would cross the loop's seam.
    const Clip tune = phrase(seed, Timbre::Pluck, key, 3, beat) +
                      phrase(seed, Timbre::Pluck, key, 5, beat).after(16 * beat) +
                      phrase(seed + 100, Timbre::Flute, key, 8, beat).gain(0.45).after(32 * beat) +
                      phrase(seed, Timbre::Pluck, key, 5, beat).after(48 * beat);
    // Every note has died by the last bar line, so the loop's seam is silent.
    Clip piece = tune + tune.gain(0.2).after(0.75 * beat);
    for (int bar = 0; bar < 16; ++bar)
        piece += accompaniment(kRoots[bar % kRoots.size()], key, beat).after(4 * bar * beat);
    return piece;
}

}  // namespace art
