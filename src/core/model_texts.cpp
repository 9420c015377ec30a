/*
 * Looks up texts by key, works out levels and progress from experience, and reads fields of the
 * achievement definitions. The text getters end in one shared lookup and return references, either
 * into a dictionary of the model or to a common empty string. The level methods all rest on one
 * ascending threshold table, with getLevel finding the place in it.
 */
#include "core/model.h"
#include "net/json.h"

namespace game {
namespace {

constexpr int kTopLevel = 100;
constexpr int kAchievementCount = 52;

/// The experience at which each level begins, from level 1 on.
constexpr std::array<int, kTopLevel> kThresholds = {
    0,        25,       61,       112,      185,      290,      440,      655,      963,      1403,
    2033,     2935,     4226,     6074,     8720,     12507,    17927,    25685,    36790,    48889,
    62071,    76433,    92081,    109130,   127705,   147943,   169993,   194017,   220192,   248710,
    279781,   313634,   350518,   390704,   434488,   482191,   534165,   590792,   652489,   719709,
    792947,   872742,   959681,   1054403,  1157605,  1270047,  1392555,  1526031,  1671456,  1829900,
    2002529,  2190613,  2395535,  2618803,  2862059,  3127093,  3415855,  3730468,  4073247,  4446714,
    4853615,  5296945,  5775280,  6288660,  6837085,  7420555,  8039070,  8692630,  9381235,  10104885,
    10863580, 11657320, 12486105, 13349935, 14248810, 15182730, 16151695, 17155705, 18194760, 19268860,
    20378005, 21522195, 22701430, 23915710, 25165035, 26449405, 27768820, 29123280, 30512785, 31937335,
    33396930, 34891570, 36421255, 37985985, 39585760, 41220580, 42890445, 44595355, 46335310, 48110310};

// Accepts 1 to kTopLevel and does not check, so callers rule out the top level before asking for
// level + 1.
int levelStart(int level) {
    return kThresholds[level - 1];
}

// Static because the getters return references, and a local string would be gone before the caller
// could read it.
const std::string& noText() {
    static const std::string empty;
    return empty;
}

const std::string& lookUpText(const Dictionary& dictionary, std::string_view key) {
    if (const auto found = dictionary.find(key); found != dictionary.end()) return found->second;
    reportMissing("text", key);
    return noText();
}

int definitionField(JsonView definitions, int index, const char* key, int otherwise) {
    // The upper bound is inclusive because entries count from 1. The size test covers a list that
    // is shorter or still empty.
    const bool defined = index >= 0 && index <= kAchievementCount && index < definitions.size();
    return defined ? definitions[index][key].asInt() : otherwise;
}

}  // namespace

const std::string& XOLModel::getStr(std::string_view key) {
    return lookUpText(model().stringDict, key);
}

const std::string& XOLModel::getStrFromXml(std::string_view key) {
    return getStr(key);
}

const std::string& XOLModel::getConfigStr(std::string_view key) {
    return lookUpText(model().configDict, key);
}

const std::string& XOLModel::getRoomChatStr(int n) {
    return getConfigStr(fmt::format("roomChat_{}", n));
}

const std::string& XOLModel::getRoomTipStr(int n) {
    return getConfigStr(fmt::format("roomTip_{}", n));
}

const std::string& XOLModel::getLevelString(int level) {
    // The range is tested before the key is built, so a level outside it gives an empty text
    // without being reported as missing.
    return level >= 1 && level <= kTopLevel ? getConfigStr(fmt::format("level_{}", level)) : noText();
}

int XOLModel::getLevel(int exp) {
    // The index of the first threshold above `exp` equals the number of levels begun: for 61 that
    // is 112 at index 3, so level 3. A negative `exp` would give 0, which the maximum lifts to 1.
    return std::max(1, static_cast<int>(std::ranges::upper_bound(kThresholds, exp) - kThresholds.begin()));
}

float XOLModel::getOtherExpPercent(int exp) {
    const int level = getLevel(exp);
    if (level == kTopLevel) return 1;
    const int gained = std::max(exp, 0) - levelStart(level);
    // With 150 experience the level is 4, and the result is (150 - 112) / (185 - 112), about 0.52.
    return static_cast<float>(gained) / static_cast<float>(levelStart(level + 1) - levelStart(level));
}

int XOLModel::getCurLvExp() const {
    return exp - levelStart(getLevel(exp));
}

int XOLModel::getCurLvExpMax() const {
    const int level = getLevel(exp);
    // The top level has no next threshold, so the experience gained in it serves as its own
    // maximum, kept at 1 or more to stay usable as a divisor.
    return level == kTopLevel ? std::max(getCurLvExp(), 1) : levelStart(level + 1) - levelStart(level);
}

int XOLModel::getAchievementNeedNums(int index) const {
    return definitionField(achievements, index, "needNums", 0);
}

int XOLModel::getAchievementTagIndex(int index) const {
    return definitionField(achievements, index, "tag", 1);
}

int XOLModel::getAchievementType(int index) const {
    return definitionField(achievements, index, "type", 1);
}

}  // namespace game
