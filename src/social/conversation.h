#pragma once

#include <deque>
#include <vector>

#include "core/records.h"

namespace game {

/// The part of a stored conversation that is on screen: its last page at first, and older ones on demand.
class Conversation {
public:
    static constexpr std::size_t kPageLength = 10;

    /// With nobody.
    Conversation() = default;
    Conversation(int uid, std::vector<T_ChatRecord> newestFirst);

    /// The other party; 0 for nobody.
    int uid() const { return uid_; }
    /// Oldest first.
    const std::deque<T_ChatRecord>& shown() const { return shown_; }

    /// Shows the next older page. False when there is none.
    bool turnPage();
    void append(T_ChatRecord message) { shown_.push_back(std::move(message)); }

private:
    int uid_ = 0;
    std::vector<T_ChatRecord> stored_;
    std::size_t pagesShown_ = 0;
    std::deque<T_ChatRecord> shown_;
};

}  // namespace game
