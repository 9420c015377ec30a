#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

struct Timer;

/// Names one timer of an owner: by a text, or by the member function that it calls.
class TimerKey {
public:
    TimerKey(const char* name) : words_{std::hash<std::string_view>{}(name), ~std::size_t{0}} {}

    template <class Method>
    requires std::is_member_function_pointer_v<Method> TimerKey(Method method) {
        static_assert(sizeof method == sizeof words_);
        std::memcpy(words_.data(), &method, sizeof method);
    }

    bool operator==(const TimerKey&) const = default;

private:
    std::array<std::size_t, 2> words_{};
};

/// Something that timers, handles and stored callbacks belong to. They all end with it.
///
///     every(0.5f, &Hall::poll);            // the method takes nothing, or the seconds since its last run
///     every(1, "blink", [this] { ... });
///     after(0.3f, [this] { ... });
///     cancel(&Hall::poll);
///
/// An owner has one timer for each key. Scheduling it again only renews it: a repeating timer takes the new interval
/// and keeps the time it has run, a single one starts its delay anew.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    void every(float interval, TimerKey key, std::function<void()> tick);
    void after(float delay, TimerKey key, std::function<void()> tick);
    /// A single timer without a key; each call adds one.
    void after(float delay, std::function<void()> tick);

    template <class Self, class... Elapsed>
    void every(float interval, void (Self::*method)(Elapsed...)) {
        schedule(method, interval, true, bindTick(method));
    }

    template <class Self, class... Elapsed>
    void everyFrame(void (Self::*method)(Elapsed...)) {
        every(0, method);
    }

    template <class Self, class... Elapsed>
    void after(float delay, void (Self::*method)(Elapsed...)) {
        schedule(method, delay, false, bindTick(method));
    }

    void cancel(TimerKey key);
    void cancelTimers();
    bool isScheduled(TimerKey key) const;

    /// Expires when this owner ends.
    std::weak_ptr<void> lifetime() const;

protected:
    /// Ends the timers, handles and callbacks ahead of the object's destruction.
    void endLifetime();
    /// Timers stand still while this is false.
    virtual bool timersRun() const { return true; }

private:
    friend class Scheduler;
    using Tick = std::function<void(float)>;

    template <class Self, class... Elapsed>
    Tick bindTick(void (Self::*method)(Elapsed...)) {
        return [self = static_cast<Self*>(this), method]([[maybe_unused]] float elapsed) {
            (self->*method)(static_cast<Elapsed>(elapsed)...);
        };
    }

    /// What an owner keeps once it has timers or has been asked for its lifetime; most of the scene never has.
    struct State {
        std::vector<std::shared_ptr<Timer>> timers;
        std::shared_ptr<void> alive;
    };

    void schedule(TimerKey key, float interval, bool repeats, Tick tick);
    Timer& startTimer();
    Timer* findTimer(TimerKey key) const;
    State& state() const;

    mutable std::unique_ptr<State> state_;
    bool ended_ = false;
};

/// A reference kept across frames: null once its owner has ended (for a node, once it is removed).
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Handle(U* target) : target_(target), alive_(target ? target->lifetime() : std::weak_ptr<void>{}) {}

    T* get() const { return alive_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    T* target_ = nullptr;
    std::weak_ptr<void> alive_;
};

/// A stored callback. Calling it does nothing while it is empty, or once the owner it was given has ended.
/// It may be replaced or destroyed from inside its own call.
///
///     button->setSelector([this] { close(); });                  // the button is ours, and ends with us
///     dialog->setSelector({this, &Hall::onAnswer});              // the dialog may outlive us
///     dialog->setSelector({this, [this](int answer) { ... }});
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
    requires(std::invocable<F&, Args...> && !std::same_as<std::decay_t<F>, Callback>) Callback(F function)
        : function_(std::move(function)) {}

    template <std::derived_from<Owner> Self, class F>
    Callback(Self* owner, F function) : owner_(owner), alive_(owner->lifetime()) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            function_ = std::bind_front(function, owner);
        } else {
            function_ = std::move(function);
        }
    }

    explicit operator bool() const { return function_ && !(owner_ && alive_.expired()); }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto running = function_;
        running(std::forward<Args>(args)...);
    }

private:
    std::function<void(Args...)> function_;
    const Owner* owner_ = nullptr;
    std::weak_ptr<void> alive_;
};

}  // namespace engine
