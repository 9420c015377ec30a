/*
 * Turns the lottery's buttons into changes of the shared lottery() state and bets sent through
 * lotteryService(), and redraws the screen on a timer. The same refresh ends a finished following
 * and places the follow stakes. While the screen is open it does that placing itself: the
 * constructor stops the service's timer, and onExit starts it again if rounds are left.
 */
#include "economy/lottery/new_lottery_layer.h"

#include "core/bridge.h"
#include "core/model.h"
#include "economy/lottery/global_service.h"
#include "economy/lottery/lottery_popups.h"

namespace game {
namespace {

// One loop in wireButtons indexes both lists by the length of this one, so followChoices must be
// at least as long.
constexpr std::array chipChoices{10'000, 50'000, 100'000, 1'000'000};
constexpr std::array followChoices{10, 30, 50, 100};
constexpr float kRefreshSeconds = 0.3f;
constexpr float kPotWinnersPoll = 0.5f;
constexpr int kPotWinnersPolls = 5;

void toggle(Node& panel) {
    panel.setVisible(!panel.isVisible());
}

}  // namespace

NewLotteryLayer::NewLotteryLayer()
    : LayoutScreen("UI/LotteryLayer.json", {.depth = 0, .dim = 100, .touchPriority = -150}) {
    lotteryService().stopUpdateBeting();
    wireButtons();
    // The chosen chip is kept in the state and outlasts the screen, so its label is set again
    // here.
    chooseChip(lottery().chipValue);
    showOdds();
    showLastDraw();
    showHistory();
    updateLottery();
    every(kRefreshSeconds, &NewLotteryLayer::updateLottery);
}

// However the screen goes, by its button or with its table, the following goes on.
void NewLotteryLayer::onExit() {
    if (lottery().followRoundsLeft > 0) lotteryService().startUpdateBeting();
}

void NewLotteryLayer::wireButtons() {
    // Button_bet1 stands for area 0, which is the number that is sent.
    for (int area = 0; area < kLotteryAreas; ++area) wire({"Button_bet{}", area + 1}, [this, area] { bet(area); });
    for (int i = 0; i < std::ssize(chipChoices); ++i) {
        wire({"Button_type{}", i + 1}, [this, i] { chooseChip(chipChoices[i]); });
        wire({"Button_call{}", i + 1}, [this, i] { follow(followChoices[i]); });
    }
    wire("Button_again", {this, &NewLotteryLayer::repeatBets});
    wire("Button_call", [this] { toggle(*layout().node("Image_callBg")); });
    wire("Button_qxbtn", {this, &NewLotteryLayer::cancelFollowing});
    wire("Button_history1", [this] { turnHistory(-1); });
    wire("Button_history2", [this] { turnHistory(1); });
    wire("Button_history", {this, &NewLotteryLayer::askForPotWinners});
    wire("Button_help", [this] { add<LotteryHelpScene>({.z = kPopupZ}); });
    // Not set up through wire(), which hides Image_selectBg first: the toggle would then find it
    // hidden each time and could never close it.
    layout().onPress("Button_select", withClick([this] {
                         layout().node("Image_callBg")->setVisible(false);
                         toggle(*layout().node("Image_selectBg"));
                     }));
    closeWith("Button_close");
}

// Betting is against the clock, so buttons act as they go down.
void NewLotteryLayer::wire(const ui::Name& name, Callback<> handler) {
    layout().onPress(name, withClick([this, handler = std::move(handler)] {
                         layout().node("Image_selectBg")->setVisible(false);
                         handler();
                     }));
}

// --- Betting

void NewLotteryLayer::bet(int area) {
    GlobalInstance& state = lottery();
    if (model().money <= state.chipValue) return showToast("金币不足,请充值！");
    // The round's first bet drops the old repeat stakes, and the accepted bets build the new set.
    // Later bets of the round must leave that set alone.
    if (++state.betsSentThisRound == 1) state.repeatStakes = {};
    lotteryService().sendLotteryBetting(area, state.chipValue);
    showControls();
}

void NewLotteryLayer::repeatBets() {
    GlobalInstance& state = lottery();
    layout().button("Button_again")->setEnabled(false);
    // A refused repeat counts as no bet sent, else the round's first accepted bet would keep the stakes it replaces.
    if (model().money < sumOf(state.repeatStakes)) return showToast("金币不足，重复下注失败");
    // Counts once for the whole repeat. That is enough to keep the button off, and to stop a later
    // bet by hand from clearing the repeated stakes.
    ++state.betsSentThisRound;
    for (int area = 0; area < kLotteryAreas; ++area) {
        if (state.repeatStakes[area] <= 0) continue;
        // Keeps the repeat button off until another round has ended.
        state.roundsEnded = 0;
        lotteryService().sendLotteryBetting(area, state.repeatStakes[area]);
    }
    showControls();
}

void NewLotteryLayer::chooseChip(int value) {
    lottery().chipValue = value;
    layout().label("Label_select")->setText(fmt::format("{}万", value / 10'000));
}

void NewLotteryLayer::follow(int rounds) {
    GlobalInstance& state = lottery();
    layout().node("Image_callBg")->setVisible(false);
    // All the rounds must be affordable at the start: stakes of 60,000 for 10 rounds need 600,000.
    // The sum has 64 bits, so the product does not overflow an int.
    if (sumOf(state.followStakes) * rounds > model().money) return showToast("金币不足，请选择其他跟注次数或充值");
    state.followRoundsLeft = rounds;
    // The accepted bet that made the offer has also cleared mayAutoBet, so placing starts when
    // betting next opens.
    state.followActive = true;
    showControls();
}

void NewLotteryLayer::cancelFollowing() {
    GlobalInstance& state = lottery();
    state.followActive = state.followOffered = false;
    state.followRoundsLeft = 0;
    // During betting the stakes stay, so another accepted bet can offer the round's whole set
    // again. The refresh clears them once betting is over.
    if (state.phase != LotteryPhase::Betting) state.followStakes = {};
    showControls();
}

// --- The past

void NewLotteryLayer::turnHistory(int step) {
    // Turning back from the first page stays on it.
    const int page = std::max(historyPage + step, 0);
    if (lottery().drawHistory.empty()) return;
    if (page * kHistoryPageSize >= std::ssize(lottery().drawHistory)) return showToast("没有更多的历史记录！");
    historyPage = page;
    showHistory();
}

void NewLotteryLayer::askForPotWinners() {
    lottery().potWinnersArrived = false;
    lotteryService().sendLotteryHistory();
    every(kPotWinnersPoll, "pot winners", [this, polls = 0]() mutable {
        // Opens the list as soon as it has arrived, or at the fifth poll, after about 2.5 seconds,
        // with whatever list the state holds by then.
        if (!lottery().potWinnersArrived && ++polls < kPotWinnersPolls) return;
        add<LotteryHistory>({.z = kPopupZ});
        cancel("pot winners");
    });
}

// --- The refresh

void NewLotteryLayer::updateLottery() {
    GlobalInstance& state = lottery();
    // This check comes before the placing below, so a following with no rounds left sends no more
    // stakes.
    if (state.followOffered && state.followActive && state.followRoundsLeft < 1) {
        state.followOffered = state.followActive = false;
        state.followRoundsLeft = 0;
    }
    if (!state.followOffered && state.phase != LotteryPhase::Betting) state.followStakes = {};
    if (state.followActive) lotteryService().placeFollowStakes();

    showStakes();
    showTimes();
    showCards();
    showControls();

    // Rearms the win effect for the next draw.
    if (state.phase == LotteryPhase::Waiting) effectShown = false;
    if (state.phase != LotteryPhase::Drawn) return;
    showLastDraw();
    // The refresh comes by many times while the cards lie open; the exchange lets only the first
    // one go on.
    if (std::exchange(effectShown, true)) return;
    // The history comes a packet after the cards, and this refresh may lie between the two.
    after(kRefreshSeconds, [this] {
        // Returns to the first page, since the newest draw is there and its area gets the effect.
        historyPage = 0;
        showHistory();
        if (!lottery().drawHistory.empty()) playWinEffect(lottery().drawHistory.front());
    });
}

}  // namespace game
