/*
 * Runs the start-up as a chain of states, from the update check through sign-in, venues,
 * configuration and friends to the hall. setState records the state and starts its work, loading
 * waits for the answer, and the listener applies it and sets the next state. Where the player must
 * decide, a dialog or the login layer takes over and the chain rests until then. Requests that
 * fail, and sign-ins that cannot be used, end in an error state with a network dialog.
 */
#include "hall/game_load_scene.h"

#include "core/bridge.h"
#include "core/deployment.h"
#include "core/model.h"
#include "core/sound.h"
#include "hall/account_screens.h"
#include "hall/hall_entry.h"
#include "hall/preferences.h"
#include "hall/scenery.h"
#include "hall/start_up_answers.h"
#include "net/await_answer.h"
#include "net/web_agent.h"
#include "protocol/web.h"
#include "widgets/alert_dialog.h"

namespace game {
namespace {

constexpr Vec2 kBar{640, 95};
constexpr Vec2 kHealthNotice{640, 55};
constexpr int kBarTag = 100;
// The five waits of a plain start add 25 points in all; HallEntry then jumps to 100.
constexpr float kPercentForStep = 5;
constexpr float kStartDelay = 1;
constexpr int kOwnAvatarSlot = 0;
constexpr const char* kDamagedSignIn =
    "保存的登录信息已损坏，无法自动登录。\n确定：用帐号和密码登录\n取消：以本机的游客帐号进入";

using protocol::web::AppStatus;
using protocol::web::SignInResult;

/// The back key asks whether to quit at every moment of the start-up, also while one of its dialogs waits.
void leaveBackKeyToScene() {
    // Works on dialogs that are already children of the running scene, so it has to be called
    // after the dialog has been started.
    const Scene* scene = director().runningScene();
    if (!scene) return;
    for (Node* child : scene->children()) {
        if (auto* dialog = dynamic_cast<AlertDialog*>(child)) dialog->stopListeningForBack();
    }
}

void showDialog(AlertDialogKind kind, const std::string& text, Callback<int> onAnswer) {
    AlertDialog* dialog = AlertDialog::startAlertDialog(kind);
    dialog->setString(text);
    dialog->setSelector(std::move(onAnswer));
    leaveBackKeyToScene();
}

void reportUpdateCheck(std::string_view outcome) {
    TCEvent("update", fmt::format("update: uid={}, {}", model().uid, outcome));
}

/// Without a uid or a session key every later request would be signed for nobody, and refused.
bool isSignIn(JsonView data) {
    return data["uid"].asInt() > 0 && !data["skey"].asString().empty();
}

}  // namespace

Own<Scene> GameLoadScene::scene() {
    return sceneOf<GameLoadScene>();
}

GameLoadScene::GameLoadScene() {
    ++model().loadingStarts;
    preferences::restore();
    listenForBack();

    add<Sprite>({.at = screenCenter()}, kTitlePicture);
    add<Sprite>({.at = kBar}, "Login/loadingbg.png");
    bar_ = add<Progress>({.at = kBar, .tag = kBarTag}, "Login/loading.png", Progress::Fill::Rightwards);
    add<Sprite>({.at = kHealthNotice}, "Login/healthAlert.png");

    // The addresses must be in place before gotoLoading runs, since that sends the first request.
    web().setUrl(deployment().apiUrl);
    web().setImageUrl(deployment().imageUrl);
    web().setBaiDuASRUrl(deployment().voiceUrl);
    after(kStartDelay, &GameLoadScene::gotoLoading);
}

void GameLoadScene::onBack() {
    alertDialog(XOLModel::getStr("common_enquire_exit"), kExitQuestion);
}

void GameLoadScene::gotoLoading() {
    setState(StartupState::UpdateCheck);
}

void GameLoadScene::setState(StartupState state) {
    using enum StartupState;
    // Set before the work begins: the failure branch of loading and onSignInAnswer both read it to
    // learn which step they belong to.
    state_ = state;
    switch (state) {
        case UpdateCheck: return loading(web().doUpdate(), &GameLoadScene::onUpdateAnswer);
        case ChooseSignIn: return chooseSignIn();
        // The two sign-in states only wait. chooseSignIn and registerGuest send the request before
        // they change the state.
        case AccountLogin: return loading(WebTag::Login, &GameLoadScene::onSignInAnswer);
        case AutoRegistration: return loading(WebTag::AutoRegister, &GameLoadScene::onSignInAnswer);
        case VenueList: return requestVenuesAndConfig();
        // This request went out together with the one for the venues, in requestVenuesAndConfig,
        // so here it is just awaited.
        case GameConfig: return loading(WebTag::XolConfig, &GameLoadScene::onGameConfig);
        case FriendList: return loading(web().doGetFirendList(), &GameLoadScene::onFriendList);
        // Deferred so that the answer's callback returns first; enterHall replaces the scene this
        // layer lives in.
        case HallEntry: bar_->setPercent(100); return after(0, enterHall);
        case LinkError:
        case DataError: return showNetworkError();
    }
}

void GameLoadScene::loading(WebTag tag, Step next) {
    bar_->setPercent(bar_->percent() + kPercentForStep);
    awaitAnswer(*this, tag, [this, next](const WebAnswer& answer) {
        // Received does not mean accepted. A refusal with a readable answer also goes to the next
        // step, and onSignInAnswer sorts those by their ret.
        if (answer.received()) return (this->*next)(answer);

        const bool linkFailed = answer.status() == HttpSlotStatus::Failed;
        // state_ still names the step that failed here, because setState comes last. Failures of
        // later steps are not reported as update events.
        if (state_ == StartupState::UpdateCheck) {
            reportUpdateCheck(linkFailed ? "status=1, link error" : "status=2, data error");
        }
        setState(linkFailed ? StartupState::LinkError : StartupState::DataError);
    });
}

void GameLoadScene::chooseSignIn() {
    const Credentials remembered = loadCredentials();
    // A new guest would put the old account out of reach without a word.
    if (remembered.damaged)
        return showDialog(AlertDialogKind::Question, kDamagedSignIn, {this, &GameLoadScene::onDamagedSignIn});
    // Half a pair is as good as none: with either part empty the player becomes a guest.
    if (remembered.account.empty() || remembered.password.empty()) return registerGuest();
    model().loginKind = LoginKind::Account;
    saveCredentials(remembered);
    web().doLogin(remembered.account, remembered.password);
    setState(StartupState::AccountLogin);
}

// The AutoRegistration state is what later makes onSignInAnswer store the new account.
void GameLoadScene::registerGuest() {
    model().loginKind = LoginKind::Guest;
    web().doAutoRegister();
    setState(StartupState::AutoRegistration);
}

void GameLoadScene::onDamagedSignIn(int answer) {
    // No state is set here, so the chain rests while the login layer is open. The cast drops the
    // layer that startLoginLayer returns, which lets a void function return the call.
    if (answer == AlertDialog::kOk) return void(Login::startLoginLayer(LoginReason::SwitchAccount));
    registerGuest();
}

// Needs the uid from applySignIn. Venues and configuration are requested side by side to save a
// round trip, though their answers are applied in turn. The avatar is fetched alongside, and no
// state waits for it.
void GameLoadScene::requestVenuesAndConfig() {
    loading(web().doVenueList(), &GameLoadScene::onVenueList);
    web().doGameConfig();
    const int uid = model().uid;
    if (!isDefaultAvatar(model().avatar)) web().doGetImageByUri(kOwnAvatarSlot, uid, geAvatarShortPath(uid));
}

void GameLoadScene::showNetworkError() {
    showDialog(AlertDialogKind::Question, XOLModel::getStr("common_network_abnormal"), XOLModel::quitCallback);
    checkNetWork();
}

void GameLoadScene::failStep(const WebAnswer& answer) {
    engine::log("sign-in refused: ret={}, desc={}", answer.ret(), answer.desc());
    setState(StartupState::DataError);
}

void GameLoadScene::onUpdateAnswer(const WebAnswer& answer) {
    const JsonView data = answer.data();
    const int status = data["app_status"].asInt();
    // Both statuses end the start-up before any version is compared. Out of service leaves just a
    // message and the exit, while a required install lets the player open the download first.
    if (status == AppStatus::OutOfService || status == AppStatus::MustInstall) {
        const std::string text = data["app_desc"].asString();
        reportUpdateCheck(fmt::format("status=3, ret={}, app_desc={}", status, text));
        if (status == AppStatus::OutOfService) return showDialog(AlertDialogKind::Message, text, exitCallBack);
        return showDialog(AlertDialogKind::Question, text, updateCallBack);
    }

    XOLModel& state = model();
    // With versionCode 12, a verCode of 13 offers the update and 12 does not. isForce counts only
    // when there is something newer.
    state.updateAvailable = data["verCode"].asInt() > state.versionCode ? 1 : 0;
    state.updateForced = state.updateAvailable ? data["isForce"].asInt() : 0;
    // An optional update does not hold up the start: the flag stays in the model, where the hall
    // reads it for its update button. A forced one sets no further state, so the chain stops at
    // the dialog.
    if (state.updateForced != 1) return setState(StartupState::ChooseSignIn);
    state.alertUpdate();
    leaveBackKeyToScene();
}

// Serves both account login and guest registration.
void GameLoadScene::onSignInAnswer(const WebAnswer& answer) {
    switch (answer.ret()) {
        case SignInResult::Accepted:
            // An accepted answer can still lack the uid or session key, and then it counts as a
            // failed step.
            if (!isSignIn(answer.data())) return failStep(answer);
            // Only a new guest's account is news to this device; an account login used credentials
            // that were already stored. This has to read state_ before setState changes it.
            if (state_ == StartupState::AutoRegistration) rememberAccount(answer.data());
            applySignIn(answer.data());
            return setState(StartupState::VenueList);
        case SignInResult::Notice: return showDialog(AlertDialogKind::Message, answer.desc(), exitCallBack);
        case SignInResult::Banned: return showDialog(AlertDialogKind::Question, answer.desc(), fenghaocallback);
        case SignInResult::AskForLogin: Login::startLoginLayer(LoginReason::ServerAsked); return;
    }
    // Reached by every ret without a case of its own.
    failStep(answer);
}

void GameLoadScene::onVenueList(const WebAnswer& answer) {
    applyVenueList(answer.data());
    setState(StartupState::GameConfig);
}

void GameLoadScene::onGameConfig(const WebAnswer& answer) {
    applyGameConfig(answer.data());
    setState(StartupState::FriendList);
}

void GameLoadScene::onFriendList(const WebAnswer& answer) {
    applyFriendList(answer.data());
    setState(StartupState::HallEntry);
}

void GameLoadScene::exitCallBack(int) {
    XOLModel::quitGame();
}

// Either answer quits the game; kOk opens the download page first. The address comes from the
// cached update answer, because the dialog passes on nothing but the button.
void GameLoadScene::updateCallBack(int answer) {
    if (answer == AlertDialog::kOk) {
        showToast(XOLModel::getStr("loadGame_show_intall"));
        openURL(web().cachedData(WebTag::Update)["url"].asString());
    }
    XOLModel::quitGame();
}

void GameLoadScene::fenghaocallback(int answer) {
    if (answer == AlertDialog::kCancel) return XOLModel::quitGame();
    Login::startLoginLayer(LoginReason::SwitchAccount);
}

Own<Scene> LogoScene::scene() {
    return sceneOf<LogoScene>();
}

LogoScene::LogoScene() {
    director().setDesignSize(screenSize(), ResolutionPolicy::NoBorder);
    sound().StopBgSound();
    // The picture shows for 0.3 + 1.5 + 0.3 = 2.1 seconds before funCallBack runs.
    add<Sprite>({.at = screenCenter(), .opacity = 0}, kTitlePicture)
        ->run(act::sequence(act::fadeIn(0.3f), act::delay(1.5f), act::fadeOut(0.3f), act::call(funCallBack)));
}

void LogoScene::funCallBack() {
    // The policy changes before the loading scene is built, so that its nodes are laid out under
    // ExactFit.
    director().setDesignSize(screenSize(), ResolutionPolicy::ExactFit);
    director().replaceScene(GameLoadScene::scene());
}

}  // namespace game
