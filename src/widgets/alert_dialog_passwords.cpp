/*
 * Builds the dialog's three password panels. Each builder adds the panel first, then its fields,
 * and hands buildPasswordPanel two functions: one looks for a complaint about what was typed, the
 * other sends the request. The confirm button runs the first at the moment of the tap, and goes on
 * to the second and to the report of kOk when there is no complaint. Both functions hold plain
 * pointers to the fields, so the fields must last as long as that button can be tapped.
 */
#include "core/bridge.h"
#include "net/web_agent.h"
#include "widgets/alert_dialog.h"
#include "widgets/ink.h"
#include "widgets/tr_text_field.h"

namespace game {
namespace {

constexpr int kCancelButton = 20;
constexpr int kSendButton = 21;
constexpr int kPasswordField = 110;
constexpr int kRepeatField = 111;
constexpr int kNewField = 112;
constexpr int kOldField = 113;

constexpr float kPasswordLimit = 4;
constexpr Size kButton{190, 70};
constexpr float kButtonY = 100;
constexpr std::string_view kPanel = "Common/common_new_bg1.png";
constexpr std::string_view kFrame = "safebox_kuang.png";
constexpr std::string_view kEmpty = "密码不能为空";
constexpr std::string_view kDropped;  ///< A refusal without a word: the dialog closes and nothing is sent.

using Refusal = std::optional<std::string_view>;

}  // namespace

void AlertDialog::buildSetPassword() {
    // The panel has to be there already, because fromTop measures from its height.
    addPanel(kPanel);
    const auto* password = addPasswordField(kPasswordField, 180, kFrame, "设置保险箱密码(6～8位字母或数字)");
    const auto* repeated = addPasswordField(kRepeatField, 280, kFrame, "再输入一次");
    buildPasswordPanel(
        "设置密码", 32, 70,
        [password, repeated]() -> Refusal {
            // Emptiness comes before equality: two empty fields are equal and would otherwise
            // pass.
            if (password->text().empty() || repeated->text().empty()) return kEmpty;
            return password->text() == repeated->text() ? std::nullopt : Refusal(kDropped);
        },
        [password] { web().doNewSetBoxPwd(password->text(), ""); });
}

void AlertDialog::buildEnterPassword() {
    // Half the height below the top is the middle, whatever the picture: on a panel 500 high the
    // field stands at y = 500 - 250 = 250.
    const float middle = addPanel(kPanel)->height() / 2;
    const auto* password = addPasswordField(kPasswordField, middle, kFrame, "输入保险箱密码(6～8位字母或数字)");
    buildPasswordPanel(
        "输入保险箱密码", 32, 120,
        [password]() -> Refusal { return password->text().empty() ? Refusal(kEmpty) : std::nullopt; },
        [password] { web().doNewComfireBoxPwd(password->text()); });
}

void AlertDialog::buildChangePassword() {
    addPanel(kPanel);
    const auto* wanted = addPasswordField(kNewField, 200, kFrame, "输入新密码(6～8位字母或数字)");
    const auto* old = addPasswordField(kOldField, 300, "safebox_kuang_bg.png", "输入旧密码(6～8位字母或数字)");
    buildPasswordPanel(
        "修改密码", 30, 120,
        [wanted, old]() -> Refusal {
            if (wanted->text().empty() || old->text().empty()) return kEmpty;
            // Equal entries are refused here, where the panel for setting a password demands them:
            // "abc123" in both fields shows the toast and leaves the dialog open.
            return wanted->text() == old->text() ? Refusal("修改失败，新旧密码相同") : std::nullopt;
        },
        [wanted, old] { web().doNewSetBoxPwd(wanted->text(), old->text()); });
}

void AlertDialog::buildPasswordPanel(std::string title, float fontSize, float belowTop,
                                     std::function<std::optional<std::string_view>()> complaint,
                                     std::function<void()> send) {
    showTitle(std::move(title), belowTop, {.size = fontSize, .color = ink::kCaption});
    addAnswer({.at = fromBottom(0.25, kButtonY), .tag = kCancelButton}, {"safe_quxiao_b.png", "safe_quxiao_a.png"},
              kButton, kCancel);

    // An entry refused with a word keeps the dialog and the typing, and says why; one refused without a word closes
    // it. Without a request there is no report either: the caller would take an old answer for this one's.
    const auto confirm = [this, complaint = std::move(complaint), send = std::move(send)] {
        // A tap during the closing slide is dropped, so that one dialog does not send twice.
        if (isClosing()) return;
        const auto why = complaint();
        if (why && !why->empty()) return showToast(std::string(*why));
        // What follows still reads the fields and onResult_, so the dialog must outlive this call.
        close();
        if (why) return;
        send();
        onResult_(kOk);
    };
    // Not an addAnswer like the cancel button, because a tap here may have to leave the dialog
    // open. On a panel 800 wide the two buttons stand at x = 200 and x = 600.
    addButton(*panel(), {.at = fromBottom(0.75, kButtonY), .tag = kSendButton}, {"xiaoqueding1.png", "xiaoqueding.png"},
              kButton, confirm);
}

TRTextField* AlertDialog::addPasswordField(int tag, float belowTop, std::string_view frame, std::string placeholder) {
    auto* field = addFramedField(*panel(), {.at = fromTop(0.5, belowTop), .tag = tag}, frame, std::move(placeholder),
                                 kPasswordLimit);
    field->setMasked(true);
    return field;
}

}  // namespace game
