/*
 * Formats points in time and durations as text, the former in local time. Stamps pass through
 * localtime_r into a std::tm, while durations pass through one split into days, hours, minutes and
 * seconds. The duration texts then choose their layout by the largest unit that is not zero, and
 * long spans leave out the seconds.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <ctime>

#include "core/utils.h"
#include "engine/base/clock.h"

namespace game {
namespace {

std::tm localTime(std::time_t stamp) {
    std::tm time{};
    localtime_r(&stamp, &time);
    return time;
}

struct Span {
    // A total of 93784 seconds splits into 1 day, 2 hours, 3 minutes and 4 seconds.
    explicit Span(std::int64_t total)
        : days(total / 86400), hours(total / 3600 % 24), minutes(total / 60 % 60), seconds(total % 60) {}

    // paddedSpan unpacks these by position, so their order must stay.
    std::int64_t days, hours, minutes, seconds;
};

std::string paddedSpan(int total) {
    // A negative total shows its magnitude; widening to long long gives even the lowest int one.
    const auto [days, hours, minutes, seconds] = Span(std::llabs(total));
    if (days > 0) return fmt::format("{}天{:02}时{:02}分", days, hours, minutes);
    if (hours > 0) return fmt::format("{:02}时{:02}分", hours, minutes);
    if (minutes > 0) return fmt::format("{:02}分{:02}秒", minutes, seconds);
    return fmt::format("{:02}秒", seconds);
}

}  // namespace

int Utils::getCurrentSecTime() {
    return static_cast<int>(engine::wall_clock::seconds());
}

// Counts from the day of the month, not from the epoch: the 2nd at 01:00:00 gives 176400. It
// starts over every month, so two values compare only within the same one.
int Utils::getCurrentTime() {
    const std::tm now = localTime(engine::wall_clock::seconds());
    return now.tm_mday * 86400 + now.tm_hour * 3600 + now.tm_min * 60 + now.tm_sec;
}

std::string Utils::getCurTimeHM() {
    const std::tm now = localTime(engine::wall_clock::seconds());
    return fmt::format("{:02}:{:02}", now.tm_hour, now.tm_min);
}

std::string Utils::getCurTimeYMDHMS(int stamp) {
    const std::tm time = localTime(stamp);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", time.tm_year + 1900, time.tm_mon + 1, time.tm_mday,
                       time.tm_hour, time.tm_min, time.tm_sec);
}

std::string Utils::getTimeYMDHM(std::int64_t stamp) {
    std::tm time{};
    const auto seconds = static_cast<std::time_t>(stamp);
    // A stamp that time_t cannot hold, or whose year does not fit std::tm, gives an empty string.
    if (seconds != stamp || localtime_r(&seconds, &time) == nullptr) return {};
    // 1900LL keeps the sum from overflowing int in far years.
    return fmt::format("{:04}{:02}{:02} {:02}:{:02}", time.tm_year + 1900LL, time.tm_mon + 1, time.tm_mday,
                       time.tm_hour, time.tm_min);
}

int Utils::getTimeM(int stamp) {
    const std::tm time = localTime(stamp);
    return time.tm_hour * 60 + time.tm_min;
}

std::string Utils::castDownTime(int seconds) {
    return seconds == 0 ? "寿命已到" : "寿命:" + paddedSpan(seconds);
}

std::string Utils::castDownTime1(int seconds) {
    return "摇钱时间:" + paddedSpan(seconds);
}

std::string Utils::castDownTime2(int seconds) {
    const Span span(std::max(seconds, 0));
    if (span.days > 0) return fmt::format("{}天{}时{}分前", span.days, span.hours, span.minutes);
    if (span.hours > 0) return fmt::format("{}时{}分前", span.hours, span.minutes);
    if (span.minutes > 0) return fmt::format("{}分{}秒前", span.minutes, span.seconds);
    return fmt::format("{}秒前", span.seconds);
}

// Negatives count as zero. 3725 gives 1:02:05, 65 gives 01:05 and 9 gives 09.
std::string Utils::castDownTime3(int seconds) {
    const Span span(std::max(seconds, 0));
    if (span.days > 0) return fmt::format("{}天{}时{:02}分", span.days, span.hours, span.minutes);
    if (span.hours > 0) return fmt::format("{}:{:02}:{:02}", span.hours, span.minutes, span.seconds);
    if (span.minutes > 0) return fmt::format("{:02}:{:02}", span.minutes, span.seconds);
    return fmt::format("{:02}", span.seconds);
}

}  // namespace game
