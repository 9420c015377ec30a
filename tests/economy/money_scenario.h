#pragma once

#include <gmock/gmock.h>

#include "core/utils.h"
#include "economy/payments.h"
#include "support/scenario.h"
#include "widgets/alert_dialog.h"
#include "widgets/loading.h"

namespace game {

/// A scenario in which money changes hands.
class MoneyScenario : public Scenario {
protected:
    /// Taps, and gives the answer and any sliding dialog time to arrive.
    template <class What>
    void press(What what) {
        tap(what);
        advance(0.5);
    }

    void pressTag(int tag) { press(findTag(tag)); }

    /// The button of that name in the list cell that shows the text.
    void pressInCell(std::string_view text, std::string_view button) {
        const TextNode* label = find<TextNode>([&](TextNode& each) { return each.text() == text; });
        ASSERT_TRUE(label) << text;
        press(label->parent()->find(button));
    }

    void typeInto(int fieldTag, std::string_view text) {
        tap(findTag(fieldTag));
        type(text);
    }

    std::string textOf(std::string_view name) {
        const TextNode* label = findName<TextNode>(name);
        return label ? label->text() : "(not shown)";
    }

    int onServer(server::Asset asset) { return world().wallet.balance(model().uid, asset); }

    /// How many shown texts are drawn before the first that contains `part`.
    std::ptrdiff_t drawnAt(std::string_view part) {
        const std::vector<std::string> shown = texts();
        return std::ranges::find_if(shown,
                                    [&](const std::string& text) { return text.find(part) != std::string::npos; }) -
               shown.begin();
    }

    /// A message and the busy indicator open over whatever is on the screen; the fireworks' banner is to be beneath.
    void expectFireworksBeneathDialogs() {
        AlertDialog::startAlertDialog(AlertDialogKind::Message, "对话框在上");
        Loading::startLoading();
        advance(0.4);
        EXPECT_LT(drawnAt("点燃了烟花"), drawnAt("对话框在上"));
        EXPECT_NE(find<Sprite>(), findTag<Sprite>(kFireworksSprite)) << "the busy indicator is drawn over the show";
        Loading::stopLoading();
    }

    static constexpr int kFireworksSprite = 17;

    void expectBalances(int gold, int diamonds) {
        EXPECT_EQ(model().money, gold);
        EXPECT_EQ(model().rmb, diamonds);
        EXPECT_EQ(serverGold(), gold);
        EXPECT_EQ(onServer(server::Asset::Diamonds), diamonds);
    }

    /// Has the action refused and then fail. `attempt` must leave the balances alone and show these toasts, if any.
    void expectHarmless(const char* action, const std::function<void()>& attempt, const std::string& onRefusal,
                        const std::string& onFailure, int refusalCode = 1) {
        const int gold = model().money;
        const int diamonds = model().rmb;
        for (const bool refused : {true, false}) {
            refused ? server->refuseOnce(action, refusalCode, "不行") : server->failOnce(action);
            host.toasts.clear();
            attempt();
            EXPECT_EQ(host.lastToast(), refused ? onRefusal : onFailure) << action;
            expectBalances(gold, diamonds);
        }
    }

    /// Picks Alipay in the open chooser, and has the order delivered.
    void pay() {
        press("Button_alipay");
        const std::string order = Utils::splitStr(host.calls.back(), " ").at(1);
        EXPECT_TRUE(world().feature<server::Payments>().complete(order));
        EXPECT_FALSE(world().feature<server::Payments>().complete(order)) << "delivered twice";
        advance(2);
    }
};

}  // namespace game
