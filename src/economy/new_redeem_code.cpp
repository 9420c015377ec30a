/*
 * Runs the gift-code dialog from the typed text to the credited rewards. The confirm button sends
 * the field's text as a web request, and the answer returns to a handler that updates the model,
 * announces the gains and dismisses the dialog. Reward kinds come from one table, so the handler
 * needs no branch for a particular kind.
 */
#include "economy/new_redeem_code.h"

#include "core/bridge.h"
#include "core/model.h"
#include "net/await_answer.h"
#include "net/web_agent.h"
#include "protocol/web.h"
#include "widgets/widgets.h"

namespace game {
namespace {

constexpr int kCodeFieldTag = 122;
using protocol::web::kCodeRefused;

// `balance` is a pointer to member, which lets one loop write a different model field for each
// row. `key` selects the object in the answer, and `unit` follows the amount in the toast.
struct Reward {
    const char* key;
    int XOLModel::*balance;
    const char* unit;
};

// The row order is the order in which rewards are announced.
constexpr Reward kRewards[] = {
    {"rmb", &XOLModel::rmb, "个钻石"},
    {"money", &XOLModel::money, "金币"},
    {"coin", &XOLModel::coin, "张奖券"},
    {"double_card", &XOLModel::doubleCard, "张4倍卡"},
    {"forbidden_card", &XOLModel::forbiddenCard, "张禁比卡"},
    {"change_card", &XOLModel::changeCard, "张换牌卡"},
};

void takeRewards(JsonView data) {
    constexpr float kStagger = 0.5f;
    float delay = 0;
    for (const auto& [key, balance, unit] : kRewards) {
        const int value = data[key]["value"].asInt();
        // A kind with value 0 leaves its balance alone and takes no place in the stagger.
        if (value == 0) continue;
        // The server's total replaces the local balance instead of being added to it, so an
        // outdated local figure is corrected too.
        model().*balance = data[key]["current_value"].asInt();
        // `std::exchange` passes the old delay and stores the next one: two rewards start at 0 and
        // 0.5, whichever rows they come from.
        XOLModel::showSomeAdd(data[key]["type"].asInt(), value, std::exchange(delay, delay + kStagger));
        showToast(fmt::format("恭喜您在礼包中获得{}{}", value, unit));
    }
}

}  // namespace

NewRedeemCode::NewRedeemCode() : Popup({.depth = 70, .closesOutside = false}) {
    pictures::addSheet("newRes/redeemCode/redeem");
    Sprite* panel = addPanel("Common/common_new_bg3.png", {.at = screenCenter() - Vec2{0, 20}});
    const Vec2 middle = panel->size().center();
    panel->add<Sprite>({.at = {middle.x, panel->height() - 25}}, "exchange_title.png");
    panel->add<Label>({.at = middle + Vec2{-240, 50}}, "兑换码", TextStyle{.size = 30});
    code_ = addFramedField(*panel, {.at = middle + Vec2{50, 50}, .tag = kCodeFieldTag}, "exchange_input.png",
                           XOLModel::getStr("NewRedeemCode"), 12, 28);
    code_->setColor(ink::kCaption);
    addButton(*panel, {.at = middle - Vec2{0, 40}}, {"ecxchange_queding_a.png", "ecxchange_queding_b.png"}, {182, 56},
              {this, &NewRedeemCode::okBtnCallback});

    const auto note = [&](float y, const char* text, float size) {
        panel->add<Label>({.at = {middle.x - 260, y}, .anchor = anchor::kLeft}, text,
                          TextStyle{.size = size, .color = ink::kCaption});
    };
    note(120, "温馨提示", 30);
    note(80, "1.兑换码类似“54a9t5e”的字符，通过参加活动获得", 24);
    note(50, "2.输入正确的兑换码，确定即可获得神秘礼物", 24);
    addButton(
        *panel, {.at = middle * 2 - Vec2{30, 30}}, kCloseFaces, {80, 80}, [this] { close(); }, ButtonSound::Close);
}

void NewRedeemCode::okBtnCallback() {
    // A press while the request is still pending is dropped, so one code is not sent twice.
    if (isAwaiting(*this, WebTag::ChannelGift)) return;
    awaitAnswer(*this, web().doGiftboxOpenBySeries(code_->text()), &NewRedeemCode::listenGiftBoxDate);
}

void NewRedeemCode::listenGiftBoxDate(const WebAnswer& answer) {
    if (!answer.received()) showToast("网络异常,稍后再领取礼包!");
    if (answer.ret() == kCodeRefused) showToast(answer.desc());
    if (answer.ok()) takeRewards(answer.data());
    dismiss();
}

}  // namespace game
