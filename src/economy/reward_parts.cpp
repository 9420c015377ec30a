/*
 * Supplies reward screens with level names, configuration values, progress figures and text
 * labels. Levels pass through one clamp before they index a name list.
 */
#include "economy/reward_parts.h"

#include "core/model.h"
#include "net/web_agent.h"

namespace game {
namespace {

// Both name lists must keep the same length: knownVipLevel clamps to this one, and wageCardName
// uses the result on the other. With 14 entries the levels run from 0 to 13.
constexpr std::array kVipTitles{"VIP0", "VIP1", "VIP2",    "VIP3",    "VIP4",    "VIP5",    "VIP6",
                                "VIP7", "VIP8", "黄金VIP", "铂金VIP", "蓝钻VIP", "皇冠VIP", "至尊VIP"};
constexpr std::array kWageCards{"低保卡",     "白色工资卡", "蓝色工资卡", "绿色工资卡", "黄色工资卡",
                                "红色工资卡", "橙色工资卡", "紫色工资卡", "黑色工资卡", "黄金工资卡",
                                "铂金工资卡", "蓝钻工资卡", "皇冠工资卡", "至尊工资卡"};

}  // namespace

JsonView gameConfig() {
    return web().cachedData(WebTag::XolConfig);
}

int knownVipLevel(int level) {
    return std::clamp(level, 0, static_cast<int>(kVipTitles.size()) - 1);
}

std::string vipTitle(int level) {
    return kVipTitles[knownVipLevel(level)];
}

std::string wageCardName(int level) {
    return kWageCards[knownVipLevel(level)];
}

int ownVipFactor(std::string_view key) {
    const int level = model().vlevelNew;
    // The "vip" list starts at level 1, so level 1 reads entry 0.
    return level > 0 ? gameConfig()["vip"][level - 1][key].asInt() : 1;
}

float percentOf(std::int64_t reached, std::int64_t goal) {
    // The share is clamped while still an integer: 150 of 100 gives 100, and -5 gives 0.
    return goal > 0 ? static_cast<float>(std::clamp<std::int64_t>(reached, 0, goal)) * 100 / static_cast<float>(goal)
                    : 100;
}

std::string progressText(std::int64_t reached, std::int64_t goal) {
    return fmt::format("{}/{}", reached, goal);
}

Label* addText(Node& parent, Vec2 at, std::string text, float size, Color color, Vec2 anchor) {
    return parent.add<Label>({.at = at, .anchor = anchor}, std::move(text), TextStyle{.size = size, .color = color});
}

}  // namespace game
