/*
 * Shows one gift of the new player's series and lets the player claim it. The model's reward7Info
 * decides which day is drawn and whether its button works. A successful claim stores the new
 * balances and the new reward7Info, then runs the same path again, so the pop-up moves on without
 * being reopened.
 */
#include "economy/rewards/new_player_gif.h"

#include "core/bridge.h"
#include "core/checked.h"
#include "core/model.h"
#include "economy/reward_parts.h"
#include "net/await_answer.h"
#include "net/web_agent.h"
#include "widgets/my_button.h"

namespace game {
namespace {

// From the middle of the panel.
constexpr Vec2 kDay{0, 100};
constexpr Vec2 kGiftText{0, -95};
constexpr Vec2 kButton{0, -160};

void showGift(JsonView answer) {
    constexpr std::pair<const char*, int> kGifts[] = {{"add_vlevel", RewardKind::VipTrial},
                                                      {"add_coin", RewardKind::Tickets},
                                                      {"add_rmb", RewardKind::Diamonds},
                                                      {"add_money", RewardKind::Gold}};
    // The first non-zero amount in table order is shown and ends the loop. An answer with 5 in
    // add_coin and 100 in add_money shows the 5 tickets and not the gold.
    for (const auto& [key, kind] : kGifts) {
        if (const int amount = answer[key].asInt()) return XOLModel::showSomeAdd(kind, amount, 0);
    }
}

}  // namespace

NewPlayerGif::NewPlayerGif() : Popup({.depth = 70}) {
    Sprite* panel = addPanel("newRes/newPlayerGift/gift_bg.png");
    content_ = panel->add<Node>({.at = panel->size().center()});
    initData();
}

void NewPlayerGif::initData() {
    const JsonView info = model().reward7Info;
    const int day = info["day"].asInt();
    const bool claimable = info["day_isget"].asInt() == 1;
    // A negative day means that nothing is left to claim.
    if (day < 0) return hideAllView();
    // If day 3 is claimable, day 3 is drawn with a live button. If it is not, day 4 is drawn with
    // a dead one. The sum is 64-bit so that it cannot overflow int.
    initView(claimable ? day : saturate(day + 1LL), claimable);
}

void NewPlayerGif::hideAllView() {
    content_->removeChildren();
    addText(*content_, {}, "礼物已经全部领取", 30);
}

void NewPlayerGif::initView(int day, bool claimable) {
    // The content is rebuilt after each claim, so the previous gift has to go first.
    content_->removeChildren();
    const JsonView gift = JsonView(model().reward7Conf)[std::to_string(day)];
    const std::string type = gift["type"].asString();
    const int value = gift["value"].asInt();
    const TextStyle style{.size = 30, .color = ink::kAmount, .bold = true, .outline = ink::kOutline};

    content_->add<Sprite>({}, XOLModel::getNewPlayerGiftIconName(type, value));
    content_->add<Label>({.at = kGiftText}, XOLModel::showAddTipsIndex(type, value), style);
    content_->add<Label>({.at = kDay}, fmt::format("第 {} 天", day), style);
    // The button carries the day that was drawn, so the request names the gift the player saw.
    addButton(*content_, {.at = kButton}, {"gift_get_a.png", "gift_get_b.png", "gift_get_nest.png"}, {216, 70},
              [this, day] { getRewardBtnCallBack(day); })
        ->setEnabled(claimable);
}

void NewPlayerGif::getRewardBtnCallBack(int day) {
    if (isAwaiting(*this, WebTag::GetDaysReward)) return;
    awaitAnswer(*this, web().doGetDaysReward(day), &NewPlayerGif::listenDataFronServer);
}

void NewPlayerGif::listenDataFronServer(const WebAnswer& answer) {
    if (!answer.ok()) return showToast(kClaimFailed);
    const JsonView data = answer.data();
    XOLModel& state = model();
    state.money = data["money"].asInt();
    state.coin = data["coin"].asInt();
    state.rmb = data["rmb"].asInt();
    state.vlevelNew = data["vlevel_new"].asInt();
    // This has to be stored before initData, which reads the day from the model.
    state.reward7Info = data["reward7_info"].value();
    showGift(data);
    initData();
    // A message inside the data takes precedence over the answer's own.
    showToast(data["desc"].asString().empty() ? answer.desc(kClaimed) : data["desc"].asString());
}

}  // namespace game
