#include "practice_server.h"

#include <chrono>
#include <utility>

#include "world.h"

namespace server {
namespace {

constexpr double kTick = 0.025;
constexpr const char* kWebRecord = "web";

}  // namespace

std::string ClientSettings::configFileText() const {
    return object({{"api_url", apiUrl},
                   {"image_url", imageUrl},
                   {"voice_url", voiceUrl},
                   {"sign_key", signKey},
                   {"scramble_byte", scrambleByte}})
        .toStyledString();
}

PracticeServer::PracticeServer(Options options) : world_(std::make_unique<World>(std::move(options))) {
    // Clients remember a sign-in for an address, so the address should outlast a restart.
    const int lastPort = intOf(world_->records.get(Records::kServer, kWebRecord), "port");
    http_ = std::make_unique<HttpListener>(world_->network, lastPort,
                                           [this](const HttpRequest& request) { return world_->web.handle(request); });
    world_->records.set(Records::kServer, kWebRecord, object({{"port", http_->port()}}));
    world_->web.setOrigin(fmt::format("http://{}:{}", kLoopback, http_->port()));

    if (!world_->options.manual) thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
}

PracticeServer::~PracticeServer() = default;

void PracticeServer::closeForExit() {
    if (thread_.joinable()) {
        thread_.request_stop();
        thread_.join();
    }
    world_->database.close();
}

ClientSettings PracticeServer::clientSettings() const {
    const std::string& origin = world_->web.origin();
    return {origin + "/api.php?", origin, origin + "/api.php?", world_->keys.signKey, world_->keys.scrambleByte};
}

void PracticeServer::advance(double seconds) {
    world_->clock.advance(seconds);
    settle();
}

bool PracticeServer::settle() {
    return world_->network.poll();
}

void PracticeServer::failOnce(const std::string& action) {
    world_->web.replyOnce(action, {.status = HttpReply::kServerError});
}

void PracticeServer::answerOnce(const std::string& action, const std::string& body) {
    world_->web.replyOnce(action, {.body = body});
}

void PracticeServer::refuseOnce(const std::string& action, int ret, const std::string& desc) {
    answerOnce(action, writeJson(object({{"ret", ret}, {"desc", desc}})));
}

void PracticeServer::run(const std::stop_token& stop) {
    // The system clock, unlike the steady one, goes on while the machine sleeps, as trees and daily rewards should.
    auto last = std::chrono::system_clock::now();
    // A stop wakes the loop at once, which would otherwise finish its tick first.
    const std::stop_callback wake(stop, [this] { world_->network.post([] {}); });
    while (!stop.stop_requested()) {
        try {
            world_->network.waitOne(kTick);
            const auto now = std::chrono::system_clock::now();
            world_->clock.advance(std::chrono::duration<double>(now - std::exchange(last, now)).count());
        } catch (const std::exception& error) {
            fmt::print(stderr, "practice server: {}\n", error.what());
        }
    }
}

}  // namespace server
