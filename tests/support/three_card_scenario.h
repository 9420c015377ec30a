#pragma once

#include "core/screens.h"
#include "core/utils.h"
#include "net/packet.h"
#include "rooms/threecard/hand.h"
#include "support/scenario.h"
#include "support/shown_gold.h"
#include "tables/kit/table_scene.h"
#include "widgets/my_button.h"

namespace game {

/// A scenario at a five-seat table, with stacked cards and obedient bots. Unless a test says otherwise the player opens
/// and holds a straight flush, every bot holds a poor hand, and bots call.
class ThreeCardScenario : public Scenario {
protected:
    using Action = rules::Action;

    ThreeCardScenario() {
        world().events.on<server::threecard::CardsDealt>([this](const auto& dealt) { stack(dealt.play); });
        world().events.on<server::threecard::BotMoves>([this](const auto& bot) {
            if (botMove) bot.move = botMove(bot.play);
        });
    }

    /// Every bot folds, except the last one, which makes this move.
    static auto lastBot(Action action) {
        return [=](const rules::Play& play) {
            const bool isLast = play.activeSeats().size() == 2;
            return isLast ? rules::Move{play.allIn > 0 ? Action::AllInCompare : action} : rules::Move{Action::Fold};
        };
    }

    bool isLive(std::string_view button) {
        const auto* found = findName<MyButton>(button);
        return found && found->isEnabled();
    }

    /// Waits until the button can be pressed, with no quick-chat strip above it. Meanwhile the player gets ready
    /// whenever the table asks, unless `staysReady` is off.
    void await(std::string_view button) {
        ASSERT_TRUE(waitUntil(
            [&] {
                if (staysReady) getReadyIfAsked();
                return isLive(button) && !findPicture("anniu.png");
            },
            90))
            << button;
    }

    void getReadyIfAsked() {
        const auto* ready = findName<MyButton>("ready");
        if (ready && ready->isShown() && !findPicture("anniu.png")) tap(ready);
    }

    void play(std::string_view button) {
        await(button);
        tap(button);
        step(3);
    }

    /// Calls until comparing is allowed.
    void callUpToCompare() {
        for (await("call"); model().curRound < model().compareRound && !HasFatalFailure(); await("call")) play("call");
    }

    int countShown(std::string_view picture) {
        int count = 0;
        find<Sprite>([&](Sprite& sprite) {
            count += sprite.pictureName() == picture;
            return false;
        });
        return count;
    }

    void awaitPicture(std::string_view picture, double seconds = 60) {
        ASSERT_TRUE(waitUntil([&] { return findPicture(picture); }, seconds)) << picture;
    }

    /// The model and a label on the screen both hold what the wallet does.
    void expectGoldShown() {
        expectGoldInStep();
        EXPECT_THAT(texts(), testing::Contains(ShowsGold(serverGold())));
    }

    /// As if the server had sent it.
    void inject(int command, JsonFields fields) {
        dynamic_cast<TableScene&>(*mainLayer()).receive(JPacket(command, fields));
        step();
    }

    bool staysReady = true;
    std::vector<rules::Card> ownCards{0x2C, 0x2D, 0x2E};
    std::function<rules::Move(const rules::Play&)> botMove = [](const rules::Play&) {
        return rules::Move{Action::Call};
    };

private:
    void stack(rules::Play& play) const {
        for (int seat = 0; seat < rules::kTableSeats; ++seat) {
            rules::Player& player = play.players[seat];
            if (player.uid == model().uid) {
                player.cards = ownCards;
                play.opener = seat;
            } else if (player.uid != 0) {
                player.cards = {0x02 + seat, 0x19, 0x3D, 0x2A, 0x1A};
                player.cards.resize(play.fiveCards ? 5 : 3);
            }
        }
    }
};

}  // namespace game
