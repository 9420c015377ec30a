#include "transport/http_listener.h"

#include <httplib.h>

#include <fstream>
#include <future>
#include <random>
#include <utility>

namespace server {
namespace {

constexpr std::size_t kWorkers = 3;
constexpr std::size_t kLargestUpload = 4 << 20;

HttpReply onLoop(Network& network, const std::function<HttpReply()>& answer) {
    const auto promise = std::make_shared<std::promise<HttpReply>>();
    std::future<HttpReply> reply = promise->get_future();
    network.post([&answer, promise] {
        try {
            promise->set_value(answer());
        } catch (...) {
            promise->set_value({.status = HttpReply::kServerError});
            throw;
        }
    });
    return reply.get();
}

HttpReply answerOnLoop(Network& network, const HttpListener::Handler& handler, const HttpRequest& request) {
    HttpReply reply = onLoop(network, [&] { return handler(request); });
    while (reply.offLoop) {
        std::function<HttpReply()> finish;
        try {
            finish = std::exchange(reply.offLoop, {})();
        } catch (const std::exception&) {
            return {.status = HttpReply::kServerError};
        }
        reply = onLoop(network, finish);
    }
    return reply;
}

/// The lowest port that the system hands out as the source of an outgoing connection.
int firstSourcePort() {
    int first = 32768;
    std::ifstream("/proc/sys/net/ipv4/ip_local_port_range") >> first;
    return first;
}

/// A free port below those of outgoing connections: one of those could take a port of their range between two runs
/// of the server, whose address its clients remember.
int bindToFreePort(httplib::Server& http) {
    constexpr int kLowest = 10000;
    constexpr int kAttempts = 64;
    const int highest = firstSourcePort() - 1;
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> anyPort(kLowest, std::max(kLowest, highest));
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (const int port = anyPort(random); http.bind_to_port(kLoopback, port)) return port;
    }
    return http.bind_to_any_port(kLoopback);
}

}  // namespace

struct HttpListener::Service {
    Handler handler;
    httplib::Server http;
    int port = 0;
    socket_t socket = -1;  ///< The last one made: the one bound, once a port has been found.
    std::future<bool> listening;

    bool hasEnded() const { return listening.wait_for(std::chrono::microseconds(200)) == std::future_status::ready; }
};

HttpListener::HttpListener(Network& network, int preferredPort, Handler handler)
    : network_(network), service_(new Service{std::move(handler)}) {
    const auto serve = [this](const httplib::Request& request, httplib::Response& response, std::string body) {
        const HttpReply reply =
            answerOnLoop(network_, service_->handler,
                         {request.path, {request.params.begin(), request.params.end()}, std::move(body)});
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType);
    };

    httplib::Server& http = service_->http;
    http.Get(".*",
             [serve](const httplib::Request& request, httplib::Response& response) { serve(request, response, {}); });
    // Uploads are raw bytes whatever their content type says; a content reader keeps them from being read as a form.
    http.Post(".*", [serve](const httplib::Request& request, httplib::Response& response,
                            const httplib::ContentReader& read) {
        std::string body;
        const auto append = [&body](const char* bytes, std::size_t size) {
            return body.append(bytes, size).size() <= kLargestUpload;
        };
        if (!request.is_multipart_form_data() && read(append))
            serve(request, response, std::move(body));
        else
            response.status = HttpReply::kServerError;
    });
    http.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    http.set_keep_alive_max_count(1);
    http.set_tcp_nodelay(true);
    // The default would let two servers share one port.
    http.set_socket_options([service = service_.get()](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        service->socket = socket;
    });

    const bool gotPreferred = preferredPort != 0 && http.bind_to_port(kLoopback, preferredPort);
    service_->port = gotPreferred ? preferredPort : bindToFreePort(http);
    if (service_->port <= 0) throw std::runtime_error("no free loopback port for the web API");
    // The library listens with a backlog of 5, which makes a crowd that signs in at once wait a second for a retry.
    // Listening again only raises it.
    ::listen(service_->socket, SOMAXCONN);

    service_->listening = std::async(std::launch::async, [&http] { return http.listen_after_bind(); });
    // A stop that came before the start would be lost.
    while (!http.is_running() && !service_->hasEnded()) {
    }
}

HttpListener::~HttpListener() {
    service_->http.stop();
    while (!service_->hasEnded()) network_.poll();
}

int HttpListener::port() const {
    return service_->port;
}

}  // namespace server
