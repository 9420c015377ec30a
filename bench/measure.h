#pragma once

#include <functional>
#include <string_view>
#include <utility>

namespace bench {

/// Prints a row of the table, and fails the run if `measured` is more than `limit` times `baseline`.
void report(std::string_view figure, double measured, double baseline, std::string_view unit, double limit);

double millisecondsOf(const std::function<void()>& work);
/// The median of many runs, after a few to warm up.
double typicalMilliseconds(const std::function<void()>& work);
/// The medians of many runs of each, taken in turns, so that a machine that slows down or speeds up meanwhile weighs
/// on both alike.
std::pair<double, double> typicalMillisecondsInTurns(const std::function<void()>& one,
                                                     const std::function<void()>& other);

}  // namespace bench
