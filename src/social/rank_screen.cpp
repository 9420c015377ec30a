/*
 * Lets the leaderboard screens share one answer. loadLists asks the server only while the model's
 * rankListCached is 0, and lists() wraps the cached data anew at each call, so an edit of the
 * cache reaches the next reader.
 */
#include "social/rank_screen.h"

#include "core/bridge.h"
#include "core/model.h"
#include "net/await_answer.h"
#include "net/web_agent.h"

namespace game {
namespace {

constexpr int kTouchPriority = -150;
constexpr int kMedals = 3;

}  // namespace

RankScreen::RankScreen(std::string_view file) : LayoutScreen(file, {.depth = 0, .touchPriority = kTouchPriority}) {}

RankLists RankScreen::lists() {
    return {web().cachedData(WebTag::RankList), model().uid};
}

void RankScreen::loadLists(const std::function<void()>& show) {
    if (model().rankListCached != 0) return show();

    // Keeps its own copy of `show`, as the answer can arrive after loadLists has returned. A
    // failure leaves the flag at 0, so the next call asks again.
    const auto onAnswer = [show](const WebAnswer& answer) {
        if (!answer.ok()) return showToast(XOLModel::getStr("rankScene_wrong_information"));
        model().rankListCached = 1;
        show();
    };
    awaitAnswer(*this, web().doRankList(), onAnswer, Spinner::Show);
}

void RankScreen::showRank(ui::Widget& row, int rank) {
    if (rank > kMedals) return row.label("Label_topnum")->setText(std::to_string(rank));
    row.image("ImageView_topnum")->setPicture(fmt::format("UI/xol/LayerTop/top_{}.png", rank));
}

void RankScreen::onBack() {
    model().rankListCached = 0;
    close();
}

}  // namespace game
