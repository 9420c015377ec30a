/*
 * Lists yesterday's winners and lets the player claim a reward once. The constructor draws the
 * claim state, loads the lists and draws both parts again; claim() then writes its result into the
 * model and the cached answer, from which lingquRewardBtnState redraws the buttons.
 */
#include "social/reward_scene.h"

#include "core/bridge.h"
#include "core/model.h"
#include "core/utils.h"
#include "net/await_answer.h"
#include "net/web_agent.h"

namespace game {

using Claim = RankLists::Claim;

RewardScene::RewardScene() : RankScreen("UI/ChekReward.json") {
    closeWith("Button_close");
    onClick("Button_lingqu", [this] { claim(); });
    // Drawn before loading too, so that the buttons do not stand as the layout file has them while
    // the answer is awaited, or after it has failed.
    lingquRewardBtnState();
    loadLists([this] {
        initRankView();
        lingquRewardBtnState();
    });
}

void RewardScene::initRankView() {
    const JsonView winners = lists().entries(RankItem::WinsYesterday);
    const auto fillRow = [&](ui::Widget& row, int i) {
        showRank(row, i + 1);
        row.label("Label_name")->setText(Utils::parseName(6, winners[i]["name"].asString()));
        row.label("Label_oldday")->setText(winners[i]["amount"].asString());
        row.label("Label_gold")->setText(Utils::parseNums6(winners[i]["rmoney"].asInt()));
    };
    layout().scrollView("ScrollView")->fill("UI/RewardItem.json", winners.size(), fillRow, {.margin = 4});
}

void RewardScene::lingquRewardBtnState() {
    const JsonView reward = lists().winReward();
    const Claim state = lists().winClaim();
    // Tests for the two known states, so any other number in the answer counts as unranked.
    // Exactly one of the three button nodes is visible below.
    const bool ranked = state == Claim::Open || state == Claim::Taken;

    layout().label("Label_RankNum")->setText(RankLists::rankText(ranked ? reward["no"].asInt() : 0));
    layout().label("Label_RewardNum")->setText(reward["reward_money"].asString() + "万金币");
    layout().node("Label_Reward")->setVisible(ranked);
    layout().node("Label_RewardNum")->setVisible(ranked);
    layout().node("Button_lingqu")->setVisible(state == Claim::Open);
    layout().node("Button_yilingqu")->setVisible(state == Claim::Taken);
    layout().node("Button_lingqu_back")->setVisible(!ranked);
}

void RewardScene::claim() {
    // A second tap while the first claim is under way must not send another.
    if (isAwaiting(*this, WebTag::GetYesWinReward)) return;
    awaitAnswer(*this, web().lingquReward(lists().winReward()["index"].asInt()), [this](const WebAnswer& answer) {
        if (!answer.ok()) return showToast(answer.desc(XOLModel::getStr("common_retry_Network")));
        model().money = answer.data()["money"].asInt();
        XOLModel::showSomeAdd(RewardKind::Gold, answer.data()["reward"].asInt(), 0.f);
        // The edit goes to the cache because winClaim reads from there: the redraw below and the
        // leaderboard underneath both then find the reward taken.
        web().editCachedData(WebTag::RankList, {"myreward", "is_get"}) = static_cast<int>(Claim::Taken);
        lingquRewardBtnState();
    });
}

}  // namespace game
