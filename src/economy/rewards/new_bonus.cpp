/*
 * Builds the daily sign-in pop-up from the model's reward settings, level, VIP level and login
 * days, then claims the day's gold. The constructor works out the total, draws the columns that
 * explain it, and keeps the total for the claim request. The server's answer is written back to
 * the model, and the button goes dead, so a later pop-up also starts with a dead button. The
 * drawing helpers all add to panel(), so the panel has to exist before they run.
 */
#include "economy/rewards/new_bonus.h"

#include "core/bridge.h"
#include "core/checked.h"
#include "core/model.h"
#include "economy/reward_parts.h"
#include "net/await_answer.h"
#include "net/web_agent.h"

namespace game {
namespace {

constexpr Vec2 kPanel{640, 345};
// The columns stand 230 apart. Texts fitted to kNoteWidth, 196, therefore leave 34 between
// neighbours.
constexpr float kBaseX = 141;
constexpr float kLevelX = 371;
constexpr float kWageX = 601;
constexpr float kRunX = 831;
constexpr float kHeadingY = 410;
constexpr float kIconY = 325;
constexpr float kAmountY = 243;
constexpr float kNoteY = 184;
constexpr float kNoteWidth = 196;
constexpr Vec2 kVipTag{502, 446};
constexpr Vec2 kTotal{122, 122};
constexpr Vec2 kTomorrow{38, 64};
constexpr Vec2 kClaim{486, 80};
constexpr Vec2 kClose{946, 512};
constexpr int kClaimTag = 130;

}  // namespace

NewBonus::NewBonus() : Popup({.depth = 50, .closesOutside = false, .backKey = BackKey::Ignored}) {
    const XOLModel& state = model();
    const DailyBonusTerms terms{state.dailyLoginConf, XOLModel::getLevel(state.exp), state.vlevelNew,
                                ownVipFactor("login_addition")};
    // The same figure is drawn on the panel and later sent with the claim, so the player asks for
    // exactly what was shown.
    total_ = saturate(terms.getCurdayReward(state.loginDays).total());

    Sprite& panel = *addPanel("newRes/LoadRward/load_rewardbg.png", {.at = kPanel});
    addParts(terms, state.loginDays);
    panel.add<AtlasLabel>({.at = kTotal, .anchor = anchor::kLeft}, std::to_string(total_),
                          "newRes/LoadRward/load_nums.png", Size{21, 29}, '0');
    // The LL makes the addition 64-bit, so a login count at the top of int's range cannot overflow
    // before saturate receives it.
    const std::int64_t tomorrow = terms.getCurdayReward(saturate(state.loginDays + 1LL)).total();
    panel.add<Label>({.at = kTomorrow, .anchor = anchor::kLeft}, fmt::format("明日签到可领取{}金币", tomorrow),
                     TextStyle{.size = 28, .color = ink::kCaption, .fitWidth = 320});

    addButton(panel, {.at = kClose}, kCloseFaces, {}, {this, &NewBonus::dismiss}, ButtonSound::Close);
    claim_ = addButton(panel, {.at = kClaim, .tag = kClaimTag}, {"load_get01.png", "load_get02.png", "load_get03.png"},
                       {}, {this, &NewBonus::getCallBack});
    claim_->setEnabled(model().isGet == 0);
}

void NewBonus::addParts(const DailyBonusTerms& terms, int day) {
    // The pictures and the card's name are chosen by this level, while the note below prints the
    // level as the terms hold it.
    const int vip = knownVipLevel(terms.vipLevel);
    addColumn(kBaseX, fmt::format("第{}天", day), "load_coin.png",
              fmt::format("签到奖励VIP{}x{}倍", terms.vipLevel, terms.multiplier));
    addColumn(kLevelX, fmt::format("LV.{}", terms.level), "load_coin.png",
              fmt::format("{}x游戏等级", terms.config["login_expreward"].asInt()));
    addColumn(kWageX, "工资卡", fmt::format("card_vip{}.png", vip), wageCardName(vip));
    addColumn(kRunX, fmt::format("连续登录{}天", day), "load_coin.png", "连续签到奖励");
    panel()->add<Sprite>({.at = kVipTag, .anchor = anchor::kTopLeft}, fmt::format("load_vip{}.png", vip));

    const DailyReward today = terms.getCurdayReward(day);
    // The run column is left out because showNewBonusDay puts progress or an amount there. The
    // first entry spells out std::pair, which settles the type of the two after it.
    for (const auto& [x, gold] : {std::pair{kBaseX, today.base}, {kLevelX, today.level}, {kWageX, today.wage}}) {
        panel()->add<Label>({.at = {x, kAmountY}}, fmt::format("x{}", gold),
                            TextStyle{.size = 26, .color = ink::kAmount, .bold = true});
    }
    showNewBonusDay(terms, day);
}

void NewBonus::addColumn(float x, std::string heading, std::string_view picture, std::string note) {
    panel()->add<Label>({.at = {x, kHeadingY}}, std::move(heading),
                        TextStyle{.size = 28, .color = ink::kBody, .bold = true, .fitWidth = kNoteWidth});
    panel()->add<Sprite>({.at = {x, kIconY}}, "load_icon.png");
    panel()->add<Sprite>({.at = {x, kIconY}}, picture);
    panel()->add<Label>({.at = {x, kNoteY}}, std::move(note),
                        TextStyle{.size = 22, .color = ink::kCaption, .fitWidth = kNoteWidth});
}

void NewBonus::showNewBonusDay(const DailyBonusTerms& terms, int day) {
    const int today = dayInCycle(day);
    // With day 5 of the cycle and a milestone at 7, the bar is filled to 5 of 7 and reads "5/7".
    // On day 7 the two are equal, and the text becomes the milestone's gold instead.
    const int milestone = nextMilestone(day);
    const Place where{.at = {kRunX, kAmountY}};
    panel()->add<Sprite>(where, "load_jd1.png");
    panel()->add<Progress>(where, "load_jd2.png", Progress::Fill::Rightwards, percentOf(today, milestone));
    panel()->add<Label>(
        where,
        today == milestone ? fmt::format("x{}", terms.getNewBonusMoney(day)) : fmt::format("{}/{}", today, milestone),
        TextStyle{.size = 22, .color = ink::kBody, .bold = true, .outline = ink::kOutline});
}

void NewBonus::getCallBack() {
    // A second tap while the first claim is still unanswered sends nothing.
    if (!isAwaiting(*this, WebTag::DailyLogin))
        awaitAnswer(*this, web().doDayLoginReward(total_), &NewBonus::onClaimed);
}

void NewBonus::onClaimed(const WebAnswer& answer) {
    // A failed claim leaves isGet and the button as they were, so the player can try again.
    if (!answer.ok()) return showToast(answer.desc(kClaimFailed));
    model().isGet = 1;
    // The balance is replaced by the server's figure, not added to. The amount gained goes to
    // showSomeAdd alone.
    model().money = answer.data()["money"].asInt();
    XOLModel::showSomeAdd(RewardKind::Gold, answer.data()["add_money"].asInt(), 0);
    showToast(kClaimed);
    claim_->setEnabled(false);
}

}  // namespace game
