#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

namespace game {

/// A first-in, first-out queue between threads.
template <class T>
class Queue {
public:
    void put_msg(T item) {
        {
            const std::lock_guard lock(mutex_);
            items_.push_back(std::move(item));
        }
        filled_.notify_one();
    }

    /// The oldest item; waits for one.
    T get_msg() {
        std::unique_lock lock(mutex_);
        filled_.wait(lock, [this] { return !items_.empty(); });
        return takeOldest();
    }

    /// The oldest item, if there is one.
    std::optional<T> pop_msg() {
        const std::lock_guard lock(mutex_);
        if (items_.empty()) return std::nullopt;
        return takeOldest();
    }

    void clear() {
        const std::lock_guard lock(mutex_);
        items_.clear();
    }

private:
    T takeOldest() {
        T item = std::move(items_.front());
        items_.pop_front();
        return item;
    }

    std::mutex mutex_;
    std::condition_variable filled_;
    std::deque<T> items_;
};

}  // namespace game
