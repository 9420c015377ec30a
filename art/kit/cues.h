#pragma once

#include "kit/synth.h"

/// Ready-made sounds.
namespace art {

Clip click();
Clip clockTick();
Clip chipClack(int count = 1);
Clip coinJingle(int count = 6);
Clip cardFlick();
Clip diceRattle(double duration = 1);
Clip whoosh(double duration = 0.4);
Clip thud();
Clip explosion();
Clip gong();
/// Ticks whose spacing moves from one interval to the other, as a wheel's do.
Clip ratchet(double firstInterval, double lastInterval, double duration);
/// A win, from 1 (small) to 3 (a jackpot).
Clip fanfare(int grandeur = 1);
Clip sigh();

enum class Speaker { Man, Woman };

/// Stands for a spoken line: a note for each character, and the same tune for the same words.
Clip speech(Speaker speaker, const std::string& words);

/// Sixteen calm pentatonic bars that loop. Each seed is another tune; `key` is the tonic's MIDI pitch.
Clip music(int seed, double beatsPerMinute = 84, int key = 60);

}  // namespace art
