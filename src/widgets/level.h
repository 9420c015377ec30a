#pragma once

namespace game {

/// The pop-up depth, from which widgets take their touch priority. A screen sets it before it builds its widgets,
/// and nothing sets it back.
class Level {
public:
    static int getLevel() { return level_; }
    static void setLevel(int level) { level_ = level; }

    /// A pop-up's own swallowing; its controls come just ahead of that, and its inputs well ahead.
    static int popupPriority() { return -level_; }
    static int controlPriority() { return -level_ - 1; }
    static int inputPriority() { return -level_ - 30; }

private:
    static inline int level_ = 0;
};

/// Puts the depth back to what it was, at the end of a scope.
class KeptLevel {
public:
    KeptLevel() = default;
    KeptLevel(const KeptLevel&) = delete;
    ~KeptLevel() { Level::setLevel(kept_); }

private:
    int kept_ = Level::getLevel();
};

}  // namespace game
