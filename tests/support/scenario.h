#pragma once

#include "app/app_delegate.h"
#include "core/model.h"
#include "support/driver.h"
#include "support/test_host.h"
#include "support/test_server.h"

namespace game {

/// The whole game against a practice server of its own, both on stepped clocks. Before each frame the server's clock
/// moves by that frame and all traffic comes to rest, so the network takes no game time and no test sleeps.
///
///     TEST_F(Scenario, ABetCostsItsStake) {
///         world().feature<server::DiceRoom>(RoomType::Dice).rig(...);
///         enterRoom(RoomType::Dice);
///         tap("area_big");
///         expectGoldInStep();
///     }
/// Makes the settings of the game's process, as its `main` does, before the window opens: after what a test itself
/// set in the environment, which they leave as it is.
struct DesktopProcess {
    DesktopProcess();
};

class Scenario : private DesktopProcess, public Driver {
protected:
    Scenario() : Scenario("offscreen") {}
    explicit Scenario(const char* videoDriver, bool keepBuffer = true);

    server::World& world() { return server.world(); }
    /// The configuration answer's constants; change them before the launch.
    Json::Value& config() { return world().data["config"]; }

    /// Starts the application, which shows the loading scene.
    void launch();
    /// Steps until a hall is the running scene.
    [[nodiscard]] bool waitForHall(double seconds = 10);
    /// Launches and signs in, up to a hall without jigsaw or pop-ups.
    void enterHall();
    /// Removes the pop-ups that the hall shows after a sign-in.
    void closeGreetings();
    /// Enters the hall if need be, then the room, up to the end of the table's fade-in.
    void enterRoom(int roomType);

    /// In the server's wallet and in the model alike.
    void setGold(int gold);
    void setDiamonds(int diamonds);
    int serverGold() { return world().wallet.gold(model().uid); }
    /// The client shows as much gold as the server's wallet holds.
    void expectGoldInStep();

    /// Cuts the connections of one channel: a room type, `Channel::kHall` or `Channel::kLottery`.
    void drop(int channel);
    /// Sends the game to the background for that long, while the server plays on, and brings it back.
    void beAway(double seconds);

    /// Lets all traffic come to rest.
    void settle();
    void beforeFrame() override;

    support::TestServer server;
    TestHost host;

private:
    AppDelegate application_;
    bool launched_ = false;
};

}  // namespace game
