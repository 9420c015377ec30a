#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {

struct HttpResponse {
    std::string tag;
    int status = 0;  ///< 0 when the transfer itself failed.
    std::string body;

    bool succeeded() const { return status == 200; }
};

struct HttpRequest {
    std::string url;
    std::string tag;
    std::optional<std::string> body;  ///< With one the request is a POST, without a GET.
    int connectSeconds = 30;
    int totalSeconds = 60;
    /// Runs on the engine's thread, exactly once.
    std::function<void(const HttpResponse&)> onResponse;
};

/// Performs requests side by side on a thread of its own. It speaks http and https only, verifies certificates and
/// follows no redirection.
class HttpClient {
public:
    /// A longer answer fails its transfer.
    static constexpr std::size_t kLargestBody = 16 << 20;

    HttpClient();
    /// Abandons what is in flight, without calling back.
    ~HttpClient();

    void send(HttpRequest request);

    /// Waits until the callback of every request sent so far has been posted to the scheduler; false on time-out.
    bool waitUntilIdle(std::chrono::milliseconds timeout);

private:
    class Transfer;

    void wake();
    void work();
    /// Answers every request with a failure: the network library could not be opened.
    void refuseAll();
    void finish(HttpRequest request, int status, std::string body);

    const struct CurlLibrary* curl_ = nullptr;
    void* multi_ = nullptr;
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::condition_variable becameIdle_;
    std::vector<HttpRequest> waiting_;
    int unanswered_ = 0;
    bool stopping_ = false;
    std::thread worker_;
};

HttpClient& http();

}  // namespace engine
