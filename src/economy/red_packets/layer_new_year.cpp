/*
 * Shows red packets on three tabs and plays the opening of one. Lists go from the server into the
 * model, and the grid is built from there. A timer fetches the list again, but touches on the list
 * postpone that, since a rebuild would move it under the player's finger. Grabbing and taking back
 * share one sequence: a swinging packet, the request, the result, then a fresh list. The flags for
 * loaded data and touches link these paths, so each path resets them before it starts.
 */
#include "economy/red_packets/layer_new_year.h"

#include "core/bridge.h"
#include "core/model.h"
#include "core/utils.h"
#include "economy/red_packets/new_year_dialogs.h"
#include "economy/red_packets/red_packets_item.h"
#include "economy/reward_parts.h"
#include "net/await_answer.h"
#include "net/web_agent.h"
#include "protocol/web.h"

namespace game {
namespace {

using new_year::CellButton;

constexpr int kTabs = 3;
constexpr ui::Grid kCells{.columns = 4, .gap = {24, 0}, .margin = 4};
constexpr int kEffectZ = 1000;
constexpr float kRefreshSeconds = 14.5f;
/// Ticks of a second after a release before the grid is rebuilt, the release counting as one.
constexpr int kSettleTicks = 3;
constexpr float kOpeningSeconds = 1.5f;
constexpr float kResultSeconds = 2;
constexpr int kGrabGapSeconds = 3;
/// A grab refused with it is explained; any other failure of a grab is just bad luck.
using protocol::web::kPacketRefused;

// The request counts tabs from 1 and the enum from 0. The returned tag is what the caller awaits.
WebTag askFor(new_year::Tab tab) {
    return web().doRedPacketList(static_cast<int>(tab) + 1);
}

// On failure the model keeps its previous list, and the result tells callers not to draw.
bool storeList(const WebAnswer& answer) {
    if (answer.ok()) model().redPacketList = answer.data().value();
    if (!answer.ok()) showToast(answer.desc(kRequestFailed));
    return answer.ok();
}

}  // namespace

void LayerNewYear::fetchAndStart(Owner& opener) {
    // The layer is started only once a list is stored, because its constructor builds the grid
    // straight from the model. After a failure the player sees just the toast.
    awaitAnswer(opener, askFor(new_year::Tab::OnOffer), [](const WebAnswer& answer) {
        if (storeList(answer)) start();
    });
}

LayerNewYear::LayerNewYear()
    : LayoutScreen("UI/LayerNewYear.json", {.depth = 0, .dim = 100, .touchPriority = -150}),
      list_(layout().scrollView("ScrollView_0")) {
    // Captures only `this`, and `std::bind_front` stores a copy of it, so the handlers do not
    // depend on this local variable.
    const auto reopen = [this](new_year::Tab tab) {
        selectTab(tab);
        requestList(true);
    };
    for (int i = 0; i < kTabs; ++i) {
        layout().onPress({"Button_operator_{}", i + 1}, withClick(std::bind_front(reopen, new_year::Tab(i))));
    }
    layout().onPress("Button_help", withClick([this] { add<RedPacketHelp>({.z = kPopupZ}); }));
    layout().onPress("Button_send", withClick([this, reopen] {
                         add<RedPacketSend>({.z = kPopupZ}, std::bind_front(reopen, new_year::Tab::OnOffer));
                     }));
    closeWith("Button_close");
    // The title strip has one heading, shown chosen; neither takes a tap.
    layout().button("Button_title_1")->setEnabled(false);
    layout().button("Button_title_2")->setVisible(false);
    list_->onTouch({this, &LayerNewYear::scrollOnTouchCallback});
    selectTab(tab_);
    buildGrid();
    every(kRefreshSeconds, &LayerNewYear::refresh);
}

// --- The list

void LayerNewYear::selectTab(new_year::Tab tab) {
    tab_ = tab;
    // The chosen tab's button is disabled, which marks the tab and keeps it from being requested
    // by another press.
    for (int i = 0; i < kTabs; ++i) layout().button({"Button_operator_{}", i + 1})->setEnabled(new_year::Tab(i) != tab);
}

void LayerNewYear::requestList(bool rebuild) {
    // Clearing `listTouched` here lets the answer tell whether the player touched the list while
    // the request was under way.
    dataLoaded_ = touches_.listTouched = false;
    awaitAnswer(*this, askFor(tab_), [this, rebuild](const WebAnswer& answer) {
        // The list stays hidden after a failure until the next `buildGrid` shows it again.
        if (!storeList(answer)) return list_->setVisible(false);
        dataLoaded_ = true;
        // With `rebuild` false, as after opening a packet, the grid is replaced only if the list
        // is not being touched. Otherwise the new data waits in the model for a later build.
        if (rebuild || !touches_.listTouched) buildGrid();
    });
}

void LayerNewYear::buildGrid() {
    const std::vector<JsonView> packets = new_year::inDisplayOrder(model().redPacketList);
    list_->setVisible(true);
    list_->fill(
        "UI/RedPacketItem.json", std::ssize(packets), [&](ui::Widget& cell, int i) { fillCell(cell, packets[i]); },
        kCells);
}

void LayerNewYear::fillCell(ui::Widget& cell, JsonView packet) {
    const auto [headline, footnote, button] = new_year::cellFor(packet, tab_);
    // Widened before adding, as the sum of two `int` amounts may not fit in an `int`.
    const std::int64_t amount = std::int64_t{packet["money"].asInt()} + packet["extra_money"].asInt();
    cell.label("Label_title")->setText(packet["uname"].asString());
    cell.label("Label_money")->setText(Utils::parseNums6(amount));
    cell.label("Label_times")->setText(fmt::format("已抢{}次", packet["times"].asInt()));
    cell.label("Label_show")->setText(headline);
    cell.label("Label_free")->setText(footnote);

    // `OwnGrab` shows the grab button but leaves it disabled.
    cell.button("Button_rob")->setVisible(button == CellButton::Grab || button == CellButton::OwnGrab);
    cell.button("Button_rob")->setEnabled(button == CellButton::Grab);
    cell.button("Button_free")->setVisible(button == CellButton::Free);
    cell.button("Button_get")->setVisible(button == CellButton::TakeBack);

    const int id = packet["id"].asInt();
    // The handlers keep the id and price themselves, because the packet is a view into a list that
    // the next answer replaces.
    cell.onTap("Button_rob", withClick([this, id, price = packet["pond"].asInt()] { grab(id, price); }));
    // A price of 0 gets through the gold check in `grab` even with an empty balance.
    cell.onTap("Button_free", withClick([this, id] { grab(id, 0); }));
    cell.onTap("Button_get", withClick([this, id] { takeBack(id); }));
}

// A rebuilt grid jumps to its top, so none is built while the player browses.
void LayerNewYear::scrollOnTouchCallback(ui::TouchPhase phase) {
    // Any touch event, the release included, makes the next timed refresh pass. A touch at second
    // 10 skips the refresh at 14.5, and the one at 29 runs unless the list was touched again.
    skipsRefresh_ = true;
    touches_.listTouched = phase == ui::TouchPhase::Began || phase == ui::TouchPhase::Moved;
    if (touches_.listTouched) {
        touches_.releaseTicks = 0;
        ++touches_.touchCount;
        return;
    }
    ++touches_.releaseTicks;
    touches_.touchCount = 0;
    // Without newly loaded data there is nothing to rebuild, so the countdown is not started.
    if (dataLoaded_) every(1, &LayerNewYear::rebuildAfterRelease);
}

void LayerNewYear::rebuildAfterRelease() {
    // The release has already set the count to 1. The following ticks make it 2, 3 and 4, and the
    // grid is built at 4, the third tick. A touch in between puts the count back to 0.
    if (++touches_.releaseTicks <= kSettleTicks) return;
    cancel(&LayerNewYear::rebuildAfterRelease);
    touches_.releaseTicks = 0;
    // The loaded list is now on screen, so further releases start no countdown until another
    // answer arrives.
    dataLoaded_ = false;
    buildGrid();
}

void LayerNewYear::refresh() {
    if (!std::exchange(skipsRefresh_, false)) requestList(true);
}

// --- Opening a packet

void LayerNewYear::grab(int id, int price) {
    // From the first press on, the list holds still until the panel is opened again, and for a moment nothing
    // takes a touch, whether or not the grab goes ahead.
    dataLoaded_ = touches_.listTouched = false;
    list_->setScrollable(false);
    list_->onTouch({});
    add<TouchLayer>({.z = kPopupZ});
    if (model().money < price) return showToast("金币不足");
    // Comes after the gold check, so a press without enough gold does not reach it. The gap is
    // kept in the model rather than in this layer, so reopening the panel does not start it
    // afresh.
    if (!model().lastNewYearGrab.pass(kGrabGapSeconds)) return showToast("操作太快了，先喝杯茶吧");
    openPacket([id] { return web().doRedPacketGet(id, model().uid); }, false);
}

void LayerNewYear::takeBack(int id) {
    dataLoaded_ = touches_.listTouched = false;
    add<TouchLayer>({.z = kPopupZ});
    openPacket([id] { return web().doRedPacketReturn(id, model().uid); }, true);
}

// Takes the request as a function because calling it sends it, and that must wait until the packet
// has swung for `kOpeningSeconds`. `explainsEveryFailure` is true for taking back, where each
// failure shows a message; a grab explains only `kPacketRefused`.
void LayerNewYear::openPacket(std::function<WebTag()> request, bool explainsEveryFailure) {
    // An effect still on screen means a packet is being opened, so a second press sends nothing.
    if (effect_) return;
    effect_ = add<ColorLayer>({.z = kEffectZ}, kBlack, 150);
    packet_ = effect_->add<Sprite>({.at = screenCenter() + Vec2{0, 100}, .scale = 1.3f}, "prize_0.png");
    packet_->run(swinging(10));

    const auto onAnswer = [this, explainsEveryFailure](const WebAnswer& answer) {
        if (answer.ok()) {
            XOLModel::showSomeAdd(RewardKind::Gold, answer.data()["get_money"].asInt(), 0);
        } else if (explainsEveryFailure || answer.ret() == kPacketRefused) {
            showToast(answer.desc(kRequestFailed));
        }
        takeNewYearGold(answer);
        showResult(answer.ok());
        // Fetches the list again whether the packet was won or not, since either outcome may have
        // changed it.
        requestList(false);
    };
    after(kOpeningSeconds, [this, request = std::move(request), onAnswer] { awaitAnswer(*this, request(), onAnswer); });
}

void LayerNewYear::showResult(bool won) {
    packet_->stopActions();
    // Stopping the swing leaves the packet at whatever angle it had reached, so it is set upright
    // before the result plays.
    packet_->setRotation(0);
    // Loops without an end of its own; it stops when `endResult` removes the effect.
    packet_->run(act::forever(Utils::getAnimate(won ? "prize_%d.png" : "noprize_%d.png", 1, 11, 1 / 6.f)));
    after(kResultSeconds, &LayerNewYear::endResult);
}

void LayerNewYear::endResult() {
    if (effect_) effect_->remove();
    if (dataLoaded_ && touches_.touchCount == 1) buildGrid();
}

}  // namespace game
