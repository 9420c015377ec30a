#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "net/packet.h"
#include "net/queue.h"

namespace game {

class Socket;

/// What a socket client reports to whoever polls it.
enum class TcpEvent {
    CONNECT_OK_RES = 0,
    CONNECT_ERROR_RES = 1,  ///< Every attempt failed.
    SEND_DATA_OK_RES = 2,
    RECV_DATA_RES = 4,
    DISCONNECT_RES = 6,  ///< A read or write failed, the server closed, or a frame was malformed.
};

struct CCTcpResponse {
    TcpEvent code;
    std::string data;  ///< For RECV_DATA_RES, one body, still scrambled: JPacket::parse takes it.
};

/// A connection to one game server. The game's thread only queues requests and polls responses; a request worker
/// connects and writes, and a response reader assembles frames. Both run until the process ends, so a client is
/// never destroyed. A client never reconnects by itself.
class TcpClient {
public:
    TcpClient() = default;
    ~TcpClient() = delete;

    /// Starts the two threads.
    void init();

    /// The address of the next connect().
    void set_host_port(std::string host, int port);
    /// Drops the current connection with all that it reported, and connects in the background.
    void connect();
    /// Closes at once, or else after the requests that are queued. Reports nothing.
    void disconnect(bool now);
    /// Closes at once and abandons the requests that are queued.
    void reset_connect();
    bool isConnect() const;

    /// Queues a finished frame.
    void send_data(std::string wire);
    void send(JPacket packet);
    /// `client.send(Cmd::Login, {{"uid", uid}, {"skey", skey}})`
    template <CommandNumber Command>
    void send(Command cmd, JsonFields fields = {}) {
        send(JPacket(cmd, fields));
    }

    /// The oldest response, if any. Never waits.
    std::optional<CCTcpResponse> get() { return responses_.pop_msg(); }
    void reset_response_queue() { responses_.clear(); }

    /// True when the threads have nothing left to do: every request is carried out and every byte that has arrived
    /// is read. Responses may be waiting.
    bool idle() const;
    /// The pause between the attempts of one connect.
    void setRetryPause(std::chrono::milliseconds pause);

private:
    enum class Order { CONNECT_REQ, DISCONNECT_REQ, SEND_DATA_REQ };

    struct CCTcpRequest {
        Order code;
        std::string data;
        unsigned epoch;
    };

    using Lock = std::unique_lock<std::mutex>;

    [[noreturn]] void requestThread();
    void connect_req(const CCTcpRequest& request, Lock& lock);
    void data_req(const CCTcpRequest& request, Lock& lock);
    [[noreturn]] void responseThread();
    void read_res(const std::shared_ptr<Socket>& socket, std::string& buffer);

    // These need the mutex held.
    void create_request(Order code, std::string data = {});
    void create_response(TcpEvent code, std::string data = {});
    void closeSocket();
    void beginEpoch();

    Queue<CCTcpRequest> requests_;
    Queue<CCTcpResponse> responses_;
    std::once_flag started_;

    mutable std::mutex mutex_;  ///< Guards all below.
    std::condition_variable changed_;
    std::string host_;
    int port_ = 0;
    std::shared_ptr<Socket> socket_;
    unsigned epoch_ = 0;  ///< Raised by each reset; a request of an earlier epoch neither acts nor reports.
    int unfinished_ = 0;
    std::chrono::milliseconds retryPause_ = std::chrono::seconds(2);
};

}  // namespace game
