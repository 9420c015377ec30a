/*
 * Runs a table's announcements as sprites over the middle of the screen. State tips and the change
 * of banker play through and remove themselves, while the settling banner stays in settling_ until
 * it is taken away.
 */
#include "tables/betting/banners.h"

#include "core/sound.h"

namespace game::betting {
namespace {

constexpr float kOffScreen = 400;

}  // namespace

Sprite* Banners::addBanner(const char* words, Vec2 at) {
    auto* banner = add<Sprite>({.at = at}, look_.ground);
    banner->add<Sprite>({.at = banner->size().center()}, words);
    banner->setFadesChildren(true);
    return banner;
}

void Banners::showStateTip(bool bettingOpen) {
    const Tip tip = bettingOpen ? look_.opened : look_.closed;
    // The lambda keeps its own copy of the tip, since with a picture it runs only once the banner
    // has reached the centre.
    const auto sendSound = [tip] {
        if (tip.sound) sound().playEffect(tip.sound);
    };
    sound().playEffect("Sound/tishi.mp3");
    if (!tip.picture) return sendSound();

    const Vec2 centre = screenCenter();
    // Sliding takes 0.7 + 1.5 + 0.7 = 2.9 seconds in all, shrinking 0.5 + 1 + 0.3 = 1.8.
    const Action leave = look_.slidesOut
                             ? act::sequence(act::delay(1.5f), act::moveTo(0.7f, {width() + kOffScreen, centre.y}))
                             : act::sequence(act::delay(1), act::easeOut(act::scaleTo(0.3f, 0), 0.5f));
    addBanner(tip.picture, {-kOffScreen, centre.y})
        ->run(act::sequence(act::moveTo(look_.slidesOut ? 0.7f : 0.5f, centre), act::call(sendSound), leave,
                            act::removeSelf()));
}

void Banners::showStopBetStateTip() {
    if (settling_) return;
    settling_ = addBanner(look_.settling, screenCenter());
    settling_->run(act::fadeIn(0.1f));
}

void Banners::removeStopBetStateTip() {
    // settling_ is not reset here: showStopBetStateTip relies on the handle reading empty once the
    // sprite is gone.
    if (settling_) settling_->remove();
}

void Banners::showChangeBanker() {
    add<Sprite>({.at = screenCenter(), .opacity = 0}, "change-banker.png")
        ->run(act::sequence(act::fadeIn(0.3f), act::delay(2), act::fadeOut(0.3f), act::removeSelf()));
}

}  // namespace game::betting
