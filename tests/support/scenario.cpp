/*
 * Runs the whole client against a practice server, one frame at a time. The constructor hands the
 * client that server's addresses and keys and freezes the wall clock at the server's time; the
 * launch and enter helpers then step frames until the wanted scene is up. Ahead of a frame,
 * beforeFrame moves the server's clock between two calls of settle, which drains the traffic in
 * both directions. Cutting connections and going to the background settle as well, so a test goes
 * on from a network at rest.
 */
#include "support/scenario.h"

#include <thread>

#include "core/deployment.h"
#include "core/screens.h"
#include "core/table_kinds.h"
#include "engine/services/http.h"
#include "hall/game_hall.h"
#include "hall/room_loader.h"
#include "host/desktop/process_settings.h"

namespace game {

using namespace std::chrono_literals;

// Runs ahead of Driver's constructor because this is the first base of Scenario. The order of the
// bases in the class is what keeps it so.
DesktopProcess::DesktopProcess() {
    useDesktopProcessSettings();
}

Scenario::Scenario(const char* videoDriver, bool keepBuffer)
    : Driver(videoDriver, keepBuffer), server(files::resourceRoot()) {
    wall_clock::freezeAt(std::chrono::system_clock::from_time_t(world().clock.unixTime()));
    for (TcpClient* client : allTcpClients()) client->setRetryPause(0ms);

    const server::ClientSettings settings = server->clientSettings();
    setDeployment({settings.apiUrl, settings.imageUrl, settings.voiceUrl, settings.signKey, settings.scrambleByte});
}

void Scenario::launch() {
    launched_ = application_.onLaunch();
    // An absent sheet matters once one of its frames is asked for, and that is reported by itself.
    EXPECT_THAT(takeMissing(), testing::Each(testing::StartsWith("missing sheet")));
    step();
}

bool Scenario::waitForHall(double seconds) {
    return waitUntil([] { return dynamic_cast<GameHall*>(mainLayer()) && !director().inTransition(); }, seconds);
}

void Scenario::enterHall() {
    config()["login_show_img"] = 0;
    launch();
    ASSERT_TRUE(waitForHall());
    closeGreetings();
    // The hall socket logs in from a slow poll, and misses what is pushed before that.
    ASSERT_TRUE(waitUntil([this] { return world().hall.has(model().uid); }));
}

void Scenario::closeGreetings() {
    for (Node* popup : scene().children()) {
        if (popup != mainLayer()) popup->remove();
    }
}

void Scenario::enterRoom(int roomType) {
    if (!launched_) enterHall();
    newLoadTabel::enter(roomType, roomType != RoomType::Banker && roomType != RoomType::Baccarat);
    // Taken after the request to enter, so the wait relies on the old scene still being the
    // running one here.
    const Handle<Scene> left = &scene();
    ASSERT_TRUE(waitUntil([&] { return left != &scene() && !director().inTransition(); }, 10)) << host.lastToast();
}

void Scenario::setGold(int gold) {
    world().wallet.set(model().uid, server::Asset::Gold, gold);
    model().money = gold;
}

void Scenario::setDiamonds(int diamonds) {
    world().wallet.set(model().uid, server::Asset::Diamonds, diamonds);
    model().rmb = diamonds;
}

void Scenario::expectGoldInStep() {
    EXPECT_EQ(model().money, serverGold()) << "the client's gold, then the server's";
}

void Scenario::drop(int channel) {
    world().channel(channel)->dropConnections();
    settle();
}

void Scenario::beAway(double seconds) {
    application_.onBackground();
    wall_clock::advance(seconds);
    // Both clocks move by the same span, so client and server agree on the time when the game
    // returns. The settle after it delivers what the server sent meanwhile, while the game is
    // still in the background.
    if (server.isRunning()) server->advance(seconds);
    settle();
    application_.onForeground();
}

void Scenario::settle() {
    // Real time, because the game's clocks stand still in this loop and could not end it.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    const auto clientIsIdle = [] { return allTcpClientsIdle() && http().waitUntilIdle(0ms); };
    // At rest means: the client had sent all, the server then found nothing to do, and the client has read all.
    for (;;) {
        // Read before the server's turn: something sent after that turn would otherwise pass as
        // already handled. With the server stopped, only the client's idleness counts.
        const bool hadSentAll = clientIsIdle();
        const bool serverWorked = server.isRunning() && server->settle();
        if (hadSentAll && !serverWorked && clientIsIdle()) return;
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the network does not come to rest";
        std::this_thread::yield();
    }
}

void Scenario::beforeFrame() {
    // Delivers what the last frame sent before the server's time moves; the second settle delivers
    // what the server's timers set off.
    settle();
    if (server.isRunning()) server->advance(kFrameSeconds);
    settle();
}

}  // namespace game
