#include "engine/services/http.h"

#include <curl/curl.h>

#include <list>
#include <utility>

#include "engine/base/scheduler.h"

namespace engine {
namespace {

constexpr long kConnectionsPerHost = 6;
constexpr int kLongestSleepMs = 60'000;

bool isLoopback(std::string_view url) {
    return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

CURLM* startCurl() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = curl_multi_init();
    curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, kConnectionsPerHost);
    return multi;
}

}  // namespace

/// One request in flight.
class HttpClient::Transfer {
public:
    Transfer(CURLM* multi, HttpRequest sent) : request(std::move(sent)), multi_(multi) {
        curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, long{request.connectSeconds});
        curl_easy_setopt(handle, CURLOPT_TIMEOUT, long{request.totalSeconds});
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
        // An idle connection would tie up one of a small server's threads.
        curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
        if (isLoopback(request.url)) curl_easy_setopt(handle, CURLOPT_PROXY, "");
        if (request.body) {
            headers_ = curl_slist_append(nullptr, "Content-Type: application/octet-stream");
            curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers_);
            curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body->data());
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
        }
        curl_multi_add_handle(multi_, handle);
    }

    Transfer(const Transfer&) = delete;

    ~Transfer() {
        curl_multi_remove_handle(multi_, handle);
        curl_easy_cleanup(handle);
        curl_slist_free_all(headers_);
    }

    HttpRequest request;
    CURL* handle = curl_easy_init();
    std::string received;

private:
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        std::string& body = static_cast<Transfer*>(transfer)->received;
        if (body.size() + count > kLargestBody) return 0;
        body.append(bytes, count);
        return count;
    }

    CURLM* multi_;
    curl_slist* headers_ = nullptr;
};

HttpClient::HttpClient() : multi_(startCurl()), worker_(&HttpClient::work, this) {}

HttpClient::~HttpClient() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    curl_multi_wakeup(multi_);
    worker_.join();
    curl_multi_cleanup(multi_);
}

void HttpClient::send(HttpRequest request) {
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(request));
        ++unanswered_;
    }
    curl_multi_wakeup(multi_);
}

bool HttpClient::waitUntilIdle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return becameIdle_.wait_for(lock, timeout, [this] { return unanswered_ == 0; });
}

void HttpClient::work() {
    std::list<Transfer> transfers;
    for (;;) {
        {
            const std::lock_guard lock(mutex_);
            if (stopping_) return;
            for (HttpRequest& request : std::exchange(waiting_, {})) transfers.emplace_back(multi_, std::move(request));
        }

        int left = 0;
        curl_multi_perform(multi_, &left);
        while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            const auto done = std::ranges::find(transfers, message->easy_handle, &Transfer::handle);
            finish(*done, message->data.result == CURLE_OK);
            transfers.erase(done);
        }
        curl_multi_poll(multi_, nullptr, 0, kLongestSleepMs, nullptr);
    }
}

void HttpClient::finish(Transfer& transfer, bool completed) {
    HttpResponse response{.tag = std::move(transfer.request.tag)};
    if (completed) {
        long status = 0;
        curl_easy_getinfo(transfer.handle, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        response.body = std::move(transfer.received);
    }
    scheduler().post([respond = std::move(transfer.request.onResponse), response = std::move(response)] {
        if (respond) respond(response);
    });

    const std::lock_guard lock(mutex_);
    if (--unanswered_ == 0) becameIdle_.notify_all();
}

HttpClient& http() {
    static HttpClient instance;
    return instance;
}

}  // namespace engine
