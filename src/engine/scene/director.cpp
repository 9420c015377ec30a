/*
 * Advances the stage frame by frame and draws it. A new scene waits in `next_` until the step
 * makes it `running_`; unless the change is a cut, the old one stays in `leaving_` until the
 * transition's time is up. Scenes go off through `retire` into `removed_` and are freed at the end
 * of the step, so code still running in a node keeps its memory. Pausing holds back the transition
 * too, while posted work and freeing go on.
 */
#include "engine/scene/director.h"

#include <algorithm>
#include <utility>

#include "engine/base/clock.h"
#include "engine/base/heap.h"
#include "engine/base/scheduler.h"
#include "engine/gfx/pictures.h"
#include "engine/scene/motion.h"
#include "engine/window.h"

namespace engine {
namespace {

/// Where a sliding scene comes from, in screens.
Vec2 slideOrigin(Transition::Kind kind) {
    switch (kind) {
        case Transition::Kind::SlideFromLeft: return {-1, 0};
        case Transition::Kind::SlideFromRight: return {1, 0};
        case Transition::Kind::SlideFromTop: return {0, 1};
        case Transition::Kind::SlideFromBottom: return {0, -1};
        default: return {};
    }
}

Affine shiftBy(Vec2 offset) {
    return {.tx = offset.x, .ty = offset.y};
}

}  // namespace

void Director::setDesignSize(Size size, ResolutionPolicy policy) {
    designSize_ = size;
    policy_ = policy;
}

Rect Director::viewFor(Size window) const {
    if (policy_ == ResolutionPolicy::ExactFit || window.empty()) return {{}, designSize_};
    // The smaller ratio fills the window and cuts the other axis: a 1600 by 720 window on a 1280
    // by 720 design shows 1280 by 576, from y = 72.
    const Size shown = window * std::min(designSize_.width / window.width, designSize_.height / window.height);
    return {designSize_.center() - shown.center(), shown};
}

void Director::replaceScene(Own<Scene> scene, Transition transition) {
    if (next_) retire(std::move(next_));
    next_ = std::move(scene);
    nextTransition_ = transition;
    if (!running_) beginTransition();
}

Layer& Director::overlay() {
    if (!overlay_) {
        overlay_ = make<Layer>();
        overlay_->enterStage();
        overlay_->finishTransition();
    }
    return *overlay_;
}

void Director::step() {
    scheduler().runPosted();
    if (!paused_) {
        actionRunner().step(kFrameSeconds);
        scheduler().step(kFrameSeconds);
        transitionTime_ += kFrameSeconds;
        // A new request ends a transition under way at once, since beginTransition needs
        // `leaving_` free for the scene that runs now.
        if (leaving_ && (next_ || transitionTime_ + kMotionSlack >= transition_.seconds)) endTransition();
        if (next_) beginTransition();
        actionRunner().poseNewActions();
    }
    freeRemovedNodes();
    heap::step();
}

void Director::beginTransition() {
    // Comes first, while the nodes that hold the touch are still on stage: cancelTouch tells no
    // others.
    input().cancelTouch();
    transition_ = nextTransition_;
    transitionTime_ = 0;
    Own<Scene> scene = std::move(next_);

    // After a cut the old scene is gone before the new one enters.
    if (running_ && transition_.kind == Transition::Kind::Cut) {
        running_->leaveStage();
        retire(std::move(running_));
    }
    leaving_ = std::exchange(running_, std::move(scene));
    running_->enterStage();
    // With no old scene left, after a cut or at the very first scene, there is nothing to wait
    // for, whatever the transition's length.
    if (!leaving_) endTransition();
}

void Director::endTransition() {
    if (leaving_) retire(std::move(leaving_));
    running_->finishTransition();
    // By then no frame refers to the old scene's pictures any more. What they and the scene took is handed back to
    // the system, as the allocator would keep it for the next scene otherwise.
    running_->after(0.2f, [] {
        pictures::forgetUnused();
        heap::giveBack();
    });
}

void Director::record(Canvas& canvas) {
    if (leaving_) {
        const float t = transition_.seconds > 0 ? static_cast<float>(transitionTime_) / transition_.seconds : 1;
        if (transition_.kind == Transition::Kind::Fade) {
            (t < 0.5f ? leaving_ : running_)->visit(canvas, {}, 1);
            // Black is opaque at t = 0.5, just where the scenes are exchanged, and half opaque at
            // 0.25 and 0.75.
            canvas.fill(canvas.view(), {}, {kBlack, 1 - std::abs(2 * t - 1)});
        } else {
            const Vec2 origin = designSize_.at(slideOrigin(transition_.kind));
            // The way left shrinks ever more slowly: at t = 0.5 the new scene has a quarter of a
            // screen to go and the old one has moved three quarters.
            const float left = (1 - t) * (1 - t);
            leaving_->visit(canvas, shiftBy(origin * (left - 1)), 1);
            running_->visit(canvas, shiftBy(origin * left), 1);
        }
    } else if (running_) {
        running_->visit(canvas, {}, 1);
    }
    if (overlay_) overlay_->visit(canvas, {}, 1);
}

std::optional<Image> Director::capture() {
    if (!running_ || !window_) return std::nullopt;
    return window_->capture();
}

void Director::clear() {
    input().cancelTouch();
    if (leaving_) retire(std::move(leaving_));
    if (running_) {
        running_->leaveStage();
        retire(std::move(running_));
    }
    if (next_) retire(std::move(next_));
    if (overlay_) retire(std::move(overlay_));
    freeRemovedNodes();
    paused_ = false;
    ended_ = false;
}

void Director::retire(Own<Node> node) {
    node->leaveStage();
    node->end();
    removed_.push_back(std::move(node));
}

// Each pass takes the list out before destroying its nodes, so a destructor that adds to
// `removed_` fills a fresh one.
void Director::freeRemovedNodes() {
    // A destructor may remove further nodes.
    while (!removed_.empty()) std::exchange(removed_, {}).clear();
}

Director& director() {
    static auto* const instance = new Director;
    return *instance;
}

}  // namespace engine
