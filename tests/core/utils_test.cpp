/*
 * Covers the helpers that turn numbers, names and times into text, and the small guards for file
 * names, addresses, repeated calls and banned words. Most tests are tables of a call and its
 * expected text, chosen at the points where the unit, the rounding or the cut changes. Only the
 * throttle depends on time, and its test freezes the wall clock first.
 */
#include "core/utils.h"

#include <climits>

#include "core/checked.h"
#include "core/sound.h"
#include "core/word_filter.h"
#include "support/core_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using Expected = std::initializer_list<std::pair<std::string, const char*>>;

// The actual text is a std::string, so it is compared with the expected one by content and not by
// address.
void expectTexts(Expected cases) {
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Utils, WritesAmounts) {
    // parseNums6 picks the unit before it rounds: 99,999,999 is 9999.9999万 and becomes 10000.00万,
    // not 1.00亿. parseNumWan takes a number already in 万, so 12345 is 1.2345亿. The others here cut
    // instead of rounding: 19999 gives 1W, and 12340999 gives 1234.09万. Text that is not a number
    // comes back as it was.
    expectTexts({{Utils::parseNums6(9999), "9999"},
                 {Utils::parseNums6(10000), "1.00万"},
                 {Utils::parseNums6(99'999'999), "10000.00万"},
                 {Utils::parseNums6(250'000'000), "2.50亿"},
                 {Utils::parseNums6(-5), "0"},
                 {Utils::parseNumsWithNumber(-123456), "-123456"},
                 {Utils::parseNumWan(9999), "9999万"},
                 {Utils::parseNumWan(12345), "1.2亿"},
                 {Utils::parseNums2(19999), "1W"},
                 {Utils::parseStrtypeShow("5000"), "0.50万"},
                 {Utils::parseStrtypeShow("12340999"), "1234.09万"},
                 {Utils::parseStrtypeShow("999900999999"), "9999.009亿"},
                 {Utils::parseStrtypeShow("12x"), "12x"}});
}

TEST(Utils, CutsNamesByWidthAndNeverInsideACharacter) {
    // A width of 2 holds two wide characters or four small letters, and capitals count as wide.
    // The dot marks a cut. In the last case é and the emoji use up the width, so x is dropped and
    // both stay whole.
    expectTexts({{Utils::parseName(2, "abcde"), "abcd."},
                 {Utils::parseName(2, "ABC"), "AB."},
                 {Utils::parseName(2, "鹤汀"), "鹤汀"},
                 {Utils::parseName(2, "鹤汀斋"), "鹤汀."},
                 {Utils::parseName(2, "abc-def"), "abc-"},
                 {Utils::parseName(2, "é😀x"), "é😀."}});
}

TEST(Utils, WritesSpansOfTime) {
    // castDownTime takes the time left as a negative number: -61 is one minute and one second, and
    // 0 is the end. INT_MIN has no positive counterpart in an int, so it must be widened before
    // its sign is turned: 2147483648 seconds are 24855 days, 3 hours and 14 minutes.
    expectTexts({{Utils::castDownTime2(59), "59秒前"},
                 {Utils::castDownTime2(61), "1分1秒前"},
                 {Utils::castDownTime2(3600), "1时0分前"},
                 {Utils::castDownTime2(90000), "1天1时0分前"},
                 {Utils::castDownTime3(5), "05"},
                 {Utils::castDownTime3(65), "01:05"},
                 {Utils::castDownTime3(3725), "1:02:05"},
                 {Utils::castDownTime3(86400), "1天0时00分"},
                 {Utils::castDownTime(0), "寿命已到"},
                 {Utils::castDownTime(-61), "寿命:01分01秒"},
                 {Utils::castDownTime(INT_MIN), "寿命:24855天03时14分"},
                 {Utils::castDownTime1(0), "摇钱时间:00秒"}});
}

TEST(Utils, FillsInOnlyWhatItHasValuesFor) {
    // Values are used in order, and an inserted "%d" is not filled in again. %02d pads the text
    // "7" to 07, %% becomes a single sign, and the places left without a value stay as written.
    EXPECT_EQ(Utils::fillIn("%s 赢了 %d%% f_%02d %s %n", {"%d", "5", "7"}), "%d 赢了 5% f_07 %s %n");
}

TEST(Utils, SplitsAndSorts) {
    // Empty pieces are kept, also at the end, but an empty text gives no pieces at all.
    EXPECT_THAT(Utils::splitStr("1,2,,3,", ","), ElementsAre("1", "2", "", "3", ""));
    EXPECT_THAT(Utils::splitStr("", ","), ElementsAre());

    Json::Value entries = json(R"([{"sort": 2, "n": "a"}, {"sort": 2, "n": "b"}, "junk"])");
    Utils::sortJson(entries);
    // Entries with an equal sort come out in reverse order, and one that is not an object moves to
    // the front instead of failing.
    EXPECT_EQ(entries, json(R"(["junk", {"sort": 2, "n": "b"}, {"sort": 2, "n": "a"}])"));

    const Json::Value object = json(R"({"b": 1, "a": {"z": 0}, "c": 3, "B": 4, "ab": 5})");
    // Names are ordered by their bytes, so the capital B comes before a.
    EXPECT_EQ(Utils::sortJsonByKey(object), json(R"(["B", "a", "ab", "b", "c"])"));
    EXPECT_EQ(object["b"], 1) << "the object is left as it was";
    for (const char* nameless : {"{}", "[1, 2]", "7", "null"})
        EXPECT_TRUE(Utils::sortJsonByKey(json(nameless)).isNull());
}

