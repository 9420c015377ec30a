#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <random>

namespace server {

/// The seeded generator behind every deal, throw and bot's whim. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    /// Both ends included.
    int between(int low, int high) { return std::uniform_int_distribution(low, std::max(low, high))(engine_); }
    double real(double low, double high) { return std::uniform_real_distribution(low, high)(engine_); }
    bool chance(double probability) { return real(0, 1) < probability; }

    /// One element of a range that is not empty (a JSON array will do).
    template <class Range>
    auto pick(const Range& range) {
        auto element = std::begin(range);
        for (int steps = between(0, static_cast<int>(std::size(range)) - 1); steps > 0; --steps) ++element;
        return *element;
    }

    /// An index, each as likely as its weight.
    template <class Range>
    int weighted(const Range& weights) {
        return std::discrete_distribution<int>(std::begin(weights), std::end(weights))(engine_);
    }

    template <class Range>
    void shuffle(Range& range) {
        std::shuffle(std::begin(range), std::end(range), engine_);
    }

private:
    std::mt19937_64 engine_;
};

}  // namespace server
