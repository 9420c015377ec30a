#pragma once

#include <initializer_list>
#include <map>

namespace game {

/// What a table says to the codes with which its server refuses a request. A code it does not know goes unsaid.
class Refusals {
public:
    Refusals(int toastFlag, std::initializer_list<std::pair<const int, const char*>> texts);

    void tell(int code) const;

private:
    std::map<int, const char*> texts_;
    int toastFlag_;
};

/// What the banker table and the contest table say when the queue for the bank or a seat refuses an application.
void tellQueueRefusal(int code);

}  // namespace game
