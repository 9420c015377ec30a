#include "endurance/random_player.h"

namespace game {
namespace {

/// GAMEHALL_RANDOM_HOURS of game time (a few minutes in CI), with the figures of each hour written out. Every hour
/// the player goes back to the hall, where the gold must be the wallet's and nodes and memory are counted. From the
/// first hour on, neither may grow.
class RandomPlay : public RandomPlayer {
protected:
    RandomPlay() : RandomPlayer(static_cast<unsigned>(fromEnvironment("GAMEHALL_SEED", 20261228))) {}
};

TEST_F(RandomPlay, NeverBreaksAlwaysFindsTheHallAndKeepsTheGold) {
    const double hours = fromEnvironment("GAMEHALL_RANDOM_HOURS", 0.1);
    const double stretch = std::min(hours, 1.0) * 3600 / 4;
    enterHall();
    setGold(kRichGold);

    struct Mark {
        double hours;
        int nodes;
        double megabytes;
    };
    std::vector<Mark> marks;
    for (double next = stretch; next <= hours * 3600 + 1 && !HasFailure(); next += stretch) {
        play(next - gameSeconds());
        ASSERT_TRUE(goHome()) << "no way back to the hall after " << actions() << " actions, from " << whereabouts();
        expectGoldComesBack();
        advance(5);
        marks.push_back({gameSeconds() / 3600, nodeCount(), support::residentMegabytes()});
        std::cout << fmt::format("[ figures  ] {:.2f} h: {} actions, {} nodes in the hall, {:.1f} MB resident\n",
                                 marks.back().hours, actions(), marks.back().nodes, marks.back().megabytes);
        // Should the gold run out, more is given, as a shop would.
        if (model().money < kRichGold / 10) setGold(kRichGold);
    }
    // A short run has not yet seen every table, and so has not loaded all that they keep.
    if (hours < 2) return;
    const auto hourOne = *std::find_if(marks.begin(), marks.end(), [](const Mark& mark) { return mark.hours >= 1; });
    const auto halfway =
        *std::find_if(marks.begin(), marks.end(), [&](const Mark& mark) { return mark.hours >= hours / 2; });
    // A pop-up that back does not close, such as the prize wheel, may still be open, so one count may be higher.
    for (const Mark& mark : marks) EXPECT_LE(mark.nodes, hourOne.nodes * 5 / 2) << mark.hours << " h";
    EXPECT_LE(marks.back().nodes, hourOne.nodes + 20);
    // The first visits to screens and tables may come later than the first hour; after them, nothing grows.
    EXPECT_LE(marks.back().megabytes, hourOne.megabytes * 1.25);
    EXPECT_LE(marks.back().megabytes, halfway.megabytes * 1.05 + 5);
}

}  // namespace
}  // namespace game
