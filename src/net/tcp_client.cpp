/*
 * Runs one game connection on two background threads that share the socket and the epoch under one
 * mutex. Callers queue requests stamped with the current epoch; requestThread carries them out in
 * order and, once connected, publishes the socket and wakes responseThread, which reads frames
 * from it until it is replaced or fails. Blocking work happens with the mutex released, so after
 * locking again a thread compares its epoch or socket with the current one before it acts or
 * reports.
 */
#include "net/tcp_client.h"

#include <cerrno>
#include <thread>

#include "engine/base/log.h"
#include "net/frame.h"
#include "net/network.h"

namespace game {
namespace {

constexpr int kConnectRetries = 3;

}  // namespace

void TcpClient::init() {
    std::call_once(started_, [this] {
        std::thread(&TcpClient::requestThread, this).detach();
        std::thread(&TcpClient::responseThread, this).detach();
    });
}

void TcpClient::set_host_port(std::string host, int port) {
    const Lock lock(mutex_);
    host_ = std::move(host);
    port_ = port;
}

void TcpClient::connect() {
    const Lock lock(mutex_);
    // The new epoch comes first, so that the request below carries it. Responses are queued with
    // the mutex held, so no event of the old connection can slip in after the clearing.
    beginEpoch();
    reset_response_queue();
    create_request(Order::CONNECT_REQ);
}

void TcpClient::disconnect(bool now) {
    // reset_connect locks the mutex itself, so this has to return before the lock is taken here.
    if (now) return reset_connect();
    const Lock lock(mutex_);
    // Queued behind earlier sends, so those are written before the socket closes.
    create_request(Order::DISCONNECT_REQ);
}

void TcpClient::reset_connect() {
    const Lock lock(mutex_);
    beginEpoch();
}

bool TcpClient::isConnect() const {
    const Lock lock(mutex_);
    return socket_ != nullptr;
}

void TcpClient::send_data(std::string wire) {
    const Lock lock(mutex_);
    create_request(Order::SEND_DATA_REQ, std::move(wire));
}

void TcpClient::send(JPacket packet) {
    packet.end();
    send_data(packet.tostring());
}

bool TcpClient::idle() const {
    const Lock lock(mutex_);
    return unfinished_ == 0 && !(socket_ && socket_->readable());
}

void TcpClient::setRetryPause(std::chrono::milliseconds pause) {
    const Lock lock(mutex_);
    retryPause_ = pause;
}

void TcpClient::create_request(Order code, std::string data) {
    ++unfinished_;
    requests_.put_msg({code, std::move(data), epoch_});
}

void TcpClient::create_response(TcpEvent code, std::string data) {
    responses_.put_msg({code, std::move(data)});
}

void TcpClient::closeSocket() {
    // A thread may still hold its own shared_ptr, so the socket object outlives this. That thread
    // learns of the closing when it finds that socket_ differs from its copy.
    if (socket_) std::exchange(socket_, nullptr)->shutdown();
}

void TcpClient::beginEpoch() {
    closeSocket();
    ++epoch_;
    // Cuts short the pause between connection attempts in connect_req.
    changed_.notify_all();
}

void TcpClient::requestThread() {
    for (;;) {
        // Waits without the mutex; holding it here would keep callers from ever queueing a
        // request.
        const CCTcpRequest request = requests_.get_msg();
        Lock lock(mutex_);
        if (request.epoch == epoch_) {
            switch (request.code) {
                case Order::CONNECT_REQ: connect_req(request, lock); break;
                case Order::DISCONNECT_REQ: closeSocket(); break;
                case Order::SEND_DATA_REQ: data_req(request, lock); break;
            }
        }
        // Skipped requests are counted down too, or idle() would never become true again after a
        // reset.
        --unfinished_;
    }
}

void TcpClient::connect_req(const CCTcpRequest& request, Lock& lock) {
    const std::string host = host_;
    const int port = port_;
    const auto abandoned = [&] { return request.epoch != epoch_; };

    // The pause callback locks the same mutex, so it must be free by now. Host and port were
    // copied because they may change meanwhile.
    lock.unlock();
    auto socket = Network::tcp_connect(host, port, kConnectRetries, [&] {
        Lock pausing(mutex_);
        // True after a full pause, false as soon as the epoch has moved on.
        return !changed_.wait_for(pausing, retryPause_, abandoned);
    });
    lock.lock();

    if (abandoned()) return;
    if (!socket) return create_response(TcpEvent::CONNECT_ERROR_RES);
    engine::log("connect is ok fd is [{}].", socket->descriptor());
    // The reader cannot see the new socket until the mutex is released, so this event comes before
    // any data from it.
    create_response(TcpEvent::CONNECT_OK_RES);
    socket_ = std::move(socket);
    changed_.notify_all();
}

void TcpClient::data_req(const CCTcpRequest& request, Lock& lock) {
    const std::shared_ptr<Socket> socket = socket_;
    if (!socket) return create_response(TcpEvent::DISCONNECT_RES);

    lock.unlock();
    const bool written = socket->write_from_string(request.data);
    lock.lock();

    if (socket != socket_) return;  // Whoever closed it has reported what there was to report.
    // With socket_ cleared, the reader leaves without a report of its own, so a failed write
    // yields one DISCONNECT_RES.
    if (!written) closeSocket();
    create_response(written ? TcpEvent::SEND_DATA_OK_RES : TcpEvent::DISCONNECT_RES);
}

void TcpClient::responseThread() {
    std::string buffer;
    for (;;) {
        Lock lock(mutex_);
        changed_.wait(lock, [this] { return socket_ != nullptr; });
        const std::shared_ptr<Socket> socket = socket_;
        lock.unlock();
        buffer.resize(kMaxFrameBody);  // Only now: most clients are never connected.
        engine::log("lct:begin to read phase in responseThread");
        read_res(socket, buffer);
        engine::log("lct:read end");
    }
}

void TcpClient::read_res(const std::shared_ptr<Socket>& socket, std::string& buffer) {
    // A fresh reader for each connection keeps half a frame of the last one out of this one.
    FrameReader frames;
    const auto deliver = [this](std::string body) { create_response(TcpEvent::RECV_DATA_RES, std::move(body)); };
    for (;;) {
        // Waits with the mutex free, so that callers and the request thread can go on.
        socket->waitUntilReadable();

        // Reading and queueing are one step under the lock, so idle() never misses bytes on their way between.
        const Lock lock(mutex_);
        if (socket != socket_) {
            engine::log("lct:close");
            return;
        }
        errno = 0;  // An ended stream sets none.
        const auto bytes = socket->read(buffer);
        const int error = errno;
        if (bytes && frames.feed(*bytes, deliver)) continue;

        if (bytes) {
            engine::log("DISCONNECT_RES fd[{}]: bad frame length", socket->descriptor());
        } else if (frames.readingBody()) {
            engine::log("lct:parse body[{}]", error);
        } else {
            engine::log("DISCONNECT_RES  lct:parse header ret[{}] fd[{}] errno[{}]", error == 0 ? 0 : -1,
                        socket->descriptor(), error);
        }
        closeSocket();
        return create_response(TcpEvent::DISCONNECT_RES);
    }
}

}  // namespace game
