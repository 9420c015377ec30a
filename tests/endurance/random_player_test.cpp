#include "endurance/random_player.h"

namespace game {
namespace {

/// GAMEHALL_RANDOM_HOURS of game time (a few minutes in CI), with figures written out four times an hour. It begins
/// with a visit to every table and screen, then plays at random. Each quarter of an hour the player goes back to the
/// hall, where the gold must be the wallet's and nodes and memory are counted. From the first hour on, neither may
/// grow.
class RandomPlay : public RandomPlayer {
protected:
    RandomPlay() : RandomPlayer(static_cast<unsigned>(fromEnvironment("GAMEHALL_SEED", 20261228))) {}
};

TEST_F(RandomPlay, NeverBreaksAlwaysFindsTheHallAndKeepsTheGold) {
    const double hours = fromEnvironment("GAMEHALL_RANDOM_HOURS", 0.25);
    const double stretch = std::min(hours, 1.0) * 3600 / 4;
    enterHall();
    setGold(kRichGold);
    visitEverything();
    std::cout << fmt::format("[ figures  ] {:.2f} h: first visits done, {:.1f} MB resident\n", gameSeconds() / 3600,
                             support::residentMegabytes());

    struct Mark {
        double hours;
        int nodes;
        double megabytes;
    };
    std::vector<Mark> marks;
    // Each stretch of play starts when the last mark is made, so that none is swallowed by the visits or by the way
    // back to the hall.
    const int stretches = static_cast<int>(std::lround(std::max(hours, 1.0) * 4));
    for (int stretchDone = 0; stretchDone < stretches && !HasFailure(); ++stretchDone) {
        play(stretch);
        ASSERT_TRUE(goHome()) << "no way back to the hall after " << actions() << " actions, from " << whereabouts();
        expectGoldComesBack();
        advance(5);
        marks.push_back({gameSeconds() / 3600, nodeCount(), support::residentMegabytes()});
        std::cout << fmt::format("[ figures  ] {:.2f} h: {} actions, {} nodes in the hall, {:.1f} MB resident\n",
                                 marks.back().hours, actions(), marks.back().nodes, marks.back().megabytes);
        // Should the gold run out, more is given, as a shop would.
        if (model().money < kRichGold / 10) setGold(kRichGold);
    }
    // A short run has no hour one to compare with.
    if (hours < 2) return;
    const auto firstHour = std::find_if(marks.begin(), marks.end(), [](const Mark& mark) { return mark.hours >= 1; });
    const Mark& hourOne = *firstHour;
    // A pop-up that back does not close, such as the prize wheel, may still be open, so one count may be higher.
    for (const Mark& mark : marks) EXPECT_LE(mark.nodes, hourOne.nodes * 5 / 2) << mark.hours << " h";
    EXPECT_LE(marks.back().nodes, hourOne.nodes + 20);
    // Every table and screen has been visited by then, so nothing new need be kept. What still moves is which
    // pictures are on the graphics device, up to their budget of 32 MB beyond those on screen, and what the allocator
    // keeps of the busiest moments: a band some 10 MB wide, so the first hour's highest mark is the measure. In
    // ten-hour runs of eight seeds memory stayed within 6 % of it, while textures that outlived their budget had
    // memory 17 % above hour one by hour five.
    const double firstHigh = std::max_element(marks.begin(), firstHour + 1, [](const Mark& a, const Mark& b) {
                                 return a.megabytes < b.megabytes;
                             })->megabytes;
    for (auto mark = firstHour + 1; mark != marks.end(); ++mark) {
        EXPECT_LE(mark->megabytes, firstHigh * 1.08) << mark->hours << " h";
    }
}

}  // namespace
}  // namespace game
