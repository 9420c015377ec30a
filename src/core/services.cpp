#include "core/services.h"

#include <mutex>
#include <vector>

namespace game {
namespace {

std::mutex guard;

std::vector<std::function<void()>>& ends() {
    static auto& adopted = *new std::vector<std::function<void()>>;
    return adopted;
}

}  // namespace

void services::adopt(std::function<void()> end) {
    const std::lock_guard lock(guard);
    ends().push_back(std::move(end));
}

void resetServices() {
    // An end may make or end another service, so each is taken off before it runs.
    for (;;) {
        std::function<void()> end;
        {
            const std::lock_guard lock(guard);
            if (ends().empty()) return;
            end = std::move(ends().back());
            ends().pop_back();
        }
        end();
    }
}

}  // namespace game
