#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace game {

/// A connected socket. Threads share it, and the descriptor is closed only when the last of them lets go, so that
/// none can touch a number that the system has handed out again.
class Socket {
public:
    explicit Socket(int descriptor) : descriptor_(descriptor) {}
    ~Socket();
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    int descriptor() const { return descriptor_; }

    /// Writes every byte; false when the connection fails first. Raises no signal.
    bool write_from_string(std::string_view bytes) const;
    /// The bytes that have arrived, perhaps none, without waiting; nothing once the stream has ended or failed.
    std::optional<std::string_view> read(std::span<char> buffer) const;
    /// Whether read() has something to report.
    bool readable() const;
    void waitUntilReadable() const;
    /// Ends the connection and wakes every thread that waits on it.
    void shutdown() const;

private:
    int descriptor_;
};

class Network {
public:
    /// One attempt, over each address of the host in turn. Null when none connects.
    static std::shared_ptr<Socket> tcp_connect(const std::string& host, int port);
    /// Up to `retries` more attempts. `pause` runs between them and returns false to give up.
    static std::shared_ptr<Socket> tcp_connect(const std::string& host, int port, int retries,
                                               const std::function<bool()>& pause);
};

}  // namespace game
