/*
 * Runs the flop dialog from the stake buttons to the scrolling list of results. A press sends the
 * stake to the server and locks the buttons; the answer comes to the static showResult, which
 * opens the dialog if it is closed, turns the cards and sets a timer that restores the backs and
 * unlocks the buttons. The static history_ outlives each dialog and refills the list when the next
 * one is built.
 */
#include "tables/threecard/flop_machine.h"

#include "core/checked.h"
#include "core/model.h"
#include "core/table_kinds.h"
#include "core/utils.h"
#include "protocol/fields.h"
#include "tables/kit/table_popups.h"
#include "tables/threecard/places.h"
#include "tables/threecard/protocol.h"

namespace game::threecard {

namespace field = protocol::field;

namespace {

using Stakes = std::array<int, 3>;

const std::map<int, Stakes> kStakes = {
    {1, {100, 500, 1000}},
    {2, {500, 2000, 5000}},
    {3, {1000, 5000, 10000}},
    {4, {10000, 50000, 100000}},
    {RoomType::Contest, {10000, 50000, 100000}},
};

constexpr std::array kStakeFaces{"gree_img.png", "red_img.png", "orange_img.png"};
constexpr std::array kTypeNames{"", "豹子", "顺金", "金花", "顺子", "对子", "单牌"};
constexpr const char* kCardBack = "Room/fanpaiji/cardback.png";
constexpr const char* kGroundWithOdds = "Room/fanpaiji/fanpaiji_bg1.png";
constexpr const char* kGroundWithResults = "Room/fanpaiji/fanpaiji_bg2.png";

constexpr int kTag = 1333;
constexpr Vec2 kPanelAt{640, 110};
constexpr Vec2 kFirstStake{940, 100};
constexpr float kStakeStep = 120;
constexpr Vec2 kFirstCard{500, 95};
constexpr float kCardStep = 140;
constexpr Vec2 kTickerAt{0, 20};
constexpr std::size_t kRows = 3;
constexpr float kRowHeight = 30;

// Whole units of 10,000 only, as the division drops the rest: 5000 stays \"5000\", 50000 becomes
// \"5万\".
std::string stakeCaption(int stake) {
    return stake < 10'000 ? std::to_string(stake) : fmt::format("{}万", stake / 10'000);
}

// Row 0 is the top one at y 75, then 45 and 15. Index 3 gives -15, just below the 90 high ticker,
// where a new row waits to scroll in.
Vec2 rowAt(std::size_t index) {
    return {0, kRowHeight * (static_cast<float>(kRows) - 0.5f - static_cast<float>(index))};
}

}  // namespace

FanpaijiLayer::FanpaijiLayer() : Popup({.depth = 70, .dim = 50, .backKey = BackKey::Ignored}) {
    ground_ = addPanel(history_.empty() ? kGroundWithOdds : kGroundWithResults, {.at = {kPanelAt.x, 0}});
    addStakeButtons();
    for (int index = 0; Sprite * &card : cards_) {
        card = ground_->add<Sprite>({.at = kFirstCard + Vec2{kCardStep, 0} * static_cast<float>(index++)}, kCardBack);
    }
    ticker_ = ground_->add<ScissorNode>({.at = kTickerAt}, Size{800, kRows * kRowHeight});
    // The history holds at most three results, so refilling the list never sets it scrolling.
    for (const Result& result : history_) showMssage(result);
    animateIn(act::moveTo(0.2f, kPanelAt), act::moveBy(0.5f, {0, -250}));
}

FanpaijiLayer* FanpaijiLayer::StartfanpaijiLayer() {
    return startPopup<FanpaijiLayer>({.tag = kTag});
}

void FanpaijiLayer::removeScene() {
    if (auto* open = findPopup<FanpaijiLayer>(kTag)) open->dismiss();
}

