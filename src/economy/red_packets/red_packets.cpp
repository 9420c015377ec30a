/*
 * Builds the dialog for scattering gold and sends the choice through the model. The two steppers
 * and the scope tabs change an index or the scope, after which showChoice rewrites both value
 * labels from that state. The scope also governs the count: for the player's own room it is fixed,
 * whatever the index says. Sending reads the same state once more and closes the dialog.
 */
#include "economy/red_packets/red_packets.h"

#include "core/bridge.h"
#include "core/model.h"
#include "core/room_type.h"
#include "engine/base/log.h"
#include "widgets/tab.h"
#include "widgets/widgets.h"

namespace game {
namespace {

// These values are also the tab tags and, less one, the places in kScopeNames. They run from
// widest to narrowest because addScopes counts up to the narrowest one allowed.
enum Scope { kWholeServer = 1, kThisVenue, kThisRoom };

constexpr std::array kScopeNames{"全服", "本场", "房间"};
constexpr std::array kCountSteps{1, 5, 10, 20, 50, 100};
constexpr std::array kAmountSteps{1, 10, 50, 100};  ///< In ten thousands.
constexpr int kRoomCountIndex = 1;                  ///< One packet for each seat.

constexpr int kCountMinusTag = 201;
constexpr int kAmountMinusTag = 301;
constexpr Size kStepButton{53, 55};
constexpr float kScopeStep = 150;
constexpr TextStyle kTitleStyle{.size = 28, .color = {255, 171, 165}, .bold = true};
constexpr TextStyle kValueStyle{.size = 26, .color = {255, 184, 59}, .bold = true};

// The last scope on offer, with the wider ones before it. Away from a table that is the whole
// server; at a table that is not classic, the venue. A classic table offers all three in rooms 1
// to 4, otherwise just the whole server.
Scope narrowestScope() {
    const int room = model().curRoomID;
    if (!model().inTable) return kWholeServer;
    if (!RoomType::isClassic(room)) return kThisVenue;
    return room >= 1 && room <= 4 ? kThisRoom : kWholeServer;
}

}  // namespace

RedPackets::RedPackets() : Popup({.depth = 90, .dim = 100}), scope_(kWholeServer) {
    const int gold = model().money;
    // The opening choice follows the player's gold: 99,999 starts at 1 ten thousand, 100,000 and
    // 500,000 at 10, and 500,001 at 50. The count opens at 1 in the first case and at 5 in the
    // others.
    amountIndex_ = gold > 500'000 ? 2 : gold >= 100'000 ? 1 : 0;
    countIndex_ = std::min(amountIndex_, 1);

    Sprite* panel = addPanel("newRes/RedPackets/redpackets_bg.png");
    const float top = panel->height();
    count_ = addStepper(top - 210, "红包个数：", "个", kCountMinusTag, {this, &RedPackets::selectRedNumsCallBack});
    amount_ = addStepper(top - 290, "总金额：", "万", kAmountMinusTag, {this, &RedPackets::selectRedMoneyCallBack});
    addScopes();
    addButton(*panel, {.at = {panel->width() / 2, 80}}, {"send_a.png", "send_b.png"}, {170, 64},
              {this, &RedPackets::sendRedPacketsCallBack});
    // Must follow both addStepper calls, since it writes to the labels that they return.
    showChoice();
}

Label* RedPackets::addStepper(float y, const char* title, const char* unit, int minusTag, Callback<int> onStep) {
    const auto at = [&](float x, float up = 0) { return Vec2{panel()->width() / 2 + x, y + up}; };
    panel()->add<Label>({.at = at(-70), .anchor = anchor::kRight}, title, kTitleStyle);
    panel()->add<Sprite>({.at = at(80)}, "show_nums_bg.png");
    panel()->add<Label>({.at = at(140, 2)}, unit, kValueStyle);
    addButton(*panel(), {.at = at(-50), .tag = minusTag}, {"sub_btn_b.png", "sub_btn_a.png"}, kStepButton,
              [onStep] { onStep(-1); });
    addButton(*panel(), {.at = at(195), .tag = minusTag + 1}, {"add_btn_b.png", "add_btn_a.png"}, kStepButton,
              [onStep] { onStep(1); });
    return panel()->add<Label>({.at = at(70, 2)}, "", kValueStyle);
}

void RedPackets::addScopes() {
    auto* tabs = panel()->add<Tab>({.at = panel()->size().center() - Vec2{0, 100}}, Size{panel()->width(), 70});
    for (int scope = kWholeServer; scope <= narrowestScope(); ++scope) {
        const Vec2 at{60 + kScopeStep * (scope - 1), 30};
        tabs->addItem({"select_a.png", "select_b.png"}, at, scope);
        tabs->add<Label>({.at = at + Vec2{65, 0}}, kScopeNames[scope - 1],
                         TextStyle{.size = 28, .color = ink::kCaption});
    }
    tabs->setCur(scope_);
    tabs->setSelector({this, &RedPackets::tabCallback});
}

void RedPackets::selectRedNumsCallBack(int step) {
    const int index = countIndex_ + step;
    if (index < 0) return showToast(fmt::format("至少{}个红包", countAt(0)));
    // Testing for equality is enough because the buttons step by one and the index starts within
    // the list.
    if (index == std::ssize(kCountSteps)) return showToast("红包个数达到上限");
    countIndex_ = index;
    showChoice();
}

void RedPackets::selectRedMoneyCallBack(int step) {
    const int index = amountIndex_ + step;
    if (index < 0) return showToast("红包总额最低1万哦～");
    if (index == std::ssize(kAmountSteps)) return showToast("红包总额达到上限");
    amountIndex_ = index;
    showChoice();
}

void RedPackets::tabCallback(int scope) {
    // Steps taken in the room scope still move the index, though the label stays at 5. Resetting
    // it on the way in and out drops those hidden steps, so the wider scope resumes at the 5 that
    // was shown.
    if (scope == kThisRoom || scope_ == kThisRoom) countIndex_ = kRoomCountIndex;
    if (scope == kThisRoom) engine::log("the roomtid {}", model().tableId);
    scope_ = scope;
    showChoice();
}

int RedPackets::countAt(int index) const {
    return kCountSteps[scope_ == kThisRoom ? kRoomCountIndex : index];
}

void RedPackets::showChoice() {
    count_->setText(std::to_string(countAt(countIndex_)));
    amount_->setText(std::to_string(kAmountSteps[amountIndex_]));
}

void RedPackets::sendRedPacketsCallBack() {
    // The amount goes out in ten thousands, as displayed. A zero room stands for the whole server,
    // and a zero table for any scope wider than the room.
    model().sendredPacketsToServer(kAmountSteps[amountIndex_], countAt(countIndex_),
                                   scope_ == kWholeServer ? 0 : model().curRoomID,
                                   scope_ == kThisRoom ? model().tableId : 0);
    close();
}

}  // namespace game
