#pragma once

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>

#include <thread>

#include "net/network.h"
#include "net/tcp_client.h"

namespace game {

/// Waits for other threads; false if they have not made the condition true within ten seconds.
inline bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}

/// The next `count` bytes, or fewer if the stream ends first.
inline std::string receiveBytes(const Socket& socket, std::size_t count) {
    std::string bytes(count, '\0');
    bytes.resize(std::max<ssize_t>(::recv(socket.descriptor(), bytes.data(), count, MSG_WAITALL), 0));
    return bytes;
}

/// The next command that the client sends; null if the stream ends first.
inline Json::Value receiveCommand(const Socket& socket) {
    std::size_t length = 0;
    int shift = 0;
    for (const unsigned char byte : receiveBytes(socket, 4)) length |= std::size_t{byte} << (8 * shift++);
    JPacket packet;
    if (length > 0) packet.parse(receiveBytes(socket, length));
    return packet.tojson();
}

/// The bare other end of a socket client: a loopback port, which refuses connections until it is told to listen.
class LoopbackListener {
public:
    LoopbackListener() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(::bind(socket_.descriptor(), reinterpret_cast<sockaddr*>(&address), size), 0);
        ::getsockname(socket_.descriptor(), reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);

        // Accepted sockets inherit both.
        const timeval patience{10, 0};
        const int on = 1;
        ::setsockopt(socket_.descriptor(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        ::setsockopt(socket_.descriptor(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }

    int port() const { return port_; }
    void listen() const { ::listen(socket_.descriptor(), SOMAXCONN); }
    std::unique_ptr<Socket> accept() const {
        return std::make_unique<Socket>(::accept(socket_.descriptor(), nullptr, nullptr));
    }
    /// The connections that are waiting to be accepted, if any, without waiting for one.
    std::vector<std::unique_ptr<Socket>> acceptWaiting() const {
        std::vector<std::unique_ptr<Socket>> accepted;
        pollfd waiting{.fd = socket_.descriptor(), .events = POLLIN};
        while (::poll(&waiting, 1, 0) == 1) accepted.push_back(accept());
        return accepted;
    }

    /// Connects the client, and returns the server's end.
    std::unique_ptr<Socket> connect(TcpClient& client) const {
        listen();
        client.init();
        client.set_host_port("127.0.0.1", port_);
        client.connect();
        auto peer = accept();
        EXPECT_TRUE(eventually([&] { return client.idle(); }));
        return peer;
    }

private:
    Socket socket_{::socket(AF_INET, SOCK_STREAM, 0)};
    int port_ = 0;
};

}  // namespace game
