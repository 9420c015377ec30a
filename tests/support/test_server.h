#pragma once

#include <filesystem>
#include <memory>

#include "practice_server.h"
#include "world.h"

namespace support {

/// A seeded practice server in manual mode, on a temporary folder of its own.
class TestServer {
public:
    /// On the data files as they are written, which is enough for all but the serving of drawn pictures.
    TestServer();
    /// With passwords hashed at the cost of a real server.
    explicit TestServer(server::HashCost hashCost);
    /// Serving the pictures of that folder, and still reading the data files as they are written.
    explicit TestServer(std::filesystem::path resourceDir, server::HashCost hashCost = server::HashCost::Token);

    /// The one copy of the data files that every test server reads: the sources', so that an edit needs no build.
    static std::filesystem::path dataFiles();
    ~TestServer();

    server::PracticeServer& operator*() { return *server_; }
    server::PracticeServer* operator->() { return server_.get(); }
    server::World& world() { return server_->world(); }

    /// Stops the server, if it runs, and starts it again on the same data and clock.
    void restart();
    /// Restarts with this for the options' `onStorageFault`.
    void hearStorageFaults(std::function<void()> heard);
    void stop();
    bool isRunning() const { return server_ != nullptr; }
    /// Starts the server again, announcing a newer version from now on.
    void offerUpdate(server::UpdateOffer offer) {
        options_.updateOffer = offer;
        restart();
    }
    /// The same, closing the service from now on.
    void closeService(server::Outage outage) {
        options_.outage = outage;
        restart();
    }
    /// The same, answering every sign-in to these accounts as banned from now on.
    void banAccounts(std::vector<std::string> names) {
        options_.bannedAccounts = std::move(names);
        restart();
    }

private:
    server::Options options_;
    std::unique_ptr<server::PracticeServer> server_;
};

}  // namespace support
