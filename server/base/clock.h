#pragma once

#include <cstdint>
#include <functional>
#include <map>

namespace server {

class Timers;

/// The server's only source of time. It moves when it is told to: by real time, or by a test.
class Clock {
public:
    using Task = std::function<void()>;

    /// `start` is in seconds since 1970. Every timer's task is run through `runner`.
    Clock(double start, std::function<void(const Task&)> runner);

    double now() const { return now_; }
    std::int64_t unixTime() const { return static_cast<std::int64_t>(now_); }
    /// The number of the local calendar day: one more after each midnight.
    int day() const;
    int minuteOfDay() const;

    /// Moves on, stopping at each timer that falls due on the way.
    void advance(double seconds);

private:
    friend class Timers;

    struct Timer {
        const Timers* owner;
        double period;  ///< 0 for a timer that fires once.
        Task task;
        std::uint64_t number;  ///< In the order in which timers were set.
    };

    std::int64_t localTime() const;

    double now_;
    std::function<void(const Task&)> runner_;
    std::multimap<double, Timer> timers_;
    std::uint64_t timersSet_ = 0;
};

/// A group of timers that end with it. Keep a group of its own for whatever is cancelled on its own.
class Timers {
public:
    explicit Timers(Clock& clock) : clock_(clock) {}
    ~Timers() { cancel(); }
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;

    void after(double seconds, Clock::Task task);
    void every(double seconds, Clock::Task task);
    void cancel();
    /// Tells the timers set from now on from those set before, for `cancelSince`.
    std::uint64_t mark() const { return clock_.timersSet_; }
    void cancelSince(std::uint64_t mark);

private:
    Clock& clock_;
};

}  // namespace server
