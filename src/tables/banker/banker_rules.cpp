/*
 * Works out the table's small sums from the arguments alone, keeping nothing between calls;
 * awayNet(), for one, turns 950 won and 200 lost into 1,000 - 200 = 800.
 */
#include "tables/banker/banker_rules.h"
#include "protocol/fields.h"

#include <fmt/format.h>

namespace game::banker {

namespace field = protocol::field;

int defaultChip(int gold) {
    return gold >= 1'000'000 ? 500'000 : 100'000;
}

// The remainder is cut off: 123,456 gives "12:", while 9,999 is printed whole.
std::string atlasAmount(int amount) {
    const int wan = amount / 10'000;
    return wan != 0 ? fmt::format("{}:", wan) : std::to_string(amount);
}

std::optional<int> commonResult(JsonView results) {
    const int first = results[0][field::kWinorlost].asInt();
    for (int i = 1; i < kAreas; ++i) {
        if (results[i][field::kWinorlost].asInt() != first) return std::nullopt;
    }
    return first;
}

std::int64_t awayNet(int won, int lost) {
    return static_cast<std::int64_t>(static_cast<float>(won) / 0.95f) - lost;
}

}  // namespace game::banker
