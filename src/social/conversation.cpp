/*
 * Pages a newest-first record list into an oldest-first view, ten messages at a time, by pushing
 * each older message onto the front.
 */
#include "social/conversation.h"

namespace game {

Conversation::Conversation(int uid, std::vector<T_ChatRecord> newestFirst)
    : uid_(uid), stored_(std::move(newestFirst)) {
    turnPage();
}

bool Conversation::turnPage() {
    const std::size_t first = pagesShown_ * kPageLength;
    if (first > stored_.size()) return false;

    ++pagesShown_;
    for (std::size_t i = first; i < std::min(first + kPageLength, stored_.size()); ++i) shown_.push_front(stored_[i]);
    return true;
}

}  // namespace game
