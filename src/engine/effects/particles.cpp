/*
 * Emits, moves and draws short-lived squares of one picture, as a recipe file describes. A timer
 * for every frame adds up how many particles are due, emits the whole ones, ages and moves the
 * living and drops the expired. Drawing changes no state: size, rotation and fade follow from each
 * particle's age. When the duration is over and the last particle has gone, the timer cancels
 * itself.
 */
#include "engine/effects/particles.h"

#include <algorithm>
#include <sstream>

#include "engine/gfx/pictures.h"
#include "engine/services/dictionary.h"

namespace engine {
namespace {

constexpr float kLeastShare = 0.5f;
constexpr float kFadeInShare = 0.1f;
constexpr float kFadeOutShare = 0.4f;

std::vector<Color> parseColors(const std::string& list) {
    std::vector<Color> colors;
    std::istringstream words(list);
    // The first character of each word is skipped as a prefix, so "#FF8000" gives 255, 128, 0.
    for (std::string word; words >> word;) colors.push_back(rgb(std::strtoul(word.c_str() + 1, nullptr, 16)));
    if (colors.empty()) colors.push_back(kWhite);
    return colors;
}

// The generator starts from its default seed, so systems differ from one another but the sequence
// of seeds is the same in every run.
unsigned nextSeed() {
    static std::mt19937 seeds;
    return seeds();
}

}  // namespace

ParticleSystem::ParticleSystem(std::string_view file) : recipe_(load(file)), random_(nextSeed()), due_(recipe_.burst) {
    everyFrame(&ParticleSystem::step);
}

ParticleSystem::Recipe ParticleSystem::load(std::string_view file) {
    Dictionary keys = loadDictionary(file);
    const auto number = [&](const char* key, float fallback = 0) {
        // Extraction from an empty text fails before it touches the number, so the fallback stays.
        std::istringstream(keys[key]) >> fallback;
        return fallback;
    };
    return {.picture = pictures::get(keys["picture"]),
            .rate = number("rate"),
            .burst = number("burst"),
            .duration = number("duration"),
            .life = number("life", 1),
            .source = {number("width"), number("height")},
            .speed = number("speed"),
            .angle = number("angle", 90),
            .spread = number("spread", 360),
            .gravity = number("gravity"),
            .spin = number("spin"),
            .startSize = number("startSize", 24),
            .endSize = number("endSize"),
            .colors = parseColors(keys["colors"])};
}

float ParticleSystem::between(float low, float high) {
    return std::lerp(low, high, std::generate_canonical<float, 24>(random_));
}

void ParticleSystem::emit() {
    // The spread is centred on the angle: 90 with a spread of 60 gives headings from 60 to 120
    // degrees.
    const float heading = radians(recipe_.angle + recipe_.spread * between(-0.5f, 0.5f));
    particles_.push_back(
        {.position = recipe_.source.at({between(-0.5f, 0.5f), between(-0.5f, 0.5f)}),
         .velocity = Vec2{std::cos(heading), std::sin(heading)} * recipe_.speed * between(kLeastShare, 1),
         .life = recipe_.life * between(kLeastShare, 1),
         .spin = radians(recipe_.spin * between(-1, 1)),
         .scale = between(kLeastShare, 1),
         .color = recipe_.colors[random_() % recipe_.colors.size()]});
}

void ParticleSystem::step(float seconds) {
    elapsed_ += seconds;
    const bool emitting = recipe_.duration <= 0 || elapsed_ <= recipe_.duration;
    if (emitting) due_ += recipe_.rate * seconds;
    // The fraction left over carries to the next step: at a rate of 50 and steps of 0.03 s, 1.5
    // are due, one is emitted, and the next step has 2. The burst is in the count from the start,
    // so it comes out in the first step.
    for (; due_ >= 1; --due_) emit();

    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity.y -= recipe_.gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    // This also keeps drawing in range: a particle that survives has an age below its life, so the
    // division there is never by zero and the share lived stays under 1.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (!emitting && particles_.empty()) cancel(&ParticleSystem::step);
}

void ParticleSystem::draw(Canvas& canvas, const Affine& transform, float alpha) {
    if (!recipe_.picture) return;
    for (const Particle& particle : particles_) {
        const float lived = particle.age / particle.life;
        const float side = std::lerp(recipe_.startSize, recipe_.endSize, lived) * particle.scale;
        const float cosine = std::cos(particle.spin * particle.age);
        const float sine = std::sin(particle.spin * particle.age);
        const Affine place{cosine, sine, -sine, cosine, particle.position.x, particle.position.y};
        // Full strength lasts from 0.1 to 0.6 of the life. At 0.05 the fade-in gives 0.5, and at
        // 0.8 the fade-out gives 0.2 / 0.4, again 0.5.
        const float strength = std::min({lived / kFadeInShare, (1 - lived) / kFadeOutShare, 1.f});
        canvas.draw(recipe_.picture, Rect{-side / 2, -side / 2, side, side}, transform * place,
                    {.color = particle.color, .alpha = alpha * strength, .additive = true});
    }
}

}  // namespace engine
