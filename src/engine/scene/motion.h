#pragma once

#include <new>
#include <span>

#include "engine/scene/node.h"

namespace engine {

/// One action on one node.
struct RunningAction {
    Node* node;
    Action action;
    int tag;
    double time = 0;
    bool started = false;
    bool stopped = false;
};

/// What an action does. `seek` is called with times that rise from 0 to the duration, and with the duration last.
///
/// The motions of one action make one block of memory, so that running it reads one short stretch: a group is
/// followed by the list of its members and then by each member's own block. A motion is therefore only made in room
/// of its `footprint`, by `Action::place` or `copyTo`.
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

/// The room that `bytes` take in a block: every motion starts where any object may.
constexpr std::size_t roomFor(std::size_t bytes) {
    constexpr std::size_t kAlignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
    return (bytes + kAlignment - 1) / kAlignment * kAlignment;
}

template <class M, class... Args>
Action Action::place(std::size_t footprint, Args&&... args) {
    static_assert(std::derived_from<M, Motion> && alignof(M) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    return Action{new (::operator new(footprint)) M(std::forward<Args>(args)...)};
}

/// A motion that stands alone.
template <class Self>
class Leaf : public Action::Motion {
public:
    using Motion::Motion;

    std::size_t footprint() const final { return roomFor(sizeof(Self)); }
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
        std::size_t bytes = roomFor(sizeof(Self)) + roomFor(members.size() * sizeof(Motion*));
        for (const Motion* member : members) bytes += member->footprint();
        return bytes;
    }

    std::size_t footprint() const final { return footprintWith(members()); }
    Motion& copyTo(void* room) const final { return *new (room) Self(static_cast<const Self&>(*this)); }

protected:
    /// Lays out copies of `members`.
    Group(double duration, Members members) : Motion(duration) { layOut(members); }
    Group(const Group& other) : Motion(other) { layOut(other.members()); }
    ~Group() override {
        for (Motion* member : members_) std::destroy_at(member);
    }

    std::span<Motion* const> members() const { return members_; }

private:
    void layOut(Members members) {
        std::byte* room = reinterpret_cast<std::byte*>(this) + roomFor(sizeof(Self));
        auto* list = reinterpret_cast<Motion**>(room);
        room += roomFor(members.size() * sizeof(Motion*));
        for (const Motion* member : members) {
            *list++ = &member->copyTo(room);
            room += member->footprint();
        }
        members_ = {list - members.size(), members.size()};
    }

    std::span<Motion*> members_;
};

/// Durations arrive as floats: this close to its end, a motion has ended.
constexpr double kMotionSlack = 1e-4;

/// Advances the actions of all nodes on stage, oldest first.
class ActionRunner {
public:
    RunningAction* add(Node& node, Action action, int tag);
    void step(double seconds);
    /// Puts the actions that began during this frame into their first pose, so that none is drawn without it.
    void poseNewActions();

private:
    static void advance(RunningAction& run, double seconds);

    std::vector<std::unique_ptr<RunningAction>> running_;
    /// Those of `running_` that have not started yet, as their nodes may not be on stage.
    std::vector<RunningAction*> waiting_;
};

ActionRunner& actionRunner();

}  // namespace engine
