/*
 * Freezes the wall clock at noon and moves it by hand to find when a stored queue answer may be
 * shown once more. The age counts from the mark in the shared model, and forget() ends the
 * permission even when that mark is fresh.
 */
#include "core/leaving.h"

#include <gtest/gtest.h>

#include "core/model.h"
#include "engine/base/clock.h"

namespace game {
namespace {

using engine::wall_clock::advance;

// The banker table and the contest table show a stored answer about the queue again rather than ask anew.
TEST(QueueAsking, AnAnswerIsShownAgainOnlyWhileItGivesARankAndTheAskingIsYoungerThanFiveSeconds) {
    // tm_year counts from 1900, so 126 is 2026, and tm_isdst of -1 leaves daylight saving to
    // mktime.
    std::tm midday{.tm_sec = 0, .tm_min = 0, .tm_hour = 12, .tm_mday = 10, .tm_year = 126, .tm_isdst = -1};
    engine::wall_clock::freezeAt(std::chrono::system_clock::from_time_t(std::mktime(&midday)));
    const JPacket ranked(4015, {{"rank", 3}});
    const JPacket unranked(4015);

    queue_asking::forget();
    EXPECT_FALSE(queue_asking::mayShowAgain(ranked)) << "nothing has been asked";
    model().leaveRequestTime.mark();
    EXPECT_TRUE(queue_asking::mayShowAgain(ranked));
    EXPECT_FALSE(queue_asking::mayShowAgain(unranked));
    advance(4);
    EXPECT_TRUE(queue_asking::mayShowAgain(ranked));
    // 4 + 1 makes exactly five seconds, which is already too old.
    advance(1);
    EXPECT_FALSE(queue_asking::mayShowAgain(ranked));

    model().leaveRequestTime.mark();
    queue_asking::forget();
    EXPECT_FALSE(queue_asking::mayShowAgain(ranked)) << "an application or a resignation has been answered";
}

}  // namespace
}  // namespace game
