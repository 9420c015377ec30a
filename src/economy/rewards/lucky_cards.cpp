/*
 * Runs a weekly limited draw on four cards. The cards show their prizes, turn face down, and
 * become touchable; a pick sends the paid request, and the answer turns the picked card first and
 * the others later. After a pause checkBtnStatus returns to the ready state, as it does after a
 * refusal. The price is fixed at the start of a draw, while the number of draws made this week and
 * the cached configuration are brought up to date from the answer.
 */
#include "economy/rewards/lucky_cards.h"

#include "core/bridge.h"
#include "core/checked.h"
#include "core/model.h"
#include "core/utils.h"
#include "economy/reward_parts.h"
#include "net/await_answer.h"
#include "net/web_agent.h"
#include "protocol/web.h"
#include "widgets/layout_screen.h"

namespace game {
namespace {

constexpr int kCards = 4;
constexpr int kDrawsAWeek = 3;
constexpr const char* kBack = "UI/xol/LayerWelfare/di1.png";
constexpr const char* kFace = "UI/xol/LayerWelfare/di2.png";

constexpr float kHalfTurnSeconds = 0.3f;
constexpr float kRevealSeconds = 4;

using protocol::web::LuckyCardRefusal;

JsonView terms() {
    return gameConfig()["achievement"]["card_list"];
}

int nextPrice() {
    // The number of draws already made picks the price: 0, 1 and 2 read the three entries. From
    // the third draw on it stays at the last, so the cards can still show amounts.
    return terms()["card_rmb_arr"][std::min(model().weekNum, kDrawsAWeek - 1)].asInt();
}

std::string prizeText(int prize, int price) {
    // Prizes grow with the price: 50,000 at a price of 2 reads "10W". The division comes first, so
    // a remainder below 10,000 is dropped.
    return fmt::format("{}W", std::int64_t{terms()["content"][prize]["number"].asInt()} / 10000 * price);
}

const char* refusalKey(int ret) {
    return ret == LuckyCardRefusal::NoDiamonds    ? "luckyLayer_dont_charge"
           : ret == LuckyCardRefusal::NoDrawsLeft ? "luckyLayer_times_zero"
                                                  : "common_retry_Network";
}

}  // namespace

LuckyCards::LuckyCards(ui::Widget& page, Callback<> onShortOfDiamonds, Callback<> onWon)
    : page_(page), onShortOfDiamonds_(std::move(onShortOfDiamonds)), onWon_(std::move(onWon)) {
    page.onTap("Button_getLuck", withClick({this, &LuckyCards::startDraw}));
    for (int card = 0; card < kCards; ++card) cardAt(card).onTap({this, [this, card] { btnLuckCardCallback(card); }});
    letPick(false);
}

ui::ImageView& LuckyCards::cardAt(int card) const {
    return *page_.image({"Image_item_{}", card});
}

void LuckyCards::show() {
    // Showing the page again in the middle of a draw must not turn the cards back to their prizes.
    if (!drawing_) checkBtnStatus();
}

void LuckyCards::showPrizes() {
    for (int card = 0; card < kCards; ++card) {
        cardAt(card).setPicture(kFace);
        cardAt(card).label("Label_gold")->setText(prizeText(card, nextPrice()));
    }
}

/// Back to the ready state, or to the end of the week's draws.
void LuckyCards::checkBtnStatus() {
    drawing_ = false;
    showPrizes();
    price_ = nextPrice();
    const bool usedUp = model().weekNum >= kDrawsAWeek;
    page_.button("Button_getLuck")->setVisible(true);
    page_.button("Button_getLuck")->setEnabled(!usedUp);
    page_.label("Label_luckDetail")
        ->setText(usedUp ? XOLModel::getStr("luckyLayer_has_usedUp") : fmt::format("消耗{}钻石即可抽奖", price_));
}

void LuckyCards::startDraw() {
    // Read afresh and then kept, because the request and the revealed amounts must use the same
    // price even after the week's count has gone up.
    price_ = nextPrice();
    if (price_ > model().rmb) return onShortOfDiamonds_();
    drawing_ = true;
    every(0.3f, &LuckyCards::update);
    turnFaceDown();
}

void LuckyCards::turnFaceDown() {
    page_.label("Label_luckDetail")->setText("获得抽奖机会，请点击牌背抽奖，祝君好运!");
    page_.button("Button_getLuck")->setVisible(false);
    // The turn ends 1.6 seconds from now, one second of delay and two halves of 0.3, so the cards
    // lie face down before they can be picked at 2 seconds.
    for (int card = 0; card < kCards; ++card) turn(card, 1, kBack, "");
    after(2, "pick", [this] {
        cancel(&LuckyCards::update);
        letPick(true);
    });
}

/// A draw that the server has granted starts the turning afresh.
void LuckyCards::update() {
    // Polled every 0.3 seconds until the cards can be picked. It restarts the turning at most once
    // per draw, since it cancels itself first.
    if (terms()["week_count"].asInt() <= 0) return;
    cancel(&LuckyCards::update);
    turnFaceDown();
}

void LuckyCards::letPick(bool may) {
    for (int card = 0; card < kCards; ++card) cardAt(card).setTouchable(may);
}

void LuckyCards::turn(int card, float delay, const char* picture, std::string amount) {
    ui::ImageView& image = cardAt(card);
    // The picture is captured as a bare pointer and used after the delay, so callers must pass
    // text that lasts, as the two constants do. The swap happens at zero width, where the change
    // cannot be seen.
    const auto swap = [&image, picture, amount = std::move(amount)] {
        image.setPicture(picture);
        image.label("Label_gold")->setText(amount);
    };
    // A turn still under way would work against the new one on the same scale. The new one ends at
    // full width wherever the old one stopped.
    image.stopActions();
    image.run(act::sequence(act::delay(delay), act::scaleTo(kHalfTurnSeconds, 0, 1), act::call(swap),
                            act::scaleTo(kHalfTurnSeconds, 1, 1)));
}

void LuckyCards::btnLuckCardCallback(int card) {
    chosen_ = card;
    // Locks the cards before the request goes out, so that one draw cannot send two picks.
    letPick(false);
    page_.label("Label_luckDetail")->setText("");
    awaitAnswer(*this, web().doLuckyCardByDiamond(price_), &LuckyCards::waitTurn, Spinner::Show);
}

void LuckyCards::waitTurn(const WebAnswer& answer) {
    if (!answer.ok()) {
        showToast(XOLModel::getStr(refusalKey(answer.ret())));
        return checkBtnStatus();
    }
    const JsonView data = answer.data();
    XOLModel& state = model();
    reveal(data["id"].asInt());
    XOLModel::showSomeAdd(RewardKind::Gold, data["add_money"].asInt(), 0);
    state.money = data["cur_money"].asInt();
    state.rmb = data["cur_rmb"].asInt();
    onWon_();

    // Both cached answers are kept in step with the draw: terms() reads this count at the next
    // poll, and the sign-in answer receives the new week number.
    web().editCachedData(WebTag::XolConfig, {"achievement", "card_list", "week_count"}) = data["week_count"].asInt();
    addTo(state.weekNum, 1);
    web().editCachedData(state.signInTag(), {"week_num"}) = state.weekNum;
    showToast("抽奖成功！");
    state.updateMoneyInRoom();
    // The last cards finish turning after 2.6 seconds, which leaves them about 1.4 seconds in view
    // before the prizes are repainted at the next price.
    after(kRevealSeconds, &LuckyCards::checkBtnStatus);
}

/// The server has chosen the prize: it goes under the picked card, and the others anywhere.
void LuckyCards::reveal(int prize) {
    std::array<int, kCards> prizes{0, 1, 2, 3};
    for (int i = 0; i < kCards; ++i) std::swap(prizes[i], prizes[Utils::Random(i, kCards - 1)]);
    // The swap keeps each prize on one card. With {2, 0, 3, 1}, card 1 picked and prize 3 won, the
    // result is {2, 3, 0, 1}. A prize outside 0 to 3 leaves the shuffle as it is.
    if (const auto won = std::ranges::find(prizes, prize); won != prizes.end()) std::swap(*won, prizes[chosen_]);
    for (int card = 0; card < kCards; ++card) {
        turn(card, card == chosen_ ? 0.2f : 2, kFace, prizeText(prizes[card], price_));
    }
}

}  // namespace game
