/*
 * Draws the shared lottery() state onto the widgets of NewLotteryLayer, and changes nothing in
 * that state. The stakes, times, cards and controls are drawn again at each refresh, while the
 * odds, the last draw and the history are drawn when the screen opens and when they are asked for.
 * Widget names count the areas from 1, the arrays from 0.
 */
#include "core/model.h"
#include "core/sound.h"
#include "core/utils.h"
#include "economy/lottery/global_service.h"
#include "economy/lottery/new_lottery_layer.h"
#include "engine/services/settings.h"
#include "widgets/widgets.h"

namespace game {
namespace {

constexpr int kYi = 100'000'000;
constexpr int kEffectZ = 1000;
constexpr float kEffectSeconds = 4;

// Drawn areas are numbered from 1, so 0 is not an area and 6 is the last.
bool isAreaId(int id) {
    return id >= 1 && id <= kLotteryAreas;
}

// The code is written as two hexadecimal digits: 26 becomes card_1a.png. A code without a picture
// falls back to card_00.png.
std::string cardPicture(int code) {
    const std::string face = fmt::format("Room/card/card_{:02x}.png", code);
    return pictures::exists(face) ? face : "Room/card/card_00.png";
}

}  // namespace

void NewLotteryLayer::showOdds() {
    for (int area = 0; area < kLotteryAreas; ++area) {
        const int odds = lottery().odds[area];
        layout()
            .label({"Label_odds{}", area + 1})
            ->setText(area == 0 ? fmt::format("彩金池{}%", odds) : fmt::format("{}倍", odds));
    }
}

void NewLotteryLayer::showStakes() {
    const GlobalInstance& state = lottery();
    const bool waiting = state.phase == LotteryPhase::Waiting;
    for (int area = 0; area < kLotteryAreas; ++area) {
        // While the round is waiting, stakes left in the state are not shown, and the label asks
        // the player to wait.
        const bool staked = !waiting && state.ownBets[area] > 0;
        Label* own = layout().label({"Label_mybet{}", area + 1});
        own->setText(staked ? Utils::parseNums6(state.ownBets[area]) : waiting ? "等待下注" : "请下注");
        own->setColor(staked ? ink::kYellow : kWhite);

        Label* total = layout().label({"Label_betnum{}", area + 1});
        total->setText(Utils::parseNums6(state.areaTotals[area]));
        total->setVisible(!waiting && state.areaTotals[area] > 0);
    }
}

void NewLotteryLayer::showTimes() {
    const LotteryPhase phase = lottery().phase;
    layout().label("Label_opentime")->setText(GlobalService::castDownTime(lottery().secondsLeft()));
    layout().label("Label_opentime")->setVisible(phase == LotteryPhase::Betting);
    layout().image("Image_start")->setVisible(phase == LotteryPhase::Betting);
    // Tested by exclusion, so a phase that the client does not know also shows betting as over.
    layout().image("Image_end")->setVisible(phase != LotteryPhase::Betting && phase != LotteryPhase::Waiting);
}

void NewLotteryLayer::showLastDraw() {
    const GlobalInstance& state = lottery();
    layout().label("Label_time")->setText(state.lastDrawAgo > 0 ? Utils::castDownTime2(state.lastDrawAgo) : "尚未开彩");

    // The glyph before "0" is 亿.
    AtlasLabel* pot = layout().atlasLabel("AtlasLabel_potmoney");
    pot->setVisible(state.jackpot > 0);
    // Whole division drops the rest: 250,000,000 is shown as 2 and the 亿 glyph, while 99,999,999
    // is written out.
    pot->setText(state.jackpot < kYi ? std::to_string(state.jackpot) : fmt::format("{}/", state.jackpot / kYi));

    const Settings& saved = settings();
    // The winner comes from the saved settings, so one is shown even before the server has sent
    // any. Without a valid id the layout's own content stays.
    if (saved.getInt(max_winner::kUid) < 1) return;
    layout().label("Label_name")->setText(Utils::parseName(6, saved.getString(max_winner::kName)));
    layout().label("Label_winnums")->setText(Utils::parseNums6(saved.getInt(max_winner::kAmount)));
    showAvatarAt(*layout().node("Image_avator"), {saved.getInt(max_winner::kUid), saved.getString(max_winner::kAvatar),
                                                  saved.getInt(max_winner::kSex)});
}

void NewLotteryLayer::showCards() {
    const GlobalInstance& state = lottery();
    // In the other phases the pictures stay as they are. Waiting passes code 0, which puts
    // card_00.png in each place.
    if (state.phase != LotteryPhase::Drawn && state.phase != LotteryPhase::Waiting) return;
    for (int i = 0; i < std::ssize(state.cards); ++i) {
        layout()
            .image({"Image_card{}", i + 1})
            ->setPicture(cardPicture(state.phase == LotteryPhase::Drawn ? state.cards[i] : 0));
    }
}

void NewLotteryLayer::showControls() {
    const GlobalInstance& state = lottery();
    // Betting by hand is off while following, because each accepted bet would rewrite the stakes
    // being followed.
    const bool betsByHand = state.phase == LotteryPhase::Betting && !state.followActive;
    for (int area = 0; area < kLotteryAreas; ++area)
        layout().button({"Button_bet{}", area + 1})->setEnabled(betsByHand);

    // A repeat needs a round that has ended since the last snapshot or repeat, and no bet sent yet
    // in this one.
    const bool mayRepeat = state.roundsEnded > 0 && state.hasOwnBets && state.betsSentThisRound == 0;
    layout().button("Button_again")->setEnabled(betsByHand && !state.followOffered && mayRepeat);

    const std::int64_t stakes = sumOf(state.followStakes);
    // The gold has to cover one round here; follow() checks it against the number of rounds
    // chosen.
    const bool mayFollow = state.followOffered && !state.followActive && stakes > 0 && model().money >= stakes;
    layout().button("Button_call")->setEnabled(mayFollow);
    // Closes the choice of rounds if it was open when following stopped being possible.
    if (!mayFollow) layout().node("Image_callBg")->setVisible(false);
    layout().button("Button_qxbtn")->setVisible(state.followActive);
    layout().label("Label_calltimes")->setText(std::to_string(state.followRoundsLeft));
}

void NewLotteryLayer::showHistory() {
    const std::vector<int>& history = lottery().drawHistory;
    layout().image("Image_new")->setVisible(historyPage == 0 && history.size() % kHistoryPageSize > 0);
    for (int i = 0; i < kHistoryPageSize; ++i) {
        const int index = historyPage * kHistoryPageSize + i;
        ui::ImageView* entry = layout().image({"Image_hs{}", i + 1});
        // Places past the end of the history, or with a number that is no area, are hidden. The
        // visibility then guards the read of history[index] below.
        entry->setVisible(index < std::ssize(history) && isAreaId(history[index]));
        if (entry->isVisible())
            entry->setPicture(fmt::format("xol/LayerLottery/historycard_{}.png", history[index] - 1));
    }
}

void NewLotteryLayer::playWinEffect(int areaId) {
    if (!isAreaId(areaId)) return;
    sound().playGameEffect(GameEffectId::Celebration);
    pictures::addSheet("newRes/lotteryEffect/lotteryeffect");
    const Node* area = layout().button({"Button_bet{}", areaId});
    auto* effect = area->parent()->add<Sprite>({.at = area->bounds().center(), .z = kEffectZ});
    // The two actions run side by side. The animation never ends by itself, so a removal placed
    // after it in one sequence would never come.
    effect->run(act::forever(Utils::getAnimate("round_effect_%d.png", 1, 10, 0.1f)));
    effect->run(act::sequence(act::delay(kEffectSeconds), act::removeSelf()));
}

}  // namespace game
