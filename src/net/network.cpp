/*
 * Opens TCP connections and wraps their descriptors for blocking writes and non-blocking reads.
 * Connecting resolves the host, tries its addresses in order and returns the first socket that
 * connects. A reader can wait until the socket is readable and then read; another thread ends that
 * wait with shutdown(), while closing is left to the destructor.
 */
#include "net/network.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

#include "engine/base/log.h"

namespace game {
namespace {

constexpr int kNoTimeout = -1;

// Must run straight after the failed call, before anything else can change errno.
std::string lastError() {
    return std::generic_category().message(errno);
}

bool pollReadable(int descriptor, int timeoutMs) {
    pollfd request{descriptor, POLLIN, 0};
    int ready = 0;
    do ready = ::poll(&request, 1, timeoutMs);
    while (ready < 0 && errno == EINTR);
    // Only a timeout counts as not readable. An error or a hang-up counts as readable, so that the
    // read that follows reports it.
    return ready != 0;
}

/// Where the attempt goes, as far as the address says: the text of an IPv4 one, and the port of either family.
void logAddress(const addrinfo& address) {
    if (address.ai_family == AF_INET) {
        const auto& ipv4 = *reinterpret_cast<const sockaddr_in*>(address.ai_addr);
        std::array<char, INET_ADDRSTRLEN> text{};
        ::inet_ntop(AF_INET, &ipv4.sin_addr, text.data(), text.size());
        engine::log("server address is {}", text.data());
        engine::log("server port is {}", ntohs(ipv4.sin_port));
    } else if (address.ai_family == AF_INET6) {
        engine::log("server port is {}", ntohs(reinterpret_cast<const sockaddr_in6*>(address.ai_addr)->sin6_port));
    }
}

std::shared_ptr<Socket> connectTo(const addrinfo& address, const std::string& host) {
    logAddress(address);
    const int descriptor = ::socket(address.ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0) {
        engine::log("create socket failed: {}", lastError());
        return nullptr;
    }
    engine::log("create socket ok");
    // Owned before connecting, so the failure return below also closes the descriptor.
    auto socket = std::make_shared<Socket>(descriptor);
    if (::connect(descriptor, address.ai_addr, address.ai_addrlen) != 0) {
        engine::log("can't connect to {}: {}", host, lastError());
        return nullptr;
    }
    // A command is small and a player waits for its answer.
    const int on = 1;
    ::setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return socket;
}

}  // namespace

Socket::~Socket() {
    ::close(descriptor_);
}

// send() may take only part of the bytes, so the loop goes on with the rest. After false, some
// bytes may already have gone out, and the stream may end in the middle of a frame.
bool Socket::write_from_string(std::string_view bytes) const {
    while (!bytes.empty()) {
        // MSG_NOSIGNAL makes a connection closed by the other side an error here instead of a
        // SIGPIPE, which would by default end the process.
        const ssize_t written = ::send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (written >= 0) {
            bytes.remove_prefix(written);
        } else if (errno != EINTR) {
            engine::log("write_from_string fd[{}] errno[{}]", descriptor_, errno);
            return false;
        }
    }
    return true;
}

// The result points into the caller's buffer and lasts only until that is reused. The buffer must
// not be empty: recv() would return 0, which is taken for the end of the stream.
std::optional<std::string_view> Socket::read(std::span<char> buffer) const {
    const ssize_t count = ::recv(descriptor_, buffer.data(), buffer.size(), MSG_DONTWAIT);
    if (count > 0) return std::string_view(buffer.data(), count);
    // An empty view means that nothing has arrived yet, unlike the nullopt below, which means that
    // nothing more will.
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) return std::string_view();
    return std::nullopt;
}

bool Socket::readable() const {
    return pollReadable(descriptor_, 0);
}

void Socket::waitUntilReadable() const {
    pollReadable(descriptor_, kNoTimeout);
}

void Socket::shutdown() const {
    ::shutdown(descriptor_, SHUT_RDWR);
}

std::shared_ptr<Socket> Network::tcp_connect(const std::string& host, int port) {
    // Accepts both IPv4 and IPv6; naming the socket type keeps each address from being listed once
    // per type.
    const addrinfo wanted{.ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int error = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found)) {
        engine::log("getaddrinfo error: {}", ::gai_strerror(error));
        return nullptr;
    }
    engine::log("getaddrinfo ok");
    // Frees the whole list on every way out, including the return from inside the loop.
    const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> addresses(found, ::freeaddrinfo);
    for (const addrinfo* address = found; address; address = address->ai_next) {
        if (auto socket = connectTo(*address, host)) return socket;
    }
    return nullptr;
}

// With 2 retries there are at most 3 attempts and 2 pauses. The pause runs only after a failure
// with a retry left, so with 0 retries it never runs.
std::shared_ptr<Socket> Network::tcp_connect(const std::string& host, int port, int retries,
                                             const std::function<bool()>& pause) {
    auto socket = tcp_connect(host, port);
    while (!socket && retries-- > 0 && pause()) socket = tcp_connect(host, port);
    return socket;
}

}  // namespace game