void FanpaijiLayer::addStakeButtons() {
    // A room without stakes of its own shows the first room's, but takes none.
    const Stakes* stakes = lookup(kStakes, model().curRoomID);
    for (int index = 0; index < std::ssize(stakes_); ++index) {
        const int stake = (stakes ? *stakes : kStakes.at(1))[index];
        MyButton* button = addButton(*ground_, {.at = kFirstStake + Vec2{kStakeStep, 0} * static_cast<float>(index)},
                                     {kStakeFaces[index], kStakeFaces[index], "back.png"}, {84, 80}, {});
        // Without a selector the button is only a picture of the stake.
        if (stakes) button->setSelector([this, stake] { fanpaiCallback(stake); });
        button->add<Label>({.at = {42, 44}}, stakeCaption(stake),
                           TextStyle{.size = 30, .bold = true, .outline = ink::kOutline, .fitWidth = 66});
        stakes_[index] = button;
    }
}

void FanpaijiLayer::fanpaiCallback(int stake) {
    if (model().money < stake) return table_popups::offerMoreGold("金币不足，请充值");
    tableClient(model().curRoomID).send(Request::Flop, {{field::kFlopBet, stake}});
    ground_->setPicture(kGroundWithResults);
    // They stay locked until resetfanpaijiCard, so a second stake cannot be sent from this dialog
    // while the first is being answered and shown.
    for (MyButton* button : stakes_) button->setEnabled(false);
}

void FanpaijiLayer::showResult(JsonView answer) {
    const Result result{answer[field::kFlopType].asInt(), answer[field::kFlopState].asInt() == 1,
                        answer[field::kFlopMoney].asInt()};
    if (FanpaijiLayer* machine = StartfanpaijiLayer()) {
        machine->ground_->setPicture(kGroundWithResults);
        for (int index = 0; index < std::ssize(machine->cards_); ++index) {
            machine->getData(index, answer[field::kFlopCards][index].asInt());
        }
        // The turn itself takes 0.34 s, which leaves the faces open for about 1.3 s.
        machine->after(1.67f, &FanpaijiLayer::resetfanpaijiCard);
        machine->showMssage(result);
    }
    // Must follow the opening of the dialog: its constructor shows all of history_, so a result
    // stored earlier would appear twice. It is stored even if no dialog could be had.
    history_.push_back(result);
    if (history_.size() > kRows) history_.pop_front();
}

void FanpaijiLayer::getData(int index, int card) {
    Sprite* sprite = cards_[index];
    sprite->run(act::sequence(act::scaleTo(0.17f, 0.2f, 1), act::call([=] { sprite->setPicture(cardPicture(card)); }),
                              act::scaleTo(0.17f, 1)));
}

void FanpaijiLayer::resetfanpaijiCard() {
    for (MyButton* button : stakes_) button->setEnabled(true);
    for (Sprite* card : cards_) card->setPicture(kCardBack);
}

void FanpaijiLayer::showMssage(const Result& result) {
    // The row's place is worked out from the size before it is added, so the fourth row starts at
    // index 3, out of sight.
    Node* row = rows_.emplace_back(ticker_->add<Node>({.at = rowAt(rows_.size())}));
    const auto write = [row](float x, const std::string& text, Color color) {
        row->add<Label>({.at = {x, 0}, .anchor = anchor::kLeft}, text, TextStyle{.size = 24, .color = color});
    };
    if (result.won) {
        // Comes back null for a type outside the table, and the name is then left blank.
        const auto* name = lookup(kTypeNames, result.type);
        write(50, "恭喜翻中", kWhite);
        write(150, name ? *name : "", {0, 153, 255});
        write(206, "奖励金币", kWhite);
        write(310, std::to_string(result.money), {255, 110, 255});
    } else {
        write(50, "再接再厉,翻中对子就中奖!", {170, 170, 170});
    }
    if (rows_.size() <= kRows) return;

    rows_.front()->run(act::sequence(act::moveBy(1, {0, kRowHeight}), act::removeSelf()));
    // Taken out of the list at once, while the node still has a second to scroll before it removes
    // itself. This keeps rows_ free of a removed node, and makes the former rows 1 to 3 the rows 0
    // to 2 that the loop below moves up.
    rows_.pop_front();
    for (std::size_t index = 0; index < kRows; ++index) rows_[index]->run(act::moveTo(1, rowAt(index)));
}

}  // namespace game::threecard
