// The lottery's screens. Its areas and its help page are drawn from the rules that the server plays by.

#include "rules/lottery.h"

#include "kit/kit.h"

namespace art {
namespace {

using rules::kLotteryAreas;

// Draws the lottery's panels, digits, area plates and help page, taking names, odds and chances
// from rules::kLotteryAreas. The hues, example hands and meanings here run parallel to that table:
// one index picks the same area in all of them, so they must keep its order and length.
constexpr Hue kAreaHues[] = {kRed, kPurple, kOrange, kBlue, kTeal, kGreen};
constexpr rules::ThreeCards kExamples[] = {{0x3E, 0x2E, 0x0E}, {0x2C, 0x2D, 0x2E}, {0x34, 0x38, 0x3D},
                                           {0x17, 0x28, 0x39}, {0x2D, 0x3D, 0x05}, {0x13, 0x29, 0x3C}};
constexpr const char* kMeanings[] = {"三张点数相同", "同花色的顺子", "三张花色相同",
                                     "三张点数相连", "两张点数相同", "以上都不是"};

// Works for patterns too: "area_%d" becomes UI/xol/LayerLottery/area_%d.png, with the placeholder
// left for series to fill.
std::string file(const std::string& name) {
    return "UI/xol/LayerLottery/" + name + ".png";
}

Brush area(int index) {
    const Hue hue = kAreaHues[index];
    const auto [first, second, third] = kExamples[index];
    return (plate({hue.mid, hue.dark, hue.dark.mixed(kBlack, 0.5)}) +
            title(kLotteryAreas[index].name, 36).at(88, 188, 160, 48) +
            cardFan({first, second, third}).at(88, 130, 110, 72) + capsule().at(88, 26, 150, 34));
}

// Builds the table row by row under its heading, so the four cells of each row must keep the
// heading's order. Text and figures change with the rules without an edit here, apart from
// kMeanings.
Brush help() {
    std::vector<std::vector<std::string>> rows{{"牌型", "说明", "奖金", "开出机会"}};
    for (int i = 0; i < std::ssize(kLotteryAreas); ++i) {
        const rules::LotteryArea& each = kLotteryAreas[i];
        // odds has two meanings: for the jackpot area it is a percentage of the pool, for the
        // others a multiple of the stake. Odds of 5 would read as 5% of the pool in the first case
        // and five times in the second.
        const std::string prize =
            i == rules::kJackpotArea ? fmt::format("彩金池的{}%", each.odds) : fmt::format("{}倍", each.odds);
        // chance counts tenths of a percent, so 25 is shown as 2.5%. Dividing by 10.0 and not by
        // 10 keeps the fraction.
        rows.push_back({each.name, kMeanings[i], prize, fmt::format("{}%", each.chance / 10.0)});
    }
    return titledPanel("彩票玩法") + textTable(rows).at(450, 372, 820, 300) +
           (well() + paragraph("每期开出三张牌，押中<b>牌型</b>即可得奖，倍数已含本金。\n"
                               "开出<b>豹子</b>时，押中的玩家按下注比例瓜分奖金。\n"
                               "<b>重复下注</b>：照上一期的注再下一次。\n"
                               "<b>自动跟注</b>：按本期的注连下多期，关闭界面也会继续。",
                               22)
                         .inset(20, 14))
               .at(450, 120, 820, 170);
}

const Area kArea("lottery", [](Catalog& art) {
    art.picture(file("bg"), {1200, 700}, titledPanel("幸运彩票"));
    art.picture(file("history_bg"), {600, 500}, titledPanel("彩金中奖名单"));
    art.picture(file("help"), {900, 620}, help());
    art.picture(file("start"), {150, 40}, text("下注倒计时", 26, 0x9CF5B0));
    art.picture(file("end"), {300, 44}, banner("本期已停止下注", kRed.mid));
    art.picture(file("new"), {34, 24}, badge("新"));
    art.picture(file("arrow"), {48, 48}, roundButton(chevron()));
    art.picture(file("touxiangkuang"), {58, 58}, fill(ellipse(), kWhite));
    art.atlas(file("nums"), {30, 44}, "亿0123456789");
    // These files count from 1, so the index is id - 1. The history cards below count from 0 and
    // use their number directly.
    art.series(file("area_%d"), 1, 6, {176, 220}, [](int id) { return area(id - 1); });
    art.series(file("historycard_%d"), 0, 5, {96, 44},
               [](int index) { return badge(kLotteryAreas[index].name, kAreaHues[index]); });
    art.sheet("newRes/lotteryEffect/lotteryeffect").frames("round_effect_%d.png", 1, 10, {204, 248}, [](double t) {
        return neon(t, rounded(16)) + sparkles(t, 6);
    });
});

}  // namespace
}  // namespace art
