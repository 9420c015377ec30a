// How each betting table draws its chips and how they fly at the settlement.

#include <cmath>

#include "engine/scene/motion.h"
#include "support/driver.h"
#include "tables/animals/animals_scene.h"
#include "tables/banker/looks.h"
#include "tables/betting/chip_layer.h"
#include "tables/dice/dice_scene.h"
#include "tables/dragontiger/dragon_tiger_scene.h"

namespace game::betting {
namespace {

/// Fine enough to time a flight to a fraction of a millisecond.
constexpr double kTick = 0.0005;

/// Where a chip stood, tick by tick.
using Track = std::vector<Vec2>;

/// What a table's chip layer is made of.
struct ChipPlan {
    BetAreas areas;
    ChipStyle chips;
};

ChipPlan planOf(int roomType) {
    const auto of = [](const TablePlan& plan) { return ChipPlan{plan.areas, plan.chips}; };
    switch (roomType) {
        case RoomType::Banker: return {banker::looks::areas(), banker::looks::chips()};
        case RoomType::DragonTiger: return of(dragon_tiger::tablePlan(roomType));
        case RoomType::Dice: return of(dice::tablePlan(roomType));
        default: return of(animals::tablePlan(roomType));
    }
}

class ChipFlights : public engine::Driver {
protected:
    /// A table's chip layer with one chip of 10,000 landed on the first area.
    ChipLayer& tableWithAChip(int roomType, int holder) {
        const ChipPlan plan = planOf(roomType);
        auto* chips = scene().add<ChipLayer>({}, plan.areas, plan.chips);
        chips->showBetAnimation(0, holder, 1, 10'000);
        advance(1);
        crowd_ = static_cast<int>(plan.chips.holders.size()) - 1;
        outcomes_.assign(plan.areas.size(), AreaOutcome::Lost);
        return *chips;
    }

    /// Follows the nodes tick by tick for that long.
    static std::vector<Track> follow(const std::vector<Node*>& nodes, double seconds) {
        std::vector<Track> tracks(nodes.size());
        for (std::size_t i = 0; i < nodes.size(); ++i) tracks[i].push_back(nodes[i]->position());
        for (double time = 0; time < seconds; time += kTick) {
            engine::actionRunner().step(kTick);
            for (std::size_t i = 0; i < nodes.size(); ++i) tracks[i].push_back(nodes[i]->position());
        }
        return tracks;
    }

    /// The ease rate of the track's first move, which `path` draws without easing from its start to its end. The
    /// times at which it passes an eighth, a quarter and half of its way tell the rate whatever its start and length.
    double easeRateOf(const Track& track, const std::function<Action(Vec2 from, Vec2 to)>& path) {
        std::size_t start = 0;
        while (start + 1 < track.size() && track[start + 1] == track.front()) ++start;
        // It ends where it rests a while: a payout rests on the area, a stake is gone.
        const auto rest = static_cast<std::size_t>(0.2 / kTick);
        std::size_t end = start + 1;
        while (end + rest < track.size() && track[end + rest] != track[end]) ++end;
        const Vec2 from = track.front();
        const Vec2 to = track[end];

        const auto passing = [&](double fraction) {
            Node* probe = scene().add<Node>({.at = from});
            probe->run(path(from, to));
            engine::actionRunner().step(fraction);
            const float x = probe->position().x;
            probe->remove();
            for (std::size_t i = start; i < end; ++i) {
                const float before = track[i].x - x;
                const float after = track[i + 1].x - x;
                if (before * after <= 0 && before != after)
                    return (static_cast<double>(i) + before / (before - after)) * kTick;
            }
            ADD_FAILURE() << "never passes " << fraction;
            return 0.0;
        };
        const double half = passing(0.5);
        const double ratio = (half - passing(0.125)) / (half - passing(0.25));
        return std::log(0.5) / std::log(ratio - 1);
    }

    /// The longest that the track stands still between two moves, in seconds.
    static double restOf(const Track& track) {
        std::size_t moved = 1;
        while (moved < track.size() && track[moved] == track[moved - 1]) ++moved;
        std::size_t longest = 0;
        std::size_t still = 0;
        for (std::size_t i = moved + 1; i < track.size(); ++i) {
            if (track[i] != track[i - 1]) longest = std::max(longest, std::exchange(still, 0));
            if (track[i] == track[i - 1]) ++still;
        }
        return static_cast<double>(longest) * kTick;
    }

    int crowd_ = 0;
    std::vector<AreaOutcome> outcomes_;
};

Action curve(Vec2 from, Vec2 to) {
    return ChipLayer::getBezierAnimation(from, to, 1);
}

Action line(Vec2, Vec2 to) {
    return act::moveTo(1, to);
}

TEST_F(ChipFlights, EachTableDrawsItsChipsAtItsScale) {
    for (const auto& [roomType, scale] :
         {std::pair{RoomType::DragonTiger, 0.5f}, {RoomType::Dice, 0.5f}, {RoomType::Animals, 0.3f}}) {
        ChipLayer& chips = tableWithAChip(roomType, 0);
        ASSERT_EQ(chips.childCount(), 1U) << roomType;
        EXPECT_EQ(chips.children().front()->scale(), (Vec2{scale, scale})) << roomType;
        chips.remove();
    }
}

TEST_F(ChipFlights, TheSettlementFliesAtEachTablesEaseRates) {
    enum Flight { kStake, kPayout };
    const struct {
        const char* name;
        int roomType;
        AreaOutcome outcome;
        bool fromCrowd;
        Flight flight;
        double rate;
    } kCases[] = {
        {"dragon-tiger, lost", RoomType::DragonTiger, AreaOutcome::Lost, false, kStake, 1},
        {"dragon-tiger, a chair's stake returned", RoomType::DragonTiger, AreaOutcome::Returned, false, kStake, 1},
        {"dragon-tiger, the crowd's stake returned", RoomType::DragonTiger, AreaOutcome::Returned, true, kStake, 2},
        {"dragon-tiger, a chair's stake won", RoomType::DragonTiger, AreaOutcome::Won, false, kStake, 2},
        {"dragon-tiger, a chair's payout arrives", RoomType::DragonTiger, AreaOutcome::Won, false, kPayout, 1.5},
        {"dragon-tiger, the crowd's payout arrives", RoomType::DragonTiger, AreaOutcome::Won, true, kPayout, 2},
        {"dice, a chair's stake returned", RoomType::Dice, AreaOutcome::Returned, false, kStake, 2},
        {"dice, a chair's payout arrives", RoomType::Dice, AreaOutcome::Won, false, kPayout, 2},
        {"dice, the crowd's stake won", RoomType::Dice, AreaOutcome::Won, true, kStake, 4},
        {"animals, lost", RoomType::Animals, AreaOutcome::Lost, false, kStake, 2},
        {"animals, the crowd's payout arrives", RoomType::Animals, AreaOutcome::Won, true, kPayout, 4},
        {"banker, lost", RoomType::Banker, AreaOutcome::Lost, true, kStake, 2},
        {"banker, a chair's payout arrives", RoomType::Banker, AreaOutcome::Won, false, kPayout, 2},
        {"banker, the crowd's stake won", RoomType::Banker, AreaOutcome::Won, true, kStake, 2},
        {"banker, the crowd's payout arrives", RoomType::Banker, AreaOutcome::Won, true, kPayout, 2},
    };
    for (const auto& each : kCases) {
        SCOPED_TRACE(each.name);
        ChipLayer& chips = tableWithAChip(each.roomType, 0);
        if (each.fromCrowd) {
            chips.clearBetJetton();
            chips.showBetAnimation(0, crowd_, 1, 10'000);
            advance(1);
        }
        Node* stake = chips.children().front();
        outcomes_[0] = each.outcome;
        chips.playWinJettonAnimation(outcomes_);
        ASSERT_EQ(chips.childCount(), each.outcome == AreaOutcome::Won ? 2U : 1U);
        Node* flown = each.flight == kStake ? stake : chips.children().back();

        const Track track = follow({flown}, 6).front();
        EXPECT_NEAR(easeRateOf(track, each.flight == kStake ? curve : line), each.rate, 0.1);
        advance(1);
        chips.remove();
    }
}

// A payout rests on its area for half a second and up to half a second more by chance, for a chair's and for the
// crowd's alike at the hundred-player table; elsewhere the crowd's rests just the half second.
TEST_F(ChipFlights, APayoutRestsOnItsAreaForAsLongAsEachTableHasIt) {
    const struct {
        const char* name;
        int roomType;
        bool fromCrowd;
        bool drawn;
    } kCases[] = {
        {"banker, a chair's", RoomType::Banker, false, true},
        {"banker, the crowd's", RoomType::Banker, true, true},
        {"dice, a chair's", RoomType::Dice, false, true},
        {"dice, the crowd's", RoomType::Dice, true, false},
    };
    for (const auto& each : kCases) {
        SCOPED_TRACE(each.name);
        std::vector<double> rests;
        for (int round = 0; round < 6; ++round) {
            ChipLayer& chips = tableWithAChip(each.roomType, each.fromCrowd ? crowd_ : 0);
            outcomes_[0] = AreaOutcome::Won;
            chips.playWinJettonAnimation(outcomes_);
            ASSERT_EQ(chips.childCount(), 2U);
            rests.push_back(restOf(follow({chips.children().back()}, 6).front()));
            chips.remove();
        }
        const auto [shortest, longest] = std::ranges::minmax(rests);
        EXPECT_GE(shortest, 0.49);
        EXPECT_LE(longest, 1.03) << "its ends ease in and out";
        if (each.drawn) {
            EXPECT_GT(longest - shortest, 0.05) << "chance draws each rest";
        } else {
            EXPECT_LT(longest, 0.53);
        }
    }
}

}  // namespace
}  // namespace game::betting
