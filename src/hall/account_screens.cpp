/*
 * Shows two account popups, one to sign in and one to register, and leads from them to the loading
 * screen. Both build their forms from `FormRow` constants and check the input before they send a
 * request. On success the credentials are saved: login keeps what was typed, registration what the
 * answer holds. The start functions note in the model why a popup opens, before it is made, and
 * `Register::cancelCallback` later chooses the screen to go back to from those notes.
 */
#include "hall/account_screens.h"

#include "core/bridge.h"
#include "core/model.h"
#include "core/screens.h"
#include "hall/hall_rules.h"
#include "net/await_answer.h"
#include "net/web_agent.h"
#include "protocol/web.h"
#include "widgets/tr_text_field.h"
#include "widgets/widgets.h"

namespace game {
namespace {

constexpr int kScreenTag = 0;

constexpr const char* kPanel = "Common/common_new_bg1.png";
constexpr Vec2 kClose{1030, 590};
constexpr Size kActionButton{188, 70};
constexpr Vec2 kLoginButton{640, 205};
constexpr Vec2 kRegisterTitle{670, 520};
constexpr Vec2 kRegisterButton{790, 185};
constexpr Vec2 kSwitchButton{490, 185};

/// A line of a form: a caption and a field, with their dictionary keys.
struct FormRow {
    const char* caption;
    const char* placeholder;
    float captionX;
    Vec2 field;
    bool masked;
};

constexpr FormRow kLoginAccount{"loginScene_accountNumber", "loginScene_fill_accountNumber", 382, {711, 450}, false};
constexpr FormRow kLoginPassword{"loginScene_passWord", "loginScene_fill_passWord", 382, {711, 350}, true};
constexpr FormRow kNewAccount{"register_amount", "register_amount_input_tip", 332, {700, 429}, false};
constexpr FormRow kNewPassword{"register_password", "register_password_input_tip", 332, {700, 349}, true};
constexpr FormRow kRepeatPassword{"register_password2", "register_password2_input_tip", 332, {700, 269}, true};

// The caption and its field share one height. The caption is anchored at its left end, so captions
// of different lengths line up at `captionX`. The field takes the caption's dictionary key as its
// node name.
TRTextField* addRow(Node& screen, const FormRow& row) {
    // Holds for account and password fields alike, in both forms.
    constexpr float kLengthLimit = 10;
    screen.add<Label>({.at = {row.captionX, row.field.y}, .anchor = anchor::kLeft}, XOLModel::getStr(row.caption),
                      TextStyle{.size = 32});
    TRTextField* field = addFramedField(screen, {.at = row.field, .name = row.caption}, "safebox_kuang.png",
                                        XOLModel::getStr(row.placeholder), kLengthLimit);
    field->setMasked(row.masked);
    return field;
}

}  // namespace

void rememberAccount(JsonView data) {
    saveCredentials({data["user"].asString(), data["password"].asString()});
}

Login* Login::startLoginLayer(LoginReason reason) {
    // Outlives the popup in the model: `Register::cancelCallback` may read it long after the login
    // screen has closed.
    model().loginType = static_cast<int>(reason);
    return startPopup<Login>({.tag = kScreenTag});
}

Login::Login() : Popup({.depth = 70, .closesOutside = false}) {
    addPanel(kPanel);
    account_ = addRow(*this, kLoginAccount);
    password_ = addRow(*this, kLoginPassword);
    addButton(*this, {.at = kLoginButton}, {"user-info-denglu_a.png", "user-info-denglu_b.png"}, kActionButton,
              {this, &Login::loginCallback});
    addButton(*this, {.at = kClose}, kCloseFaces, {74, 74}, {this, &Login::dismiss}, ButtonSound::Close);
}

void Login::loginCallback() {
    const Credentials typed{account_->text(), password_->text()};
    // One field that is too short is enough to stop here, with the same message for either, and no
    // request is sent.
    if (typed.account.size() < kShortestCredential || typed.password.size() < kShortestCredential) {
        return showToast(XOLModel::getStr("loginScene_wrong_number"));
    }
    // Holds its own copy of what was typed, so the pair that is saved is the pair that was sent,
    // even if the fields change while the answer is on its way.
    const auto gotoHall = [typed](const WebAnswer& answer) {
        if (!answer.ok()) return showToast(answer.desc(XOLModel::getStr("common_network_abnormal")));
        saveCredentials(typed);
        screens::goToLoading();
    };
    awaitAnswer(*this, web().doLogin(typed.account, typed.password), gotoHall, Spinner::Show);
}

Register* Register::startRegisterLayer(RegisterOrigin origin) {
    model().registerFrom = static_cast<int>(origin);
    return startPopup<Register>({.tag = kScreenTag});
}

Register::Register() : Popup({.depth = 50, .closesOutside = false, .backKey = BackKey::Ignored}) {
    addPanel(kPanel);
    const auto* title = add<Label>({.at = kRegisterTitle}, XOLModel::getStr("register_title"),
                                   TextStyle{.size = 26, .color = ink::kCaption});
    // Placed from the title's measured left edge, so the title has to exist first. A title that
    // starts at x 570 puts the picture at 544, whatever the length of the translation.
    add<Sprite>({.at = {title->bounds().x - 26, kRegisterTitle.y}}, "Common/laba01.png");

    account_ = addRow(*this, kNewAccount);
    password_ = addRow(*this, kNewPassword);
    repeat_ = addRow(*this, kRepeatPassword);
    addButton(*this, {.at = kRegisterButton}, {"user-info-zhuce_a.png", "user-info-zhuce_b.png"}, kActionButton,
              {this, &Register::registerCallback});
    addButton(*this, {.at = kSwitchButton}, {"user-info-qhzh_a.png", "user-info-qhzh_b.png"}, kActionButton,
              {this, &Register::loginCallBack});
    addButton(*this, {.at = kClose}, kCloseFaces, {100, 54}, {this, &Register::cancelCallback}, ButtonSound::Close);
}

void Register::registerCallback() {
    // The result is the dictionary key of the message to show, or nothing when the form can be
    // sent.
    if (const auto fault = registrationFault(account_->text(), password_->text(), repeat_->text())) {
        return showToast(XOLModel::getStr(*fault));
    }
    awaitAnswer(*this, web().doRegister(account_->text(), password_->text(), "", getPhoneDeviceType()),
                &Register::gotoHall, Spinner::Show);
}

void Register::gotoHall(const WebAnswer& answer) {
    // A name already taken has its own message; every other failure shares the second one.
    if (!answer.ok())
        return showToast(XOLModel::getStr(answer.ret() == protocol::web::SignInResult::NameTaken ? "register_tip5"
                                                                                                 : "register_tip6"));
    rememberAccount(answer.data());
    model().registerHint = 0;
    screens::goToLoading();
    showToast(XOLModel::getStr("register_tip7"));
}

// Leaves `registerFrom` alone but sets `loginType` to SwitchAccount, the value that
// `cancelCallback` also tests.
void Register::loginCallBack() {
    dismiss();
    Login::startLoginLayer(LoginReason::SwitchAccount);
}

void Register::cancelCallback() {
    dismiss();
    const XOLModel& state = model();
    // Profile is tested first, so with `registerFrom` 3 the profile opens even when `loginType` is
    // 1. With any other origin, `loginType` 1 leads to the settings. If neither note matches, the
    // popup just closes and nothing opens in its place.
    if (state.registerFrom == static_cast<int>(RegisterOrigin::Profile)) {
        screens::openProfile();
    } else if (state.registerFrom == static_cast<int>(RegisterOrigin::Settings) ||
               state.loginType == static_cast<int>(LoginReason::SwitchAccount)) {
        screens::openSettings();
    }
}

}  // namespace game
