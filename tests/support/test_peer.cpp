/*
 * Plays a client against the practice server over loopback HTTP and TCP. A sign-in travels through
 * signIn, call and fetch, and the account it brings back supplies the uid and skey for later calls
 * and for the login packet that join sends. Packets go out and come in on the current channel's
 * link, where receive cuts the byte stream into JSON packets for takeAll and await. The server
 * works when it is given a turn, so the methods here settle it, advance it or wait on its network
 * to get an answer.
 */
#include "support/test_peer.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

#include "protocol/login.h"
#include "web/signature.h"

namespace support {
namespace {

using namespace server;

// A packet is a four-byte little-endian length, then that many scrambled bytes of JSON.
constexpr std::size_t kHeaderSize = 4;
constexpr double kAwaitStep = 0.1;

int connectTo(int port) {
    const int descriptor = socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    // Sends small packets at once instead of holding them back to be joined with later ones.
    setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
    if (connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(descriptor);
        throw std::runtime_error("the test peer cannot connect");
    }
    return descriptor;
}

/// Appends what has arrived. Returns false once the other side has closed.
bool readAvailable(int descriptor, std::string& bytes) {
    char buffer[16384];
    ssize_t count = 0;
    while ((count = recv(descriptor, buffer, sizeof buffer, MSG_DONTWAIT)) > 0) bytes.append(buffer, count);
    // The loop ends on the first recv that brings nothing. EAGAIN means the connection is open but
    // empty; a count of zero is an orderly close, and other errors count as closed too.
    return count < 0 && errno == EAGAIN;
}

// XOR undoes itself, so this both scrambles and restores: 0x41 with 0x5A gives 0x1B, and 0x1B with
// 0x5A gives 0x41 again.
std::string scrambled(std::string bytes, std::uint8_t scrambleByte) {
    std::ranges::for_each(bytes, [&](char& byte) { byte = static_cast<char>(byte ^ scrambleByte); });
    return bytes;
}

std::string httpText(const HttpRequest& request) {
    std::string target = request.path + '?';
    for (const auto& [name, value] : request.query) {
        target += name + '=';
        // Each byte of a value is escaped, even plain letters, so that no value can break the
        // query: x = "1&" becomes x=%31%26. Names go in as they are.
        for (const unsigned char byte : value) target += fmt::format("%{:02X}", byte);
        target += '&';
    }
    // Drops the last '&', or the '?' if there is no query.
    target.pop_back();
    return fmt::format("{} {} HTTP/1.1\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}",
                       request.body.empty() ? "GET" : "POST", target, request.body.size(), request.body);
}

}  // namespace

TestPeer::TestPeer(TestServer& server) : TestPeer(server, randomHex(12)) {}

TestPeer::TestPeer(TestServer& server, std::string device) : server_(server), device_(std::move(device)) {
    autoRegister();
}

TestPeer::~TestPeer() {
    for (const auto& [channel, link] : links_) {
        if (link.socket >= 0) close(link.socket);
    }
}

Json::Value TestPeer::call(const std::string& action, const Json::Value& param) {
    HttpRequest request{"/api.php",
                        {{"action", action},
                         {"uid", textOf(account_, "uid")},
                         {"skey", textOf(account_, "skey")},
                         {"param", writeJson(param)}}};
    // Signed last, once the other query members are in place, since the signature is worked out
    // from the request as it stands.
    request.query["sign"] = requestSignature(request, server_.world().keys.signKey);
    return parseJson(fetch(request).body).value_or(Json::Value());
}

Json::Value TestPeer::upload(const std::string& action, const std::string& bytes,
                             std::map<std::string, std::string> query) {
    // insert keeps what is already there, so a caller can pass its own "uid" or "skey" to replace
    // the account's.
    query.insert({{"action", action}, {"uid", textOf(account_, "uid")}, {"skey", textOf(account_, "skey")}});
    return parseJson(fetch({"/api.php", query, bytes}).body).value_or(Json::Value());
}

Json::Value TestPeer::autoRegister() {
    return signIn("AutoRegister", object(),
                  {"phonemac", "phoneimei", "phoneimsi", "phonenos", "channel_id", "mm_channel_id", "index"});
}

Json::Value TestPeer::login(const std::string& user, const std::string& password) {
    return signIn("Login", object({{"user", user}, {"password", password}}),
                  {"user", "password", "phonemac", "phoneimei"});
}

Json::Value TestPeer::registerAs(const std::string& user, const std::string& password) {
    return signIn("Register", object({{"user", user}, {"password", password}}),
                  {"user", "password", "yaoqingma", "phonemac", "phoneimei", "phoneimsi", "channel_id"});
}

Json::Value TestPeer::signIn(const std::string& action, Json::Value param,
                             std::initializer_list<const char*> signedMembers) {
    // Set before signing, because "phonemac" is among the signed members of each kind of sign-in.
    param["phonemac"] = device_;
    param["sign"] = memberSignature(param, signedMembers, server_.world().keys.signKey);
    Json::Value answer = call(action, param);
    // A refused sign-in brings no skey and leaves the former account in use.
    if (!textOf(answer["data"], "skey").empty()) account_ = answer["data"];
    return answer;
}

HttpReply TestPeer::fetch(const HttpRequest& request) {
    const std::string& origin = server_.world().web.origin();
    // The port is what follows the last colon: an origin ending in ":8080" gives 8080.
    const int descriptor = connectTo(std::stoi(origin.substr(origin.rfind(':') + 1)));
    const std::string text = httpText(request);
    ::send(descriptor, text.data(), text.size(), MSG_NOSIGNAL);

    std::string reply;
    longestTurn_ = 0;
    // The reply is complete when the server closes the connection, which the "Connection: close"
    // header asks for; its length is not read. The server gets its turns inside this loop, on the
    // same thread.
    while (readAvailable(descriptor, reply)) {
        const auto start = std::chrono::steady_clock::now();
        server_.world().network.waitOne(0.001);
        longestTurn_ =
            std::max(longestTurn_, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    close(descriptor);
    server_->settle();

    const std::size_t headEnd = reply.find("\r\n\r\n");
    if (headEnd == std::string::npos) return {.status = 0};
    // Reads the number after the first space, so "HTTP/1.1 200 OK" gives 200. A reply without a
    // full head has status 0.
    return {std::stoi(reply.substr(reply.find(' '))), reply.substr(headEnd + 4)};
}

void TestPeer::join(int channel) {
    const Channel* target = server_.world().channel(channel);
    if (!target) throw std::runtime_error(fmt::format("nobody serves channel {}", channel));
    use(channel);
    disconnect();
    // Replacing the whole link also drops bytes and packets left over from an earlier connection
    // to this channel.
    links_[channel] = {connectTo(target->port())};
    send(protocol::kLogin, object({{"uid", uid()}, {"vid", protocol::kVenueId}, {"skey", account_["skey"]}}));
}

void TestPeer::send(CommandId command, Json::Value body) {
    body["cmd"] = command.value;
    const std::string text = scrambled(writeJson(body), server_.world().keys.scrambleByte);
    const std::uint32_t length = htole32(static_cast<std::uint32_t>(text.size()));
    // The length counts the body alone and is not scrambled itself: a body of 10 bytes goes out as
    // 14, beginning 0A 00 00 00.
    sendBytes(std::string(reinterpret_cast<const char*>(&length), kHeaderSize) + text);
}

void TestPeer::sendBytes(const std::string& bytes) {
    ::send(links_[current_].socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    server_->settle();
}

void TestPeer::disconnect() {
    // The socket becomes -1 before it is closed, so neither a second call nor the destructor
    // closes the descriptor again. Links to other channels stay open.
    if (const int descriptor = std::exchange(links_[current_].socket, -1); descriptor >= 0) close(descriptor);
    server_->settle();
}

bool TestPeer::isConnected() {
    // A close by the server is noticed only by reading, hence the call to receive.
    return receive().socket >= 0;
}

std::vector<Json::Value> TestPeer::takeAll() {
    return std::exchange(receive().packets, {});
}

Json::Value TestPeer::await(CommandId command, double seconds) {
    // Looks once before any time passes, then goes in whole steps: 0.25 seconds without a match
    // makes three steps of 0.1.
    for (double waited = 0;; waited += kAwaitStep) {
        auto& packets = receive().packets;
        const auto found = std::ranges::find(packets, command.value, [](const auto& p) { return intOf(p, "cmd"); });
        if (found != packets.end()) {
            Json::Value packet = *found;
            // Packets ahead of the match go with it, while later ones stay for the next call. The
            // match is copied first because erasing ends the iterator.
            packets.erase(packets.begin(), found + 1);
            return packet;
        }
        if (waited >= seconds) return {};
        server_->advance(kAwaitStep);
    }
}

TestPeer::Link& TestPeer::receive() {
    server_->settle();
    Link& link = links_[current_];
    // Closing resets only the socket, so packets that arrived just before the close are still cut
    // out below.
    if (link.socket >= 0 && !readAvailable(link.socket, link.unread)) disconnect();

    while (link.unread.size() >= kHeaderSize) {
        std::uint32_t length = 0;
        std::memcpy(&length, link.unread.data(), kHeaderSize);
        length = le32toh(length);
        // An incomplete packet waits for the next call: with a length of 10 and 13 bytes here, one
        // is still to come.
        if (link.unread.size() < kHeaderSize + length) break;
        const std::string body = scrambled(link.unread.substr(kHeaderSize, length), server_.world().keys.scrambleByte);
        // A body that is not JSON is kept as a null packet.
        link.packets.push_back(parseJson(body).value_or(Json::Value()));
        link.unread.erase(0, kHeaderSize + length);
    }
    return link;
}

}  // namespace support
