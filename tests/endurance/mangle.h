/*
 * Makes one to three random edits to its own copy of a JSON message and returns it. Each edit
 * lists the tree's nodes as they then stand, picks one, and either drops one of its children or
 * overwrites it with an odd value. All choices draw from one generator, so a result depends on the
 * seed and on every earlier draw, including those made through random().
 */
#pragma once

#include <json/value.h>

#include <climits>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace game {

/// Turns a real message into the kind that a hostile or broken server sends: a field gone, of the wrong type,
/// negative, huge, just past an integer's width, a time at the edge of the calendar, or deeply nested. Seeded, so that
/// a failure can be repeated.
class Mangler {
public:
    explicit Mangler(unsigned seed) : random_(seed) {}

    Json::Value mangle(Json::Value message) {
        for (int changes = 1 + below(3); changes > 0; --changes) {
            // Listed anew for each change, since the last one may have destroyed nodes that old
            // pointers led to. The root is always listed, so there is something to pick.
            std::vector<Json::Value*> spots;
            collect(message, spots, 0);
            mangleOne(*spots[below(static_cast<int>(spots.size()))]);
        }
        return message;
    }

    // From 0 to bound - 1, so bound must be at least 1.
    int below(int bound) { return std::uniform_int_distribution<>(0, bound - 1)(random_); }
    std::mt19937& random() { return random_; }

private:
    static void collect(Json::Value& value, std::vector<Json::Value*>& spots, int depth) {
        spots.push_back(&value);
        // Nodes at depth 7 are still listed but not entered, which bounds the recursion when an
        // earlier change put in deep nesting.
        if (depth > 6 || !(value.isObject() || value.isArray())) return;
        for (auto& member : value) collect(member, spots, depth + 1);
    }

    void mangleOne(Json::Value& spot) {
        // An empty object goes straight to replacement, as there is no name to draw.
        if (spot.isObject() && !spot.empty() && below(2) == 0) {
            const auto names = spot.getMemberNames();
            spot.removeMember(names[below(static_cast<int>(names.size()))]);
            return;
        }
        if (spot.isArray() && !spot.empty() && below(2) == 0) {
            Json::Value removed;
            spot.removeIndex(below(static_cast<int>(spot.size())), &removed);
            return;
        }
        spot = oddValue(spot);
    }

    /// Numbers one past each width, either way, and times that no calendar of 32-bit years holds.
    Json::Value edgeNumber() {
        // The int limits are widened before the step past them, which would overflow in int.
        static const Json::Value kEdges[] = {
            128,
            -129,
            256,
            32'768,
            -32'769,
            65'536,
            Json::Int64{INT_MAX} + 1,
            Json::Int64{INT_MIN} - 1,
            Json::Int64{UINT_MAX} + 1,
            Json::Int64{67'768'036'191'676'800},  // Past the year 2^31.
            Json::Int64{-67'768'040'609'740'800},
            std::numeric_limits<Json::Int64>::max(),
            std::numeric_limits<Json::Int64>::min(),
            Json::UInt64{std::numeric_limits<Json::Int64>::max()} + 1,
            std::numeric_limits<Json::UInt64>::max(),
            "2147483648",
            "9223372036854775808",
            "18446744073709551616",
            "67768036191676800",
            1.8446744073709552e19,
        };
        return kEdges[below(static_cast<int>(std::size(kEdges)))];
    }

    Json::Value oddValue(const Json::Value& was) {
        // Draws 0 to 17: edge numbers take two of the 18, and 17 falls to the default.
        switch (below(18)) {
            case 0: return Json::nullValue;
            case 1: return -1;
            case 2: return INT_MIN;
            case 3: return INT_MAX;
            case 4: return Json::Int64{1} << 53;
            case 5: return -1e300;
            case 6: return 1e300;
            case 7: return true;
            case 8: return was.isString() ? Json::Value(12345) : Json::Value("abc");
            case 9: return std::string(below(4) == 0 ? 100'000 : 300, 'W');
            case 10: return "\xff\xfe\xe4\xbd";  // Not UTF-8, and cut inside a character.
            case 11: return Json::Value(Json::objectValue);
            case 12: return Json::Value(Json::arrayValue);
            case 13: {
                Json::Value many(Json::arrayValue);
                const int count = below(4) == 0 ? 5000 : 60;
                // Only scalars are repeated, as 5000 copies of a whole subtree could grow
                // enormous.
                const bool small = !(was.isObject() || was.isArray());
                for (int i = 0; i < count; ++i) many.append(small && below(2) == 0 ? was : Json::Value(i - 3));
                return many;
            }
            case 14: {
                Json::Value deep = 1;
                for (int level = 0; level < 500; ++level) {
                    Json::Value outer(Json::arrayValue);
                    // Moved, so that no level copies all the nesting inside it.
                    outer.append(std::move(deep));
                    deep = std::move(outer);
                }
                return deep;
            }
            case 15:
            case 16: return edgeNumber();
            default: return "-7";
        }
    }

    std::mt19937 random_;
};

}  // namespace game
