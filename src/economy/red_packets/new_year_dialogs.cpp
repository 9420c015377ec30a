/*
 * Runs the dialog that gives a packet of a chosen amount, the rules, and a layer that dismisses
 * itself after a few seconds. The giving dialog holds an index into a fixed list of amounts; that
 * index is what goes to the server, and the answer's balance is taken over before the opener is
 * told.
 */
#include "economy/red_packets/new_year_dialogs.h"

#include "core/bridge.h"
#include "core/model.h"
#include "core/utils.h"
#include "economy/reward_parts.h"
#include "net/await_answer.h"
#include "net/web_agent.h"

namespace game {
namespace {

constexpr std::array kGiveSteps{100'000, 1'000'000, 5'000'000, 10'000'000, 50'000'000, 100'000'000};
constexpr int kBeforeEverything = -2'000'000;
constexpr float kBlockSeconds = 4;

}  // namespace

void takeNewYearGold(const WebAnswer& answer) {
    // Without this test a missing "cur_money" would be read as a number and overwrite the balance.
    if (!answer.data().has("cur_money")) return;
    model().money = answer.data()["cur_money"].asInt();
    model().updateMoneyInRoom();
}

RedPacketSend::RedPacketSend(Callback<> onSent)
    : LayoutScreen("UI/RedpacketSend.json", {.touchPriority = -150}), onSent_(std::move(onSent)) {
    setPanel(layout().node("Image_1"));
    closeWith("Button_close");
    onClick("Button_jian", [this] { choose(giveIndex_ - 1); });
    onClick("Button_jia", [this] { choose(giveIndex_ + 1); });
    onClick("Button_send", {this, &RedPacketSend::send});
    choose(0);
}

void RedPacketSend::choose(int index) {
    // Stepping past either end stays there: minus on the first amount asks for -1 and gets 0.
    giveIndex_ = std::clamp<int>(index, 0, kGiveSteps.size() - 1);
    layout().label("Label_money")->setText(Utils::parseNums6(kGiveSteps[giveIndex_]));
}

void RedPacketSend::send() {
    if (isAwaiting(*this, WebTag::RedPacketGive)) return;
    // The player must own more than the amount: exactly 100,000 gold does not suffice for the
    // first step.
    if (kGiveSteps[giveIndex_] >= model().money) return showToast("金币不足");
    awaitAnswer(*this, web().doRedPacketGive(model().uid, giveIndex_), [this](const WebAnswer& answer) {
        if (!answer.ok()) return showToast(answer.desc(kRequestFailed));
        takeNewYearGold(answer);
        showToast("发压岁钱成功！");
        onSent_();
        dismiss();
    });
}

RedPacketHelp::RedPacketHelp()
    : LayoutScreen("UI/RedpacketHelp.json", {.depth = 0, .touchPriority = kBeforeEverything}) {}

bool RedPacketHelp::onTouchBegan(const Touch& touch) {
    if (!LayoutScreen::onTouchBegan(touch)) return false;
    close();
    return true;
}

TouchLayer::TouchLayer() : Popup({.dim = 0, .touchPriority = kBeforeEverything}) {
    after(kBlockSeconds, [this] { dismiss(); });
}

}  // namespace game
