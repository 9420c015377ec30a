/*
 * Shows the queue for the bank and lets the player join or leave it. Each queue from the server
 * goes through `myInit`, which rebuilds the panel's contents and copies the limits into the
 * model's venue. The buttons send a command and then wait: the display changes when `downSucc` or
 * a new `myInit` is called, not at the tap.
 */
#include "tables/betting/up_list.h"

#include "core/bridge.h"
#include "core/checked.h"
#include "core/table_kinds.h"
#include "core/utils.h"
#include "protocol/fields.h"
#include "widgets/my_list_view.h"

namespace game::betting {

namespace field = protocol::field;

namespace {

constexpr int kDepth = 90;
constexpr int kMostRows = 100;
constexpr int kOfferYuan = 30;
constexpr Size kView{370, 160};
constexpr Size kRow{370, 44};
constexpr Size kButton{136, 52};
constexpr TextStyle kText{.size = 20, .color = ink::kBody};
constexpr const char* kResigned = "已申请下庄，本局结束自动下庄";

}  // namespace

UpList::UpList(const Look& look, int roomType) : Popup({.depth = kDepth, .dim = 0}), look_(look), roomType_(roomType) {
    addPanel(look.picture, {.at = look.at});
}

void UpList::myInit(JsonView queue, bool isBanker) {
    // Buttons take their touch priority from the current level when they are made. Another pop-up
    // may have changed it since this one opened, so it is set again before the rebuild.
    Level::setLevel(kDepth);
    panel()->removeChildren();

    leastGold_ = queue[field::kLimitMoney].asInt();
    if (RoomModel* venue = lookup(model().venues, roomType_)) {
        venue->minMoney = leastGold_;
        venue->suggestLimit = queue[field::kStandMoney].asInt();
        venue->baseMoney = queue[field::kBaseMoney].asInt();
    }
    addRows(queue);
    addCondition(55, "上庄条件:", leastGold_);
    addCondition(25, "下庄条件:", queue[field::kStandMoney].asInt());
    addButtons(queue, isBanker);
}

void UpList::addRows(JsonView queue) {
    const Vec2 centre = panel()->size().center();
    // The smallest of the announced number, the entries really present and the row limit, so the
    // loop cannot index past the list. An announced 120 with 80 entries gives 80 rows.
    const int rows = std::min({queue[field::kNumber].asInt(), queue[field::kPlayers].size(), kMostRows});
    if (rows <= 0) {
        panel()->add<Label>({.at = centre + Vec2{0, 20}}, "还没有人申请哦～", TextStyle{26, ink::kCaption});
        return;
    }

    auto* list = panel()->add<MyListView>({.at = centre - kView.center()}, ListShape{kView, kRow, rows});
    for (int place = 0; place < rows; ++place) {
        const JsonView player = queue[field::kPlayers][place];
        Node& row = *list->getItem(place);
        row.add<Label>({.at = {55, 28}}, std::to_string(place + 1), kText);
        row.add<Label>({.at = {170, 28}}, Utils::parseName(6, player[field::kName].asString()), kText);
        // The amount is shrunk to the space left in the row: with `moneyX` at 245, that is 370 -
        // 245 - 6 = 119.
        row.add<Label>({.at = {look_.moneyX, 28}, .anchor = anchor::kLeft},
                       Utils::parseNums6(player[field::kMoney].asInt()),
                       TextStyle{.size = 19, .color = ink::kAmount, .fitWidth = kRow.width - look_.moneyX - 6});
        row.add<Sprite>({.at = {185, 5}}, look_.divider);
    }
}

// Each piece starts where the last one ended, because `append` moves `x` on by the label's width.
// The amount is in whole units of ten thousand, so 30,000 reads as 3.
void UpList::addCondition(float y, const char* caption, int gold) {
    float x = 15;
    const auto append = [&](std::string text, Color color) {
        x += panel()
                 ->add<Label>({.at = {x, y}, .anchor = anchor::kLeft}, std::move(text), TextStyle{20, color})
                 ->width();
    };
    append(caption, ink::kCaption);
    append(std::to_string(gold / 10'000), ink::kYellow);
    x += 5;
    append("万金币", ink::kCaption);
}

void UpList::addButtons(JsonView queue, bool isBanker) {
    const int rank = queue[field::kRank].asInt();
    const bool queued = rank != -1;
    const Vec2 at{panel()->width() - 90, 40};
    // Both buttons share one spot. A player neither queued nor banker sees "apply"; one who is
    // just queued, or just banker, sees "resign".
    apply_ = addButton(*panel(), {.at = at, .visible = queued == isBanker, .name = "apply"}, look_.applyFaces, kButton,
                       {this, &UpList::upCallBack});
    resign_ = addButton(*panel(), {.at = at, .visible = queued || isBanker, .name = "resign"}, look_.resignFaces,
                        kButton, {this, &UpList::downCallBack});

    if (queued && !isBanker) showToast(fmt::format("当前排在: {}", rank));
    if (!queued && isBanker && queue[field::kDownTag].asInt() == 1) {
        resign_->setEnabled(false);
        showToast(kResigned);
    }
}

void UpList::upCallBack() {
    // Set before the money check, so that a purchase offered by the check is already booked under
    // the right kind.
    model().payKind = look_.purchase;
    if (model().checkNoMoney(leastGold_, kOfferYuan)) return;
    // Keeps a second tap from sending the command again. Within this class, an enabled button
    // comes back only when `myInit` makes a new one.
    apply_->setEnabled(false);
    tableClient(roomType_).send(look_.applyCommand);
}

void UpList::downCallBack() {
    resign_->setEnabled(false);
    tableClient(roomType_).send(look_.resignCommand);
}

void UpList::downSucc(bool isBanker) {
    if (isBanker) return showToast(kResigned);
    resign_->setVisible(false);
    apply_->setVisible(true);
}

}  // namespace game::betting
