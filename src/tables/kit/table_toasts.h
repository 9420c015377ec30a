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

/// What Dragon-Tiger, baccarat, dice, the animal wheel and the lottery say to the codes 101 to 105 of a refused bet,
/// which their servers share, told as toasts of `toastFlag`.
Refusals betRefusals(int toastFlag);

/// What the banker table and the contest table say when the queue for the bank or a seat refuses an application.
void tellQueueRefusal(int code);

}  // namespace game