TEST(Throttle, WaitsOutItsGapButNotTheTurnOfTheMonth) {
    // tm_mon is left at 0, so this is 31 January. The last advance ends at 00:00:02 on 1 February,
    // where a gap worked out from the day of the month would be negative.
    std::tm lastMinute{.tm_sec = 0, .tm_min = 59, .tm_hour = 23, .tm_mday = 31, .tm_year = 125, .tm_isdst = -1};
    wall_clock::freezeAt(std::chrono::system_clock::from_time_t(std::mktime(&lastMinute)));
    Throttle throttle;
    EXPECT_TRUE(throttle.pass(2));
    wall_clock::advance(1);
    EXPECT_FALSE(throttle.pass(2));
    // The refused call did not restart the gap: two seconds after the last pass the next one goes
    // through.
    wall_clock::advance(1);
    EXPECT_TRUE(throttle.pass(2));
    wall_clock::advance(60);
    EXPECT_TRUE(throttle.pass(2));
}

TEST(Checked, OutsideNamesAndAddressesGoNowhereElse) {
    // Slashes become underscores, and a name that begins with a dot, or is empty, gets one in
    // front.
    expectTexts({{safeFileName("../../.ssh/id"), "_.._.._.ssh_id"},
                 {safeFileName(""), "_"},
                 {safeFileName("a-1.png"), "a-1.png"}});

    const char* voiceServer = "http://voice.test:81/api.php?";
    // Host and port have to match. Letter case does not matter, and https may stand in for http.
    EXPECT_TRUE(sameHost("https://VOICE.test:81/v/1", voiceServer));
    // A missing port means another port. What stands before an @ is a user name, and what follows
    // a # is a fragment, so neither names the host.
    for (const char* url : {"http://voice.test/v", "http://voice.test:81@evil.test/", "http://voice.test:81.evil.test/",
                            "http://evil.test#voice.test:81", "file://voice.test:81/etc", "voice.test:81/v", ""}) {
        EXPECT_FALSE(sameHost(url, voiceServer)) << url;
    }
}

TEST(WordFilter, MasksEveryOccurrenceInTheOrderOfAFullSizedList) {
    // The carriage return is not part of a word, and a bare star is not taken as one. As bad is
    // listed before badge, the shorter word wins and "badge" becomes "*ge".
    std::string list = "# bad\r\n\n*\nbad\r\nbadge\n外挂\naa\n";
    // The numbers run to 1144, and a case below looks for that last word.
    for (int i = 0; i < 1145; ++i) list += fmt::format("词{}号\n", i);
    const WordFilter filter(list);

    const std::pair<std::string, std::string> cases[] = {
        {"", ""},      {"BAD 外 挂 * #", "BAD 外 挂 * #"}, {"badbad, 外挂!", "**, *!"}, {"badge", "*ge"},
        {"aaa", "*a"}, {"是词1144号吗", "是*吗"}};
    for (const auto& [text, masked] : cases) {
        std::string result = text;
        // mask() changes the text in place and returns whether it did.
        EXPECT_EQ(filter.mask(result), text != masked);
        EXPECT_EQ(result, masked);
    }
}

TEST(SoundFiles, TheDrawAndTheVoicePickTheFile) {
    using enum GameEffectId;
    // The voice chooses between the m_ and f_ files and the draw between variants, while AddChip
    // sounds the same for both voices. A null pointer means that nothing is played, as for some
    // draws of DiceBigWin and for ids outside the list.
    EXPECT_STREQ(gameEffectFile(Raise, kMale, 0.5f), "Sound/m_add.mp3");
    EXPECT_STREQ(gameEffectFile(Raise, 0, 0.49f), "Sound/f_add1.mp3");
    EXPECT_STREQ(gameEffectFile(AddChip, kMale, 1), "Sound/g_addchip.mp3");
    EXPECT_STREQ(gameEffectFile(DiceBigWin, 0, 0.49f), nullptr);
    EXPECT_STREQ(gameEffectFile(DiceBigWin, 0, 0.81f), "Sound/DiceAudio/bigwin_hongbao2.mp3");
    EXPECT_STREQ(gameEffectFile(WheelBegin, 0, 0.33f), "Sound/AnimalsAudio/slot_begin1.mp3");
    for (const int id : {-1, 67}) EXPECT_STREQ(gameEffectFile(static_cast<GameEffectId>(id), 0, 0), nullptr);
}

}  // namespace
}  // namespace game
