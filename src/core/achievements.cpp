#include "core/achievements.h"

#include "core/checked.h"
#include "core/model.h"
#include "core/services.h"
#include "core/tip_panel.h"
#include "net/web_agent.h"

namespace game {
namespace {

using enum AchievementType;

// The values of "is_get"; any other is an open achievement.
constexpr int kCompleted = 1;
constexpr int kCollected = -1;

constexpr float kTitleBelowTop = 40;
constexpr float kNameRowY = 111;
constexpr float kFooterY = 51;
constexpr Color kNameColor{255, 140, 10};

constexpr std::pair<AchievementType, const char*> kStatistics[] = {
    {Wins, "total_win"},
    {Rounds, "total_board"},
    {BankerRoundsToday, "daily_wr_board"},
    {PurchasesToday, "daily_pay_total"},
    {LotteryBetsToday, "daily_lottery_count"},
    {PropRounds, "qw_win"},
    {BestHands, "game_s2"},
    {SecondBestHands, "game_s3"},
    {Experience, "exp"},
    {HornMessages, "horn_count"},
    {RechargeTotal, "pay_total"},
    {WinRankings, "yesterday_win1"},
    {RechargeRankings, "yesterday_pay1"},
    {WinsToday, "daily_win_count"},
    {RoundsToday, "daily_play_count"},
    {NameChanges, "change_name_reward"},
};

bool onlyTheFirstCounts(AchievementType type) {
    return type == PurchasesToday || type == LotteryBetsToday || type == WinsToday || type == NameChanges;
}

JsonView achconf() {
    return web().cachedData(WebTag::XolConfig)["achconf"];
}

/// The model's definition of element `k` of achconf().
JsonView definition(int k) {
    return JsonView(model().achievements)[k + 1];
}

void setState(int k, int state) {
    editJson(web().editCachedData(WebTag::XolConfig, {"achconf"})[k], {"is_get"}) = state;
}

}  // namespace

AchievementModel& AchievementModel::getInstance() {
    return processService<AchievementModel>([] { return new AchievementModel; });
}

void AchievementModel::loadCounters(JsonView statistics) {
    for (const auto& [type, key] : kStatistics) counter(type) = statistics[key].asInt();
    addTo(counter(RoundsToday), -1);
    counter(AvatarUploads) = isDefaultAvatar(model().avatar) ? 0 : 1;
}

int AchievementModel::getCurNums(int type) const {
    const int* count = lookup(counters_, type);
    return count ? *count : 0;
}

void AchievementModel::roomGetCard(int cardType) {
    if (cardType == 1) advance(BestHands, 1);
    if (cardType == 2) advance(SecondBestHands, 1);
}

void AchievementModel::checkLv() {
    counter(Experience) = model().exp;
    checkAchievement(Experience, XOLModel::getLevel(model().exp));
}

int AchievementModel::getGanGetNums(int mode) const {
    if (model().cmgameMode != 0 || (mode != -1 && mode != 1 && mode != 2)) return 0;

    int waiting = 0;
    for (int k = 0; k < achconf().size(); ++k) {
        if (definition(k)["id"].asInt() == 0 || achconf()[k]["is_get"].asInt() != kCompleted) continue;
        const int type = achconf()[k]["type"].asInt();
        const int count = getCurNums(type);
        const int reached = type == static_cast<int>(Experience) ? XOLModel::getLevel(count) : count;
        if (reached >= definition(k)["needNums"].asInt()) ++waiting;
    }
    return waiting;
}

void AchievementModel::overTask(int id) {
    for (int k = 0; k < achconf().size(); ++k) {
        if (achconf()[k]["id"].asInt() == id) return setState(k, kCollected);
    }
}

void AchievementModel::advance(AchievementType type, int n) {
    addTo(counter(type), n);
    if (!onlyTheFirstCounts(type) || counter(type) <= 1) checkAchievement(type, counter(type));
}

void AchievementModel::checkAchievement(AchievementType type, int value) {
    for (int k = 0; k < achconf().size(); ++k) {
        const int state = achconf()[k]["is_get"].asInt();
        const JsonView goal = definition(k);
        if (state == kCompleted || state == kCollected || goal["id"].asInt() == 0) continue;
        if (goal["type"].asInt() != static_cast<int>(type) || value < goal["needNums"].asInt()) continue;
        overAchievement(k + 1);
        setState(k, kCompleted);
    }
}

void AchievementModel::overAchievement(int index) {
    auto panel = make<Sprite>("Common/achievement-tip-bg.png");
    const float middle = panel->width() / 2;
    const auto addLine = [&](float y, const std::string& text, TextStyle style) {
        return panel->add<Label>({.at = {middle, y}}, text, style);
    };

    addLine(panel->height() - kTitleBelowTop, XOLModel::getStr("achievementModel_task_finish"), {.size = 32});
    const std::array row{
        addLine(kNameRowY, XOLModel::getStr("achievementModel_task_prefix"), {.size = 30}),
        addLine(kNameRowY, JsonView(model().achievements)[index]["name"].asString(), {.size = 32, .color = kNameColor}),
        addLine(kNameRowY, XOLModel::getStr("achievementModel_task_suffix"), {.size = 30})};
    addLine(kFooterY, XOLModel::getStr("achievementModel_get_reward"), {.size = 26});

    float left = middle - (row[0]->width() + row[1]->width() + row[2]->width()) / 2;
    for (Label* label : row) {
        label->setX(left + label->width() / 2);
        left += label->width();
    }
    showTipPanel(std::move(panel));
}

}  // namespace game
