#pragma once

#include "engine/gfx/image.h"
#include "engine/scene/layer.h"

namespace engine {

class Window;

/// How the design size is laid onto a window of another shape.
enum class ResolutionPolicy {
    ExactFit,  ///< Stretched over the whole window.
    NoBorder,  ///< Scaled evenly until it fills the window; the rest is cut off.
};

struct Transition {
    enum class Kind { Cut, Fade, SlideFromLeft, SlideFromRight, SlideFromTop, SlideFromBottom };

    Kind kind = Kind::Cut;
    float seconds = 0;

    /// Through black.
    static constexpr Transition fade(float seconds) { return {Kind::Fade, seconds}; }
};

/// What the engine tells the program that runs in it.
class Application {
public:
    virtual ~Application() = default;

    /// Once the window exists; false ends the program.
    virtual bool onLaunch() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
};

/// Keeps the stage: the running scene, the one on its way out, and the overlay above both.
class Director {
public:
    void setDesignSize(Size size, ResolutionPolicy policy);
    Size designSize() const { return designSize_; }
    /// The part of the design area that a window of this size shows.
    Rect viewFor(Size window) const;

    /// Makes `scene` the running scene at the end of this frame, or at once when none runs yet. During a transition
    /// both scenes are on stage, the new one is the running one, and nothing takes input.
    void replaceScene(Own<Scene> scene, Transition transition = {});
    Scene* runningScene() const { return running_.get(); }
    bool inTransition() const { return leaving_ != nullptr; }
    /// Whether `node` is part of the running scene, and no other scene has been asked to take its place.
    bool isCurrent(const Node& node) const { return running_ && !next_ && node.isWithin(*running_); }
    /// Drawn above every scene, and kept when they change.
    Layer& overlay();

    /// While paused, timers and actions stand still.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    /// Ends the main loop after this frame.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    /// One frame: posted work, timers, actions, the change of scene, and the freeing of removed nodes.
    void step();
    void record(Canvas& canvas);
    /// What the window would show now; nothing when no scene runs.
    std::optional<Image> capture();
    /// Takes everything off the stage.
    void clear();

private:
    friend class Node;
    friend class Window;

    void beginTransition();
    void endTransition();
    void retire(Own<Node> node);
    void freeRemovedNodes();

    Size designSize_{1280, 720};
    ResolutionPolicy policy_ = ResolutionPolicy::ExactFit;
    Own<Scene> running_;
    Own<Scene> leaving_;
    Own<Scene> next_;
    Transition transition_;
    Transition nextTransition_;
    double transitionTime_ = 0;
    Own<Layer> overlay_;
    std::vector<Own<Node>> removed_;
    Window* window_ = nullptr;
    bool paused_ = false;
    bool ended_ = false;
};

Director& director();

inline Size screenSize() {
    return director().designSize();
}

inline Vec2 screenCenter() {
    return screenSize().center();
}

}  // namespace engine
