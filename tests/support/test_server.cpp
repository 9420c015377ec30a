/*
 * Runs a practice server on a temporary folder with a random name and builds it anew from the kept
 * options at each restart. Stopping saves the server's time into those options, so the next start
 * goes on from there, and the folder lasts until the destructor.
 */
#include "support/test_server.h"

#include <ctime>

namespace support {
namespace {

/// A morning by the local clock, so that no test meets midnight by accident.
double fixedMorning() {
    // Months count from zero, so 5 is June; -1 leaves it to mktime whether daylight saving
    // applies.
    std::tm calendar{.tm_hour = 10, .tm_mday = 15, .tm_mon = 5, .tm_year = 2026 - 1900, .tm_isdst = -1};
    return static_cast<double>(std::mktime(&calendar));
}

}  // namespace

TestServer::TestServer() : TestServer(GAMEHALL_SERVER_RESOURCES) {}

TestServer::TestServer(server::HashCost hashCost) : TestServer(GAMEHALL_SERVER_RESOURCES, hashCost) {}

TestServer::TestServer(std::filesystem::path resourceDir, server::HashCost hashCost)
    : options_{.dataDir = std::filesystem::temp_directory_path() / ("gamehall-server-" + server::randomHex(12)),
               .resourceDir = std::move(resourceDir),
               .dataFilesDir = dataFiles(),
               .seed = 1,
               .manual = true,
               .startTime = fixedMorning(),
               .hashCost = hashCost} {
    restart();
}

std::filesystem::path TestServer::dataFiles() {
    return std::filesystem::path(GAMEHALL_SERVER_RESOURCES) / "server";
}

TestServer::~TestServer() {
    // The server goes before its folder does. The error code keeps remove_all from throwing in a
    // destructor.
    stop();
    std::error_code ignored;
    std::filesystem::remove_all(options_.dataDir, ignored);
}

void TestServer::restart() {
    // Needed before the assignment, which would otherwise build the new server while the old one
    // still had the folder.
    stop();
    server_ = std::make_unique<server::PracticeServer>(options_);
}

void TestServer::hearStorageFaults(std::function<void()> heard) {
    options_.onStorageFault = std::move(heard);
    restart();
}

void TestServer::stop() {
    if (server_) options_.startTime = world().clock.now();
    server_.reset();
}

}  // namespace support
