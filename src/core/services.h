#pragma once

#include <functional>
#include <utility>

namespace game {

/// The one owner of what the game keeps for the whole process: the model, the web agent, the socket clients and the
/// other shared models. Each is made on its first use. A program never ends them; a test that plays several games in
/// one process starts each with `resetServices()`.
namespace services {

/// Takes on the end of a service that was just made.
void adopt(std::function<void()> end);

}  // namespace services

/// Ends every service, the last made first; the next use of one makes it anew. Nothing may still use one, and the
/// socket clients' threads carry on, their connections closed and their queues emptied.
void resetServices();

/// The process's one T, made by `make` on first use and ended by `resetServices()`. `start` runs once the object is
/// reachable, so that it may use the service itself.
template <class T>
T& processService(T* (*make)(), void (*start)(T&) = nullptr) {
    static T* instance = nullptr;
    if (!instance) {
        instance = make();
        services::adopt([] { delete std::exchange(instance, nullptr); });
        if (start) start(*instance);
    }
    return *instance;
}

}  // namespace game
