#pragma once

#include <gmock/gmock.h>

#include "core/screens.h"
#include "core/utils.h"
#include "rooms/crowd_table.h"
#include "support/scenario.h"
#include "support/shown_gold.h"
#include "tables/betting/balance.h"
#include "tables/betting/chip_layer.h"
#include "tables/betting/chip_rules.h"
#include "tables/betting/protocol.h"
#include "tables/kit/table_scene.h"

namespace game {

/// A player at one of the tables of server::CrowdTable. The first to enter finds betting just opened.
///
///     class Dice : public BettingScenario<server::DiceRoom> {};
///
///     TEST_F(Dice, BigPaysEvens) {
///         enter();
///         room().rig({6, 5, 4});
///         bet(kRightWide, 100'000);
///         EXPECT_EQ(finishRound(), 100'000);
///     }
///
/// A class that serves several room types plays in its first, unless the test picks one with `playIn`.
template <std::derived_from<server::CrowdTable> Room>
class BettingScenario : public Scenario {
protected:
    using Phase = server::CrowdTable::Phase;

    static constexpr int kStartGold = 10'000'000;

    /// The room of the type given to `playIn`; without one, the first room of that class, by room type.
    Room& room() {
        if (roomType_) {
            if (auto* room = dynamic_cast<Room*>(world().room(*roomType_))) return *room;
            throw std::logic_error(fmt::format("the practice server has no such room of type {}", *roomType_));
        }
        for (server::Room* each : world().rooms()) {
            if (auto* room = dynamic_cast<Room*>(each)) return *room;
        }
        throw std::logic_error("the practice server has no such room");
    }
    /// Before entering: plays in the room of this type, for a class that serves several or a test that runs any
    /// `server::CrowdTable`.
    void playIn(int roomType) { roomType_ = roomType; }
    TableScene& table() { return dynamic_cast<TableScene&>(*mainLayer()); }

    /// Before entering: nobody else bets, sits, talks or queues.
    void withoutBots() { world().data["crowd_tables"]["bots"] = 0; }

    void enter(int gold = kStartGold) {
        enterHall();
        setGold(goldBefore_ = gold);
        enterRoom(room().type());
        advance(0.3);
    }

    /// Picks a chip and taps an area.
    void bet(int area, int chip) {
        tap(fmt::format("chip{}", chip));
        tap(fmt::format("area{}", area));
        advance(0.3);
    }

    /// Hands the table a packet that the server has not sent.
    void receive(int command, JsonFields fields) { table().receive(JPacket(command, fields)); }

    /// Steps until the server is in that phase and the table has heard of it.
    void waitFor(Phase phase) {
        ASSERT_TRUE(waitUntil([&] { return room().phase() == phase; }, 90));
        advance(0.3);
    }

    /// Plays on until the balance sheet is open and checks the gold. Returns what the round has brought.
    int finishRound() {
        waitFor(Phase::Resting);
        EXPECT_TRUE(waitUntil([this] { return find<betting::Balance>() != nullptr; }));
        advance(0.4);
        expectGoldOnScreen();
        return serverGold() - std::exchange(goldBefore_, serverGold());
    }

    /// Applies for the bank, and plays on until betting opens against this player.
    void takeTheBank() {
        tap("queue");
        advance(0.3);
        tap("apply");
        pressBack();
        ASSERT_TRUE(waitUntil([] { return model().isBanker == 1; }, 90));
        waitFor(Phase::Betting);
    }

    void expectGoldOnScreen() {
        expectGoldInStep();
        EXPECT_THAT(textsIn(findName("ownPanel")), testing::Contains(ShowsGold(serverGold())));
    }

    /// The shown texts of one panel.
    static std::vector<std::string> textsIn(Node* panel) {
        std::vector<std::string> found;
        if (!panel) return found;
        panel->findIf([&](Node& node) {
            if (auto* label = dynamic_cast<TextNode*>(&node); label && node.isShown()) found.push_back(label->text());
            return false;
        });
        return found;
    }

    std::size_t chipsOnTable() { return find<betting::ChipLayer>()->childCount(); }

private:
    std::optional<int> roomType_;
    int goldBefore_ = 0;
};

}  // namespace game
