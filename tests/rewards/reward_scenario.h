#pragma once

#include "core/screens.h"
#include "economy/money_scenario.h"
#include "net/web_agent.h"

namespace game {

class RewardScenario : public MoneyScenario {
protected:
    static constexpr double kHour = 3600;
    static constexpr double kDay = 24 * kHour;

    /// Lets that much time pass, and signs in again.
    void comeBackAfter(double seconds) {
        drop(server::Channel::kLottery);  // Or it would play through all that time.
        wall_clock::advance(seconds);
        server->advance(seconds);
        screens::goToLoading();
        step(2);
        ASSERT_TRUE(waitForHall());
    }

    void play(int room, int rounds, int net = 100) {
        for (int i = 0; i < rounds; ++i) world().accounts.recordRound({model().uid, room, net});
    }

    void buyDiamonds(int yuan) {
        model().payKind = PayKind::Recharge;
        model().requestCZ(1, -1, static_cast<float>(yuan));
        step();
        pay();
    }

    /// Makes the server draw that entry of a list of prizes.
    static void rig(Json::Value& prizes, int winner) {
        for (int i = 0; i < static_cast<int>(prizes.size()); ++i) prizes[i]["weight"] = i == winner ? 1 : 0;
    }

    /// Both sides have gained exactly that much gold since the last call.
    void expectGain(int gold) {
        EXPECT_EQ(serverGold() - countedGold_, gold);
        expectGoldInStep();
        countedGold_ = serverGold();
    }

    /// The server refuses the request, which would pay a reward a second time.
    void expectRefused(WebTag request) {
        step(2);
        EXPECT_GT(web().answer(request).ret(), 0);
        expectGain(0);
    }

private:
    int countedGold_ = server::intOf(world().data["new_player"], "gold");
};

}  // namespace game
