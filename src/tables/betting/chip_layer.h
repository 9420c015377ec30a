#pragma once

#include <bitset>

#include "tables/betting/bet_area.h"

namespace game::betting {

enum class AreaOutcome { Won, Lost, Returned };

/// How a table's chips look and fly. The defaults are the dice table's.
struct ChipStyle {
    std::vector<Vec2> holders;  ///< The chairs, and last the crowd.
    Vec2 bankerPoint;
    /// With this picture each bet is one plain chip; without it an amount is split into chips of its value.
    const char* plainChip = nullptr;
    float scale = 0.5f;
    float throwSeconds = 0.6f;
    bool throwsInArcs = false;  ///< In a time that depends on the area.

    float flightSeconds = 0.8f;  ///< Of the settlement's flights, to each of which chance adds up to half a second.
    float crowdWait = 3;         ///< Before the crowd takes its winning chips back.
    /// The ease rates of the flights: lost stakes to the banker; a chair's stakes home from an area that won, and from
    /// one whose stakes are returned; a chair's payout onto the area; the crowd's flights, and every payout's home.
    float softEase = 2;
    float chairEase = 2;
    float returnEase = 2;
    float payoutEase = 2;
    float crowdEase = 4;
    /// Whether the crowd's chips fly home and are paid out as a chair's are, at `chairEase` and `payoutEase`.
    bool crowdFliesAsAChair = false;
    const char* arrivalSound = "Sound/DiceAudio/getbet.mp3";
};

/// The chips on a table, from the bet to the settlement. A holder is a chair; any other number is the crowd.
class ChipLayer : public Layer {
public:
    /// The most chips on the layer at once, lying, flying home or paid out. A server that announces absurd bets or
    /// settles again and again while the last settlement still flies would otherwise pile chips up without end.
    static constexpr std::size_t kMostChips = 2500;

    ChipLayer(BetAreas areas, ChipStyle style);

    /// Throws `bets` plain chips, or the chips that make up `gold`, as the style has it.
    void showBetAnimation(int area, int holder, int uid, std::int64_t gold, std::int64_t bets = 1);
    /// A player who sits down takes their chips along; those of one who stands up become the crowd's.
    void getSeatUserJetton(int chair, int uid);
    void clearStandUserJetton(int chair);
    /// Removes the chips that lie on the areas, but none that the settlement has sent on its way.
    void clearBetJetton();
    /// Sends the chips to the banker or to their holders. One outcome for each area.
    void playWinJettonAnimation(const std::vector<AreaOutcome>& outcomes);

    /// The arc that every returning chip flies.
    static Action getBezierAnimation(Vec2 from, Vec2 to, float seconds);
    static Vec2 randomPointIn(const Rect& box);

private:
    struct Chip {
        Sprite* sprite;
        int area;
        int holder;
        int uid;
    };

    /// Each kind of flight is heard once in a settlement.
    enum Flight { kToBanker, kToChair, kPayoutIn, kPayoutToChair, kToCrowd, kPayoutToCrowd, kFlights };

    bool full() const { return childCount() >= kMostChips; }
    int crowd() const { return static_cast<int>(style_.holders.size()) - 1; }
    void newShowBetAnimation2(const std::string& picture, int area, int holder, int uid);
    void sendHome(const Chip& chip, float wait, float chairEase);
    bool fliesAsTheCrowd(const Chip& chip) const { return chip.holder == crowd() && !style_.crowdFliesAsAChair; }
    void payOut(const Chip& chip);
    float drawFlightSeconds() const;
    Action soundOf(Flight flight);

    BetAreas areas_;
    ChipStyle style_;
    std::vector<Chip> chips_;
    std::bitset<kFlights> heard_;
};

}  // namespace game::betting
