/*
 * Runs HTTP requests on one worker thread with libcurl's multi interface. send queues a request
 * and wakes the worker, which turns it into a Transfer, drives it along with the others and passes
 * the outcome to finish, which posts the callback to the scheduler. The mutex guards the queue,
 * the unanswered count and the stop flag, while the transfers belong to the worker alone. Without
 * libcurl the worker answers from refuseAll instead.
 */
#include "engine/services/http.h"

#include <list>
#include <utility>

#include "engine/base/scheduler.h"
#include "engine/services/curl_library.h"

namespace engine {
namespace {

constexpr long kConnectionsPerHost = 6;
// An upper bound only: multiPoll returns earlier for socket activity, libcurl's own timeouts or a
// wakeup.
constexpr int kLongestSleepMs = 60'000;

bool isLoopback(std::string_view url) {
    return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

}  // namespace

/// One request in flight.
class HttpClient::Transfer {
public:
    Transfer(const CurlLibrary& curl, CURLM* multi, HttpRequest sent)
        : request(std::move(sent)), handle(curl.easyInit()), curl_(curl), multi_(multi) {
        // easySetopt is variadic and converts nothing, so each number must already have the type
        // libcurl expects, such as long.
        const auto set = [&](CURLoption option, auto value) { curl_.easySetopt(handle, option, value); };
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_CONNECTTIMEOUT, long{request.connectSeconds});
        set(CURLOPT_TIMEOUT, long{request.totalSeconds});
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        // An idle connection would tie up one of a small server's threads.
        set(CURLOPT_FORBID_REUSE, 1L);
        if (isLoopback(request.url)) set(CURLOPT_PROXY, "");
        if (request.body) {
            headers_ = curl_.slistAppend(nullptr, "Content-Type: application/octet-stream");
            set(CURLOPT_HTTPHEADER, headers_);
            set(CURLOPT_POSTFIELDS, request.body->data());
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
        }
        curl_.multiAddHandle(multi_, handle);
    }

    // libcurl holds this object's address and a pointer into the body, so a transfer must stay
    // where it was built; the list in work never moves its elements.
    Transfer(const Transfer&) = delete;

    ~Transfer() {
        // The handle leaves the multi before it is freed, and the headers go last because the
        // handle refers to them.
        curl_.multiRemoveHandle(multi_, handle);
        curl_.easyCleanup(handle);
        curl_.slistFreeAll(headers_);
    }

    /// The answer's status, or 0 when the transfer itself failed.
    int status(bool completed) const {
        long status = 0;
        if (completed) curl_.easyGetinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        return static_cast<int>(status);
    }

    HttpRequest request;
    CURL* handle;
    std::string received;

private:
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        std::string& body = static_cast<Transfer*>(transfer)->received;
        // Returning 0 makes libcurl abort the transfer, which then ends with status 0. A body of
        // exactly 16,777,216 bytes still passes.
        if (body.size() + count > kLargestBody) return 0;
        body.append(bytes, count);
        return count;
    }

    const CurlLibrary& curl_;
    CURLM* multi_;
    curl_slist* headers_ = nullptr;
};

HttpClient::HttpClient() : worker_(&HttpClient::work, this) {}

HttpClient::~HttpClient() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake();
    // Joined first, because the worker's transfers detach themselves from multi_ as it returns.
    worker_.join();
    if (multi_) curl_->multiCleanup(multi_);
}

void HttpClient::send(HttpRequest request) {
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(request));
        ++unanswered_;
    }
    wake();
}

bool HttpClient::waitUntilIdle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return becameIdle_.wait_for(lock, timeout, [this] { return unanswered_ == 0; });
}

void HttpClient::wake() {
    const std::lock_guard lock(mutex_);
    // A wakeup sent before the worker polls makes its next poll return at once, so a request
    // queued in between does not wait out the sleep. The condition variable serves refuseAll.
    if (multi_) curl_->multiWakeup(multi_);
    arrived_.notify_one();
}

void HttpClient::work() {
    const CurlLibrary* curl = openCurl();
    if (!curl) return refuseAll();
    {
        const std::lock_guard lock(mutex_);
        curl_ = curl;
        multi_ = curl->multiInit();
        curl->multiSetopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, kConnectionsPerHost);
    }

    std::list<Transfer> transfers;
    for (;;) {
        {
            const std::lock_guard lock(mutex_);
            if (stopping_) return;
            for (HttpRequest& request : std::exchange(waiting_, {})) {
                transfers.emplace_back(*curl, multi_, std::move(request));
            }
        }

        int left = 0;
        curl->multiPerform(multi_, &left);
        while (const CURLMsg* message = curl->multiInfoRead(multi_, &left)) {
            const auto done = std::ranges::find(transfers, message->easy_handle, &Transfer::handle);
            // Read before the erase below, which removes the handle and so invalidates message.
            const bool completed = message->data.result == CURLE_OK;
            finish(std::move(done->request), done->status(completed), std::move(done->received));
            transfers.erase(done);
        }
        curl->multiPoll(multi_, nullptr, 0, kLongestSleepMs, nullptr);
    }
}

void HttpClient::refuseAll() {
    std::unique_lock lock(mutex_);
    for (;;) {
        arrived_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (stopping_) return;
        std::vector<HttpRequest> refused = std::exchange(waiting_, {});
        // finish takes the same mutex, which is not recursive.
        lock.unlock();
        for (HttpRequest& request : refused) finish(std::move(request), 0, {});
        lock.lock();
    }
}

void HttpClient::finish(HttpRequest request, int status, std::string body) {
    HttpResponse response{.tag = std::move(request.tag), .status = status};
    if (status != 0) response.body = std::move(body);
    scheduler().post([respond = std::move(request.onResponse), response = std::move(response)] {
        if (respond) respond(response);
    });

    // Counted down only after the post, so that waitUntilIdle cannot return before the last
    // callback is in the scheduler.
    const std::lock_guard lock(mutex_);
    if (--unanswered_ == 0) becameIdle_.notify_all();
}

HttpClient& http() {
    static HttpClient instance;
    return instance;
}

}  // namespace engine
