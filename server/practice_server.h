#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "options.h"

namespace server {

class HttpListener;
class World;

/// All that a client needs to reach a server.
struct ClientSettings {
    std::string apiUrl;
    std::string imageUrl;
    std::string voiceUrl;
    std::string signKey;
    std::uint8_t scrambleByte;

    /// As `gamehall --config` reads them.
    std::string configFileText() const;
};

/// The web API, the hall, the lottery and every room, on loopback. It serves from construction to destruction.
class PracticeServer {
public:
    /// Throws std::runtime_error if the data files cannot be used, DatabaseError if the database cannot.
    explicit PracticeServer(Options options);
    ~PracticeServer();

    ClientSettings clientSettings() const;

    /// For a process that ends at once after it: stops the server's thread and closes the database, which another
    /// process may then open, and leaves the rest to the end of the process. Nothing but that end may follow.
    void closeForExit();

    // The rest is for manual mode only.

    World& world() { return *world_; }
    /// Steps the clock, then settles.
    void advance(double seconds);
    /// Handles all that has arrived and writes all replies. Returns whether there was anything to do.
    bool settle();

    /// The next request for the action gets HTTP status 500.
    void failOnce(const std::string& action);
    /// The next request for the action gets this text as its whole answer.
    void answerOnce(const std::string& action, const std::string& body);
    void refuseOnce(const std::string& action, int ret, const std::string& desc);

private:
    void run(const std::stop_token& stop);

    std::unique_ptr<World> world_;
    std::unique_ptr<HttpListener> http_;
    std::jthread thread_;
};

}  // namespace server
