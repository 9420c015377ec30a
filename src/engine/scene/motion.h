#pragma once

#include <new>
#include <span>

#include "engine/scene/node.h"

namespace engine {

/// How an action's block aligns what it holds: motions hold numbers, pointers and callables.
constexpr std::size_t kMotionAlignment = alignof(void*);

/// The room that `bytes` take in an action's block.
constexpr std::size_t roomFor(std::size_t bytes) {
    return (bytes + kMotionAlignment - 1) / kMotionAlignment * kMotionAlignment;
}

/// What an action does. `seek` is called with times that rise from 0 to the duration, and with the duration last.
///
/// An action is one block of memory, so that running it reads one short stretch: the state of its run, its motion,
/// and for a group the list of its members followed by each member's own motions. A motion is therefore only made
/// in room of its `footprint`, by `Action::place` or `copyTo`.
class Action::Motion {
public:
    explicit Motion(double duration) : duration_(duration) {}
    Motion(const Motion&) = default;
    Motion& operator=(const Motion&) = delete;
    virtual ~Motion() = default;

    double duration() const { return duration_; }
    /// The bytes that it takes, with its members.
    virtual std::size_t footprint() const = 0;
    /// Copies it, with its members, into `footprint` bytes at `room`.
    virtual Motion& copyTo(void* room) const = 0;

    virtual void start(Node& node) = 0;
    virtual void seek(const RunningAction& run, double time) = 0;

private:
    double duration_;
};

/// One action on one node, at the start of the action's block.
struct RunningAction {
    Node* node = nullptr;
    double time = 0;
    bool started = false;
    bool stopped = false;

    /// What it runs, which follows it.
    Action::Motion& motion();
};

inline Action::Motion& RunningAction::motion() {
    return *std::launder(
        reinterpret_cast<Action::Motion*>(reinterpret_cast<std::byte*>(this) + roomFor(sizeof(RunningAction))));
}

template <class M, class... Args>
Action Action::place(std::size_t footprint, Args&&... args) {
    static_assert(std::derived_from<M, Motion> && alignof(M) <= kMotionAlignment);
    auto* run = new (::operator new(roomFor(sizeof(RunningAction)) + footprint)) RunningAction;
    new (&run->motion()) M(std::forward<Args>(args)...);
    return Action{run};
}

/// A motion that stands alone.
template <class Self>
class Leaf : public Action::Motion {
public:
    using Motion::Motion;

    std::size_t footprint() const final {
        static_assert(alignof(Self) <= kMotionAlignment);
        return roomFor(sizeof(Self));
    }
    Motion& copyTo(void* room) const final { return *new (room) Self(static_cast<const Self&>(*this)); }
};

/// A motion made of others, which it keeps right behind itself.
template <class Self>
class Group : public Action::Motion {
public:
    /// What a group is made of: motions that it copies.
    using Members = std::span<const Motion* const>;

    /// The bytes that a group of these members takes.
    static std::size_t footprintWith(Members members) {
        static_assert(alignof(Self) <= kMotionAlignment);
        std::size_t bytes = roomFor(sizeof(Self)) + roomFor(members.size() * sizeof(Motion*));
        for (const Motion* member : members) bytes += member->footprint();
        return bytes;
    }

    std::size_t footprint() const final { return footprintWith(members()); }
    Motion& copyTo(void* room) const final { return *new (room) Self(static_cast<const Self&>(*this)); }

    std::span<Motion* const> members() const {
        return {reinterpret_cast<Motion* const*>(reinterpret_cast<const std::byte*>(this) + roomFor(sizeof(Self))),
                size_};
    }

protected:
    /// Lays out copies of `members`.
    Group(double duration, Members members) : Motion(duration) { layOut(members); }
    Group(const Group& other) : Motion(other) { layOut(other.members()); }
    ~Group() override {
        for (Motion* member : members()) std::destroy_at(member);
    }

private:
    void layOut(Members members) {
        std::byte* room = reinterpret_cast<std::byte*>(this) + roomFor(sizeof(Self));
        auto* list = reinterpret_cast<Motion**>(room);
        room += roomFor(members.size() * sizeof(Motion*));
        for (const Motion* member : members) {
            *list++ = &member->copyTo(room);
            room += member->footprint();
        }
        size_ = members.size();
    }

    std::size_t size_ = 0;
};

/// Durations arrive as floats: this close to its end, a motion has ended.
constexpr double kMotionSlack = 1e-4;

/// Advances the actions of all nodes on stage, oldest first.
class ActionRunner {
public:
    RunningAction* add(Node& node, Action action);
    void step(double seconds);
    /// Puts the actions that began during this frame into their first pose, so that none is drawn without it.
    void poseNewActions();

private:
    static void advance(RunningAction& run, double seconds);

    std::vector<Action> running_;
    /// Those of `running_` that have not started yet, as their nodes may not be on stage.
    std::vector<RunningAction*> waiting_;
};

ActionRunner& actionRunner();

}  // namespace engine
