#pragma once

#include <random>

#include "engine/gfx/canvas.h"
#include "engine/scene/node.h"

namespace engine {

/// Emits particles around its position, as a property list describes them. Its keys, all optional but the first:
/// "picture"; "rate" (a second), "burst" (at the start) and "duration" (of the emission; 0 is for ever); "life";
/// "width" and "height" of the source; "speed", "angle" (anticlockwise from the right) and "spread" (degrees);
/// "gravity"; "spin" (degrees a second, either way); "startSize" and "endSize"; "colors" ("#rrggbb #rrggbb ...").
/// Life, speed and size vary from particle to particle. Particles add their light, and fade at the end.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(std::string_view file);

    std::size_t particleCount() const { return particles_.size(); }

protected:
    void draw(Canvas& canvas, const Affine& transform, float alpha) override;

private:
    struct Recipe {
        Picture picture;
        float rate, burst, duration, life;
        Size source;
        float speed, angle, spread, gravity, spin, startSize, endSize;
        std::vector<Color> colors;
    };

    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float life, spin, scale;
        Color color;
        float age = 0;
    };

    static Recipe load(std::string_view file);
    float between(float low, float high);
    void emit();
    void step(float seconds);

    Recipe recipe_;
    std::vector<Particle> particles_;
    std::minstd_rand random_;
    float due_;
    float elapsed_ = 0;
};

}  // namespace engine
