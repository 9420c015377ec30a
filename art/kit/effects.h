#pragma once

#include "kit/brush.h"

/// Light and motion. `t` is an animation's time, from 0 to 1; a loop looks at 1 as it does at 0.
namespace art {

/// A loop from 0 to 1 to 0 to -1 and back.
double swing(double t);
/// A loop from 0 to 1 and back.
double pulse(double t);
/// A figure from 0 to 1 that looks random and depends only on the arguments.
double scatter(int index, int seed = 0);

Brush glow(Color color = kGoldLight);
Brush rays(Color color = kGoldLight.alpha(0.7), int count = 12);
Brush sparkle(Color color = kWhite);

/// Loop: turning rays and a breathing glow, behind a prize.
Brush halo(double t, Color color = kGoldLight);
/// Loop: sparkles that twinkle in turn all over the box.
Brush sparkles(double t, int count = 8, Color color = kAmount);
/// Loop: a band of light that crosses `brush`.
Brush shining(Brush brush, double t);
/// Loop: a throbbing outline, around a winning seat or area. It keeps a margin of 12 points.
Brush neon(double t, Shape shape, Color color = kGoldLight);
/// Loop: a ring of beads whose light goes round.
Brush spinner(double t = 0, Color color = kGoldLight);
/// Loop: fire that rises from the bottom edge.
Brush flames(double t);
/// Loop: copies of `piece` that tumble down through the box.
Brush shower(double t, Brush piece, int count = 14, double size = 40);
/// A bolt from left to right, different for every `t`.
Brush lightning(double t, Color color = 0x7CC8FF);

/// Once: a flash, a ring and sparks that fly out and fade.
Brush burst(double t, Color color = kGoldLight);
/// Once: a shell of falling sparks.
Brush firework(double t, Color color = kGoldLight);
/// Once: copies of `piece` that fly out from the centre and fade.
Brush spray(double t, Brush piece, int count = 10, double size = 30);
/// Once: `brush` springs up from nothing in the first third, then stays.
Brush popping(Brush brush, double t);

}  // namespace art
