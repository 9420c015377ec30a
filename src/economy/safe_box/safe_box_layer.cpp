/*
 * Puts the safe box's pages behind tabs and runs the change of its password. Opening a tab drops
 * the old page and calls showMessage, which builds the new one from scratch, so nothing typed on a
 * page survives a switch. The lock button hides the panel and its page while the password dialog
 * is open.
 */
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

// The values must match the order of the addTab calls. The last two tabs are added together or not
// at all, so the numbers hold in both cases.
enum Tabs { kAmountsTab, kTransferTab, kRecordTab };

constexpr int kLockTag = 31;
constexpr const char* kUnlockedSetting = "safeBoxComfirePwdflag";

/// Opens the change-password dialog, which sends its request itself. Only the server knows the password.
AlertDialog* askNewPassword(Node& screen) {
    const auto onAnswer = [](const WebAnswer& answer) {
        if (!answer.received()) return;
        if (!answer.ok()) return showToast(answer.desc());
        model().hasBoxPassword = true;
        settings().setInt(kUnlockedSetting, 1);
        showToast("保险箱密码修改成功");
    };
    AlertDialog* dialog = AlertDialog::startAlertDialog(AlertDialogKind::ChangePassword);
    // onAnswer is captured by copy, as it runs long after this function has returned.
    dialog->setSelector({&screen, [&screen, onAnswer](int result) {
                             if (result == AlertDialog::kOk) awaitAnswer(screen, WebTag::BoxPwdSave, onAnswer);
                         }});
    return dialog;
}

}  // namespace

SafeBoxLayer::SafeBoxLayer() : TabbedPanel({.offset = {20, -20}, .title = "safebox_title.png"}) {
    addTab({"safebox_cunqu_a.png", "safebox_cunqu_b.png"});
    if (model().transferOpen) {
        addTab({"safebox_zhuanzhang_a.png", "safebox_zhuanzhang_b.png"});
        addTab({"safebox_zzjl_a.png", "safebox_zzjl_b.png"});
    }
    lock_ = addButton(*panel(), {.at = {panel()->width() - 100, panel()->height() - 124}, .tag = kLockTag},
                      {"safebox_shuo.png"}, {70, 80}, {this, &SafeBoxLayer::changePwdBtnCallback});
    // Must follow the creation of the lock button, which showMessage shows or hides.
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
    askNewPassword(*this)->setOnClosed({this, [this] { setContentVisible(true); }});
}

void SafeBoxLayer::setContentVisible(bool visible) {
    // The page is a child of the pop-up and not of the panel, so hiding the panel alone would
    // leave it on screen.
    panel()->setVisible(visible);
    page()->setVisible(visible);
}

}  // namespace game
