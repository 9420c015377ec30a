#include "economy/safe_box/safe_box_layer.h"

#include "core/bridge.h"
#include "core/model.h"
#include "economy/safe_box/safe_box_give_out.h"
#include "economy/safe_box/safe_box_list_layer.h"
#include "engine/services/settings.h"
#include "net/await_answer.h"
#include "net/web_agent.h"
#include "widgets/widgets.h"

namespace game {
namespace {

enum Tabs { kAmountsTab, kTransferTab, kRecordTab };

constexpr int kLockTag = 31;
constexpr const char* kUnlockedSetting = "safeBoxComfirePwdflag";

/// Opens a password dialog, which sends its request itself. Only the server knows the password.
AlertDialog* askPassword(Node& screen, AlertDialogKind kind, const char* success, Callback<> onAccepted = {}) {
    const auto onAnswer = [success, onAccepted = std::move(onAccepted)](const WebAnswer& answer) {
        if (!answer.received()) return;
        if (!answer.ok()) return showToast(answer.desc());
        model().hasBoxPassword = true;
        settings().setInt(kUnlockedSetting, 1);
        onAccepted();
        showToast(success);
    };
    const WebTag slot = kind == AlertDialogKind::EnterPassword ? WebTag::BoxPwdChecked : WebTag::BoxPwdSave;
    AlertDialog* dialog = AlertDialog::startAlertDialog(kind);
    dialog->setSelector({&screen, [&screen, slot, onAnswer](int result) {
                             if (result == AlertDialog::kOk) awaitAnswer(screen, slot, onAnswer);
                         }});
    return dialog;
}

}  // namespace

void SafeBoxLayer::openWithPassword(Node& hall) {
    // A second dialog sent while the first one's answer was out took that answer for its own.
    if (isAwaiting(hall, WebTag::BoxPwdSave) || isAwaiting(hall, WebTag::BoxPwdChecked)) return;
    if (!model().hasBoxPassword) {
        askPassword(hall, AlertDialogKind::SetPassword, "保险箱密码设置成功", &startSafeLayer);
    } else if (settings().getInt(kUnlockedSetting) == 0) {
        askPassword(hall, AlertDialogKind::EnterPassword, "密码正确", &startSafeLayer);
    } else {
        startSafeLayer();
    }
}

SafeBoxLayer::SafeBoxLayer() : TabbedPanel({.offset = {20, -20}, .title = "safebox_title.png"}) {
    addTab({"safebox_cunqu_a.png", "safebox_cunqu_b.png"});
    if (model().transferOpen) {
        addTab({"safebox_zhuanzhang_a.png", "safebox_zhuanzhang_b.png"});
        addTab({"safebox_zzjl_a.png", "safebox_zzjl_b.png"});
    }
    lock_ = addButton(*panel(), {.at = {panel()->width() - 100, panel()->height() - 124}, .tag = kLockTag},
                      {"safebox_shuo.png"}, {70, 80}, {this, &SafeBoxLayer::changePwdBtnCallback});
    openTab(kAmountsTab);
}

void SafeBoxLayer::showMessage(int tab) {
    lock_->setVisible(tab != kRecordTab);
    switch (tab) {
        case kAmountsTab: return setPage(make<SafeBoxListLayer>());
        case kTransferTab: return setPage(make<SafeBoxGiveOut>());
        case kRecordTab: return setPage(make<SafeBoxGiveOutRecord>());
    }
}

void SafeBoxLayer::changePwdBtnCallback() {
    if (isAwaiting(*this, WebTag::BoxPwdSave)) return;
    setContentVisible(false);
    askPassword(*this, AlertDialogKind::ChangePassword, "保险箱密码修改成功")->setOnClosed({this, [this] {
                                                                                                setContentVisible(true);
                                                                                            }});
}

void SafeBoxLayer::setContentVisible(bool visible) {
    panel()->setVisible(visible);
    page()->setVisible(visible);
}

}  // namespace game
