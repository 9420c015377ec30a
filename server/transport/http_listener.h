#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "transport/network.h"

namespace server {

struct HttpRequest {
    std::string path;
    std::map<std::string, std::string> query;
    std::string body;

    std::string field(const std::string& name) const {
        const auto found = query.find(name);
        return found == query.end() ? std::string() : found->second;
    }
};

struct HttpReply {
    static constexpr int kOk = 200;
    static constexpr int kNotFound = 404;
    static constexpr int kServerError = 500;

    int status = kOk;
    std::string body;
    std::string contentType = "application/json";
    /// Work too slow for the loop, such as a password's hash, which the listener's own thread does instead of
    /// sending this reply; what it returns then runs on the loop and gives the reply.
    std::function<std::function<HttpReply()>()> offLoop;
};

/// Accepts HTTP on threads of its own, and has each request answered on the network's loop.
class HttpListener {
public:
    using Handler = std::function<HttpReply(const HttpRequest&)>;

    /// Takes `preferredPort` if it is free and not 0, and any free loopback port otherwise.
    HttpListener(Network& network, int preferredPort, Handler handler);
    /// Turns the loop to finish the requests under way, so no other thread may be turning it.
    ~HttpListener();

    int port() const;

private:
    struct Service;

    Network& network_;
    std::unique_ptr<Service> service_;
};

}  // namespace server
