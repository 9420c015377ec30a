#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace server {

constexpr const char* kLoopback = "127.0.0.1";

/// Never used twice.
using ConnectionId = std::int64_t;

/// The server's event loop and its TCP connections, which carry length-prefixed, scrambled frames.
/// Only `post` may be called from another thread.
class Network {
public:
    struct Listener {
        std::function<void(ConnectionId, const std::string& body)> onFrame;
        /// Called once, whoever closed the connection, and never from inside `close` or `send`.
        std::function<void(ConnectionId)> onClosed;
    };

    explicit Network(std::uint8_t scrambleByte);
    ~Network();

    /// Listens on a free loopback port, which it returns.
    int listen(Listener listener);
    void send(ConnectionId id, const std::string& body);
    void close(ConnectionId id);

    void post(std::function<void()> task);
    /// Handles all that is ready, without waiting. Returns whether there was anything.
    bool poll();
    /// Waits for one event, at most `seconds`, and handles it.
    void waitOne(double seconds);

private:
    class Connection;
    struct Loop;

    std::unique_ptr<Loop> loop_;
};

}  // namespace server
