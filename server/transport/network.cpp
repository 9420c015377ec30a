/*
 * Runs one asio event loop that serves listening ports, framed TCP connections and tasks posted
 * from other threads. An accepted socket becomes a `Connection`, held in the loop's map under its
 * id, which alternates between reading a header and a body and passes each unscrambled body to its
 * port's listener. Outgoing frames collect in a backlog while an earlier write is under way. A
 * connection ends through its failed read or a bad length, which removes it and tells the
 * listener. Handlers run only while the owner calls `poll` or `waitOne`.
 */
#include "transport/network.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <list>
#include <map>

namespace server {
namespace {

using asio::ip::tcp;

constexpr std::size_t kHeaderSize = 4;
constexpr std::size_t kLongestBody = 65536;
// A client that has stopped reading is dropped before it can exhaust the memory.
constexpr std::size_t kLongestBacklog = 8 << 20;

}  // namespace

struct Network::Loop {
    struct Port {
        tcp::acceptor acceptor;
        Listener listener;
    };

    void accept(Port& port);

    // XOR with the same byte undoes itself, so this serves both directions. Headers are sent and
    // read unscrambled.
    std::string scrambled(std::string bytes) const {
        for (char& byte : bytes) byte = static_cast<char>(byte ^ scrambleByte);
        return bytes;
    }

    // Must stay the first member: `Network` sets it by aggregate initialization.
    std::uint8_t scrambleByte;
    asio::io_context context{1};
    // Without this guard the context would stop once it ran out of work, and later polls would
    // return without handling anything.
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning{context.get_executor()};
    // A list, because pending accepts and connections hold references to its elements, which must
    // not move when another port is added.
    std::list<Port> ports;
    std::map<ConnectionId, std::shared_ptr<Connection>> connections;
    ConnectionId lastId = 0;
};

class Network::Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Loop& loop, ConnectionId id, tcp::socket socket, const Listener& listener)
        : loop_(loop), id_(id), socket_(std::move(socket)), listener_(listener) {
        asio::error_code ignored;
        socket_.set_option(tcp::no_delay(true), ignored);
    }

    void readHeader() {
        read(kHeaderSize, [this] {
            std::size_t length = 0;
            for (std::size_t i = 0; i < kHeaderSize; ++i) length |= std::size_t{std::uint8_t(incoming_[i])} << 8 * i;
            if (length == 0 || length > kLongestBody) return finish();
            readBody(length);
        });
    }

    void send(const std::string& body) {
        if (backlog_.size() > kLongestBacklog) return close();
        // Lowest byte first: a body of 300 bytes gets the header 2C 01 00 00.
        for (std::size_t i = 0; i < kHeaderSize; ++i) backlog_ += static_cast<char>(body.size() >> 8 * i);
        backlog_ += loop_.scrambled(body);
        // A non-empty `outgoing_` means that a write is under way, and its completion will pick up
        // the backlog. The buffer being written must not change.
        if (outgoing_.empty()) writeBacklog();
    }

    /// The read that is always pending then fails, which reports the end.
    void close() {
        asio::error_code ignored;
        socket_.close(ignored);
    }

private:
    void read(std::size_t length, std::function<void()> then) {
        incoming_.resize(length);
        asio::async_read(socket_, asio::buffer(incoming_),
                         [self = shared_from_this(), then = std::move(then)](asio::error_code error, std::size_t) {
                             error ? self->finish() : then();
                         });
    }

    void readBody(std::size_t length) {
        read(length, [this] {
            const std::string body = loop_.scrambled(std::move(incoming_));
            // The next read starts before the listener is called, so that if the listener closes
            // the connection there is a pending read to fail and report it. The body was moved out
            // first because `incoming_` is reused.
            readHeader();
            listener_.onFrame(id_, body);
        });
    }

    void writeBacklog() {
        outgoing_ = std::exchange(backlog_, {});
        if (outgoing_.empty()) return;
        asio::async_write(socket_, asio::buffer(outgoing_),
                          [self = shared_from_this()](asio::error_code error, std::size_t) {
                              error ? self->close() : self->writeBacklog();
                          });
    }

    void finish() {
        close();
        // Erased before the listener hears of it, so a send to this id from `onClosed` finds
        // nothing. The running read handler keeps the object alive until this returns.
        loop_.connections.erase(id_);
        listener_.onClosed(id_);
    }

    Loop& loop_;
    ConnectionId id_;
    tcp::socket socket_;
    const Listener& listener_;
    std::string incoming_;
    std::string outgoing_;  ///< Being written.
    std::string backlog_;   ///< Waiting for that write to end.
};

void Network::Loop::accept(Port& port) {
    port.acceptor.async_accept([this, &port](asio::error_code error, tcp::socket socket) {
        // Accepts again first, so that one failed accept does not end the port's service.
        accept(port);
        if (error) return;
        const ConnectionId id = ++lastId;
        connections[id] = std::make_shared<Connection>(*this, id, std::move(socket), port.listener);
        // Reading cannot start in the constructor: `shared_from_this` needs the shared pointer
        // made above.
        connections[id]->readHeader();
    });
}

Network::Network(std::uint8_t scrambleByte) : loop_(new Loop{scrambleByte}) {}

Network::~Network() = default;

int Network::listen(Listener listener) {
    const tcp::endpoint anyPort(asio::ip::make_address(kLoopback), 0);
    Loop::Port& port =
        loop_->ports.emplace_back(Loop::Port{tcp::acceptor(loop_->context, anyPort), std::move(listener)});
    loop_->accept(port);
    return port.acceptor.local_endpoint().port();
}

void Network::send(ConnectionId id, const std::string& body) {
    if (const auto found = loop_->connections.find(id); found != loop_->connections.end()) found->second->send(body);
}

void Network::close(ConnectionId id) {
    if (const auto found = loop_->connections.find(id); found != loop_->connections.end()) found->second->close();
}

void Network::post(std::function<void()> task) {
    asio::post(loop_->context, std::move(task));
}

bool Network::poll() {
    bool handledAny = false;
    while (loop_->context.poll() > 0) handledAny = true;
    return handledAny;
}

void Network::waitOne(double seconds) {
    loop_->context.run_one_for(std::chrono::microseconds(static_cast<std::int64_t>(seconds * 1e6)));
}

}  // namespace server
