/*
 * Works out what each area hands back for a throw of three dice.
 */
#include "rules/dice.h"

namespace rules::dice {

std::string nameOf(int area) {
    constexpr std::array kWideAreas{"小", "豹子", "大"};
    return area < kFirstTotal ? kWideAreas[area] : std::to_string(totalOf(area));
}

Returns returnsOf(const Throw& dice) {
    const int wide = isTriple(dice) ? kMiddleWide : sumOf(dice) >= kLeastBig ? kRightWide : kLeftWide;
    Returns returns(kAreas, kLost);
    for (int area = 0; area < kAreas; ++area) {
        // A triple can win twice: 2, 2, 2 gives 2500 on the middle area and 1500 on the total 6.
        if (area < kFirstTotal ? area == wide : totalOf(area) == sumOf(dice)) returns[area] = winsAt(kOdds[area]);
    }
    return returns;
}

std::vector<Returns> allOutcomes() {
    std::vector<Returns> outcomes;
    // Reads n as three digits to base 6: 8 gives 3, 2, 1.
    for (int n = 0; n < 6 * 6 * 6; ++n) outcomes.push_back(returnsOf({1 + n % 6, 1 + n / 6 % 6, 1 + n / 36}));
    return outcomes;
}

}  // namespace rules::dice
