#pragma once

#include <json/value.h>

#include <map>
#include <string>
#include <vector>

#include "support/test_server.h"

namespace support {

/// A player without a screen, on real HTTP and sockets. Every call settles the server, so none needs to wait.
/// A channel is a room type, `Channel::kHall` or `Channel::kLottery`.
class TestPeer {
public:
    /// Signs in as a new guest, on a device of its own.
    explicit TestPeer(TestServer& server);
    /// Signs in as the guest of this device ("phonemac"), which the server makes if it has none.
    TestPeer(TestServer& server, std::string device);
    ~TestPeer();
    TestPeer(const TestPeer&) = delete;
    TestPeer& operator=(const TestPeer&) = delete;

    int uid() const { return server::intOf(account_, "uid"); }
    /// The "data" of the last successful sign-in.
    const Json::Value& account() const { return account_; }
    int gold() { return server_.world().wallet.gold(uid()); }

    /// These return the whole answer: "ret", "desc" and "data".
    Json::Value call(const std::string& action, const Json::Value& param = {});
    Json::Value upload(const std::string& action, const std::string& bytes,
                       std::map<std::string, std::string> query = {});
    /// Asks again for the guest account of this peer's device.
    Json::Value autoRegister();
    Json::Value login(const std::string& user, const std::string& password);
    Json::Value registerAs(const std::string& user, const std::string& password);
    /// A POST if the request has a body. Nothing is added to it.
    server::HttpReply fetch(const server::HttpRequest& request);
    /// How long the server's loop was held at most by one turn while the last request was answered.
    double longestTurnSeconds() const { return longestTurn_; }

    /// Connects and logs in. The channel becomes the one that the calls below use.
    void join(int channel);
    void use(int channel) { current_ = channel; }
    void send(server::CommandId command, Json::Value body = {});
    void sendBytes(const std::string& bytes);
    void disconnect();
    bool isConnected();

    /// Takes all packets that have arrived.
    std::vector<Json::Value> takeAll();
    /// Takes packets up to the first with this command, stepping the server's clock for at most `seconds`.
    /// Returns null, and takes nothing, if none came.
    Json::Value await(server::CommandId command, double seconds = 0);

private:
    struct Link {
        int socket = -1;
        std::string unread;
        std::vector<Json::Value> packets;
    };

    double longestTurn_ = 0;

    Json::Value signIn(const std::string& action, Json::Value param, std::initializer_list<const char*> signedMembers);
    Link& receive();

    TestServer& server_;
    std::string device_;
    Json::Value account_;
    std::map<int, Link> links_;
    int current_ = 0;
};

}  // namespace support
