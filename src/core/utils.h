#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Json {
class Value;
}
namespace engine {
class Action;
class Sprite;
}  // namespace engine

namespace game {

/// Small helpers that every screen shares.
class Utils {
public:
    // --- Amounts

    /// 9999, 1.23万, 2.50亿. A negative amount is 0.
    static std::string parseNums6(std::int64_t n);
    /// The same, but a negative amount is written out.
    static std::string parseNumsWithNumber(std::int64_t n);
    /// Plain digits. A negative amount is 0.
    static std::string parseNums(std::int64_t n);
    /// For an amount counted in ten thousands: 500万, 1.2亿.
    static std::string parseNumWan(std::int64_t n);
    /// 9999, 1W; never rounded up.
    static std::string parseNums2(std::int64_t n);
    /// For a text of digits: 1234.56万, 1.234亿; never rounded up. Any other text comes back as it is.
    static std::string parseStrtypeShow(std::string_view digits);
    /// The icon of a currency: 1 diamonds, 2 gold, 3 tickets.
    static std::string getPriceType(int kind);

    // --- Texts

    /// The name cut to the width of `limit` Chinese characters, with "." when something was dropped.
    static std::string parseName(int limit, std::string_view name);
    /// Empty pieces are kept, but an empty text has none.
    static std::vector<std::string> splitStr(std::string_view text, std::string_view separator);
    /// Fills a text's "%d" and "%s" with the values in turn. The safe stand-in for printf with a dictionary's text.
    static std::string fillIn(std::string_view pattern, const std::vector<std::string>& values);
    /// Replaces each blocked word by "*"; returns whether there was one.
    static bool isShield(std::string& text);

    // --- Time

    /// Seconds since the epoch.
    static int getCurrentSecTime();
    /// Local seconds, starting anew each month; for short gaps only (see Throttle).
    static int getCurrentTime();
    /// 09:05
    static std::string getCurTimeHM();
    /// 2024-02-01 09:05:00
    static std::string getCurTimeYMDHMS(int stamp);
    /// 20240201 09:05, for a time from outside; empty for one that the calendar cannot hold.
    static std::string getTimeYMDHM(std::int64_t stamp);
    /// The minute of the local day.
    static int getTimeM(int stamp);
    /// A remaining lifetime: 寿命:01分05秒.
    static std::string castDownTime(int seconds);
    /// The time to the next shake: 摇钱时间:01分05秒.
    static std::string castDownTime1(int seconds);
    /// How long ago: 1分5秒前.
    static std::string castDownTime2(int seconds);
    /// A countdown: 01:05.
    static std::string castDownTime3(int seconds);

    // --- Pictures and sound

    /// The player's cached picture, else the default for the sex. Uid 0 is the house, which `kind` 1 shows as a banker.
    static std::unique_ptr<engine::Sprite> getAvatar(int uid, std::string_view avatar, int sex, int kind = 0);
    /// The picture that getAvatar shows.
    static std::string getAvatarPicture(int uid, std::string_view avatar, int sex, int kind = 0);
    /// An animation of the pictures named by a pattern with one "%d" or "%02d": `getAnimate("fire_%d.png", 1, 8,
    /// 0.1f)`.
    static engine::Action getAnimate(std::string_view pattern, int first, int last, float delay);
    static engine::Action getAnimate(std::string_view pattern, const std::vector<int>& numbers, float delay);
    /// The cached file of a voice message; empty when there is none.
    static std::string getVoice(const std::string& voiceAddress);

    // --- JSON

    /// Orders an array by its elements' "sort".
    static void sortJson(Json::Value& array);
    /// The names of an object's members in ascending byte order; null for an object without members.
    static Json::Value sortJsonByKey(const Json::Value& object);
    /// A request's members as "name=value&...", the form in which they are signed.
    static std::string getJsonStr(std::string_view text);

    // --- Chance

    /// From `a` to `b`, both included.
    static int Random(int a, int b);
    /// From 0 to 1.
    static float randomFraction();
};

}  // namespace game
