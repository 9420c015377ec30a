#include <utility>

#include "core/achievements.h"
#include "core/model.h"
#include "core/utils.h"
#include "hall/game_hall.h"
#include "hall/more_menu.h"
#include "net/web_agent.h"
#include "widgets/avatar.h"

namespace game {
namespace {

constexpr const char* kDot = "Common/new2.png";
constexpr Vec2 kBadgeFromCenter{28, 30};
constexpr int kGlowTag = 107;
constexpr int kLastRewardedRank = 15;

bool hasMail() {
    return model().msgNt != 0;
}

bool hasEventReward() {
    const XOLModel& m = model();
    return m.payLotteryTimes > 0 || m.payTotalGifts1 == 1 || m.payTotalGifts2 == 1 || m.payTotalGifts3 == 1 ||
           (m.newGiftOpen && m.getNewGift == 0);
}

bool isGuest() {
    return model().autoRegister != 0;
}

bool hasDailyBonus() {
    return model().isGet != 1;
}

bool hasMenuNews() {
    return isGuest() || hasDailyBonus();
}

bool offersNewPlayerGifts() {
    return model().payShowOpen && model().reward7Open && JsonView(model().reward7Info)["day"].asInt() >= 0;
}

bool hasNewPlayerGift() {
    return model().payShowOpen && JsonView(model().reward7Info)["day_isget"].asInt() == 1;
}

bool hasUnreadChat() {
    return std::ranges::any_of(model().unreadChat, [](const auto& entry) { return entry.second; });
}

bool hasRankReward() {
    const JsonView reward = web().cachedData(WebTag::RankList)["myreward"];
    const int rank = reward["no"].asInt();
    return reward["is_get"].asInt() == 1 && rank >= 1 && rank <= kLastRewardedRank;
}

bool hasTaskReward() {
    return achievementModel().getGanGetNums(-1) >= 1;
}

bool hasWelfare() {
    const XOLModel& state = model();
    const int now = Utils::getTimeM(state.curTime);
    for (const JsonView award : state.achievementDailyReward) {
        const bool isOpen = award["start_time"].asInt() <= now && now <= award["end_time"].asInt();
        if (isOpen && award["is_reward"].asInt() == 0) return true;
    }
    return state.reliefTimesLeft > 0 && state.money < state.reliefThreshold;
}

bool isPiggyBankFull() {
    int limit = 0;
    for (const JsonView terms : JsonView(model().piggyConf)) {
        if (terms["vip"].asInt() == model().vlevelNew) limit = terms["bank_limit"].asInt();
    }
    return model().piggyMoney >= limit;
}

/// "01:05", and nothing once the time is up.
std::string countdown(int seconds) {
    return seconds > 0 ? fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60) : "";
}

/// Makes a button swell and shrink while it calls for attention.
void pulse(Node& button, bool calling, float swollen, float resting) {
    if (!calling) {
        button.stopActions();
        button.setScale(resting);
    } else if (!button.hasActions()) {
        button.run(act::repeat(act::sequence(act::scaleTo(0.8f, swollen), act::scaleTo(0.5f, 0.7f)), 5));
    }
}

void glow(Node& button, bool glowing) {
    if (!glowing) return button.removeChild(kGlowTag);
    if (button.child(kGlowTag)) return;
    button.add<Sprite>({.at = button.size().center(), .tag = kGlowTag})
        ->run(act::forever(Utils::getAnimate("TX_lingjiangtishi_%d.png", 1, 15, 0.1f)));
}

}  // namespace

void GameHall::addBadges() {
    const auto addBadge = [this](Node* button, bool (*rule)(), const char* picture = kDot) {
        badges_.emplace_back(button->add<Sprite>({.at = button->size().center() + kBadgeFromCenter}, picture), rule);
    };
    addBadge(layout_->node("btn_message"), hasMail);
    addBadge(layout_->node("btn_activity"), hasEventReward);
    addBadge(layout_->node("btn_more"), hasMenuNews);
    addBadge(layout_->node("btn_newplayer"), hasNewPlayerGift);
    addBadge(layout_->node("Button_rank"), hasRankReward, "UI/xol/LayerTop/isReward.png");
    addBadge(moreMenu_->button(MoreMenu::Entry::Settings), isGuest);
    addBadge(moreMenu_->button(MoreMenu::Entry::DailyBonus), hasDailyBonus);

    badges_.emplace_back(layout_->widget("btn_friend")->node("Image_dot"), hasUnreadChat);
    badges_.emplace_back(layout_->widget("btn_renwu")->node("Image_dot"), hasTaskReward);
    badges_.emplace_back(layout_->widget("btn_fuli")->node("Image_dot"), hasWelfare);
    badges_.emplace_back(layout_->node("btn_newplayer"), offersNewPlayerGifts);
    badges_.emplace_back(layout_->node("Image_newplayer"), offersNewPlayerGifts);
}

void GameHall::updateUserInfo() {
    XOLModel& state = model();
    if (std::exchange(state.avatarChanged, 0) == 1) {
        avatar_->setOwner({state.uid, state.avatar, state.sex});
        avatar_->reload();
    }
    layout_->label("Label_name")->setText(state.name);
    layout_->label("Label_level")->setText(fmt::format("LV.{}", XOLModel::getLevel(state.exp)));
    layout_->label("Label_jackpot")->setText(Utils::parseStrtypeShow(state.luckyDrawPond));
    layout_->label("Label_time")->setText(countdown(state.onlineRewardLeft));
    onlineCount_->setText(fmt::format("在线人数:{}", state.onlineCount));
    updateMyMoney();
    updateLevelGift();
    updateBadges();
    updateAttractions();
}

void GameHall::updateMyMoney() {
    layout_->label("Label_money")->setText(Utils::parseNums6(model().money));
    layout_->label("Label_rmb")->setText(std::to_string(model().rmb));
}

void GameHall::updateLevelGift() {
    if (!giftLevel_) return;
    const XOLModel& state = model();
    giftLevel_->setText(std::to_string(XOLModel::getLevel(state.exp) + (state.isGetExpReward < 1 ? 1 : 0)));
    giftGlow_->setVisible(state.isGetExpReward != 0);
}

void GameHall::updateBadges() {
    for (const auto& [badge, rule] : badges_) badge->setVisible(rule());
}

void GameHall::updateAttractions() {
    const XOLModel& state = model();
    pulse(*layout_->node("btn_friend"), hasUnreadChat(), 0.9f, 0.8f);
    pulse(*layout_->node("btn_onlineGift"), state.onlineRewardLeft <= 0, 1, 1);
    glow(*layout_->node("btn_bigwheel"), state.freeTimes >= 1);
    glow(*layout_->node("btn_moneyPig"), isPiggyBankFull());
}

void GameHall::closeLayerCallback(int) {
    updateBadges();
}

}  // namespace game
