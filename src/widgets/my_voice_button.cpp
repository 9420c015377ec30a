/*
 * Runs a voice recording for as long as a press lasts. startRecognition opens it, and it closes
 * either through stopRecognition, which finishes it, or through abandon, which cancels it; both go
 * through endPress to restore the face, the hint and the sound. recording_ guards the way out, so
 * abandon may be called at any time and does nothing when no recording runs.
 */
#include "widgets/my_voice_button.h"

#include "core/bridge.h"
#include "core/model.h"
#include "engine/services/audio.h"
#include "widgets/level.h"

namespace game {
namespace {

constexpr Vec2 kHintOffset{-232, -200};
/// Half a second, less what adding up frames may lose.
constexpr float kShortestRecording = 0.499f;
constexpr float kCancelHeights = 2;

}  // namespace

MyVoiceButton::MyVoiceButton(Size size)
    : face_(add<Sprite>({.at = size.center()})),
      hint_(add<Label>({.at = screenCenter() + kHintOffset, .visible = false}, "上滑取消", TextStyle{.size = 32})) {
    setAnchor(anchor::kCenter);
    setSize(size);
    listenForTouches(Level::inputPriority());
    setLanguage(model().asrLanguage);
}

void MyVoiceButton::setSprite(const Faces& faces) {
    faces_ = faces;
    face_->setPicture(faces_.normal);
}

void MyVoiceButton::setEnabled(bool enabled) {
    // Comes first, because endPress puts the normal face back and would overwrite the disabled
    // one.
    if (!enabled) abandon();
    enabled_ = enabled;
    face_->setPicture(enabled ? faces_.normal : faces_.whenDisabled());
}

bool MyVoiceButton::onTouchBegan(const Touch& touch) {
    if (!isVisible() || !covers(touch.position)) return false;
    if (enabled_) startRecognition();
    return true;
}

void MyVoiceButton::onTouchMoved(const Touch& touch) {
    const Vec2 moved = touch.position - touch.start;
    // Only the first stretch of an upward slide brings up the hint, which then stays until
    // endPress hides it.
    const bool startsUpwards = moved.y > 0 && moved.y < face_->height() && std::abs(moved.x) < face_->width();
    if (recording_ && startsUpwards && covers(touch.position)) hint_->setVisible(true);
}

void MyVoiceButton::onTouchEnded(const Touch& touch) {
    // A press on a disabled button is taken but records nothing, so its release ends here.
    if (!recording_ || !isShown()) return abandon();
    // Measured from where the press began: with a face 80 high, a release more than 160 above that
    // point cancels.
    if (touch.position.y - touch.start.y > kCancelHeights * face_->height()) return cancleRecognition();
    stopRecognition();
}

void MyVoiceButton::startRecognition() {
    recording_ = true;
    elapsed_ = 0;
    model().recording = 1;
    face_->setPicture(faces_.whenPressed());
    everyFrame(&MyVoiceButton::update);
    startVoiceRecognition();
    audio().pauseMusic();
    audio().pauseAllEffects();
}

void MyVoiceButton::stopRecognition() {
    if (elapsed_ < kShortestRecording) {
        showToast("录音时间太短", kShortToast);
        return abandon();
    }
    endPress();
    stopVoiceRecognition();
}

void MyVoiceButton::cancleRecognition() {
    showToast("已取消录音", kLongToast);
    abandon();
}

void MyVoiceButton::abandon() {
    if (!recording_) return;
    endPress();
    cancleVoiceRecognition();
}

void MyVoiceButton::endPress() {
    recording_ = false;
    model().recording = 0;
    cancel(&MyVoiceButton::update);
    hint_->setVisible(false);
    face_->setPicture(faces_.normal);
    // Sound comes back only where the player's settings have it on.
    if (model().musicOn == 1) audio().resumeMusic();
    if (model().effectsOn == 1) audio().resumeAllEffects();
}

void MyVoiceButton::update(float seconds) {
    elapsed_ += seconds;
    // Checked every frame, since a button hidden during a press may get no touch event to end the
    // recording.
    if (!isShown()) abandon();
}

}  // namespace game
