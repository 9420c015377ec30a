// Measures the game's speed as ratios within one run, and prints them as a Markdown table.

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fnmatch.h>

#include <algorithm>
#include <chrono>
#include <sstream>

#include "host/desktop/process_settings.h"
#include "measure.h"

namespace bench {

// A ratio equal to the limit passes: 45 ms against 20 ms is 2.250 and meets a limit of 2.25. The
// row is printed before the check, so a figure over its limit still shows, and EXPECT lets the
// test go on to its next figures.
void report(std::string_view figure, double measured, double baseline, std::string_view unit, double limit) {
    const double ratio = measured / baseline;
    fmt::print("| {} | {:.2f} {} | {:.2f} {} | {:.3f} | {} |\n", figure, measured, unit, baseline, unit, ratio, limit);
    EXPECT_LE(ratio, limit) << figure;
}

double millisecondsOf(const std::function<void()>& work) {
    // The steady clock never jumps when the system time is set.
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

namespace {

constexpr int kWarmUps = 10;
// Odd, so that the median is one real run: index 50, with 50 runs on either side.
constexpr int kRuns = 101;

// Takes its own copy, since nth_element reorders it; only the middle element is sure to be in its
// sorted place.
double median(std::vector<double> times) {
    std::ranges::nth_element(times, times.begin() + std::ssize(times) / 2);
    return times[times.size() / 2];
}

}  // namespace

double typicalMilliseconds(const std::function<void()>& work) {
    // With the warm-up, `work` is called 111 times, so it must bear repeating.
    for (int i = 0; i < kWarmUps; ++i) work();
    std::vector<double> times(kRuns);
    std::ranges::generate(times, [&] { return millisecondsOf(work); });
    return median(std::move(times));
}

std::pair<double, double> typicalMillisecondsInTurns(const std::function<void()>& one,
                                                     const std::function<void()>& other) {
    for (int i = 0; i < kWarmUps; ++i) {
        one();
        other();
    }
    std::vector<double> ones;
    std::vector<double> others;
    for (int i = 0; i < kRuns; ++i) {
        ones.push_back(millisecondsOf(one));
        others.push_back(millisecondsOf(other));
    }
    return {median(std::move(ones)), median(std::move(others))};
}

namespace {

// Writes to stderr, which keeps the table on stdout free of other text. Children inherit it
// through the fork.
class FailurePrinter : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (result.failed()) fmt::print(stderr, "{}\n", result.summary());
    }
};

/// The game's singletons live as long as their process, so each measurement gets its own.
bool runAlone(const testing::TestInfo& test) {
    // Text still buffered would be copied into the child and printed twice.
    std::fflush(stdout);
    if (const pid_t child = fork(); child != 0) {
        // Starts as a failure: if fork returns -1, waitpid finds no child and leaves it at 1. A
        // child that crashes also gives a status other than 0.
        int status = 1;
        waitpid(child, &status, 0);
        return status == 0;
    }
    // Changes the child's copy of the flag alone; the parent goes on choosing by the filter it was
    // given.
    GTEST_FLAG_SET(filter, fmt::format("{}.{}", test.test_suite_name(), test.name()));
    const int failures = RUN_ALL_TESTS();
    // _exit does not flush stdio, so the child's rows would be lost without this. It also skips
    // static destructors and exit handlers.
    std::fflush(stdout);
    _exit(failures);
}

/// Whether the test is one that --gtest_filter asks for: patterns apart by ':', none of them negative.
bool isChosen(const testing::TestInfo& test, const std::string& filter) {
    // With the filter "Launch.*:Tour.*", "Launch.ToTheHall" matches the first pattern and
    // "Swarm.Any" matches neither.
    const std::string name = fmt::format("{}.{}", test.test_suite_name(), test.name());
    std::istringstream patterns(filter);
    for (std::string pattern; std::getline(patterns, pattern, ':');) {
        if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0) return true;
    }
    return false;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    // Measured as the game runs.
    game::useDesktopProcessSettings();
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest& tests = *testing::UnitTest::GetInstance();
    // Release gives up ownership, so the printer is deleted here; Append below hands the new one
    // over to GoogleTest.
    delete tests.listeners().Release(tests.listeners().default_result_printer());
    tests.listeners().Append(new bench::FailurePrinter);

    fmt::print("| Figure | Measured | Against | Ratio | Limit |\n|---|---|---|---|---|\n");
    const std::string filter = GTEST_FLAG_GET(filter);
    bool withinLimits = true;
    for (int i = 0; i < tests.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *tests.GetTestSuite(i);
        for (int k = 0; k < suite.total_test_count(); ++k) {
            const testing::TestInfo& test = *suite.GetTestInfo(k);
            // The &= always evaluates its right side, so one failure does not keep the later tests
            // from running.
            if (bench::isChosen(test, filter)) withinLimits &= bench::runAlone(test);
        }
    }
    return withinLimits ? 0 : 1;
}
