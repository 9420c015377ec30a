#pragma once

#include "core/prelude.h"
#include "net/web_answer.h"

namespace game {

enum class StartupState {
    UpdateCheck = 0,
    ChooseSignIn = 1,
    AccountLogin = 2,
    AutoRegistration = 3,
    VenueList = 4,
    GameConfig = 5,
    FriendList = 8,
    HallEntry = 9,
    LinkError = 10,
    DataError = 11,
};

/// The first scene of every launch and of every fresh sign-in. It walks the web API up to the hall.
class GameLoadScene : public Layer {
public:
    static Own<Scene> scene();
    GameLoadScene();

    StartupState state() const { return state_; }

private:
    using Step = void (GameLoadScene::*)(const WebAnswer&);

    void onBack() override;

    void gotoLoading();
    void setState(StartupState state);
    /// Moves the bar on and waits for the slot. A request without a readable answer ends in an error state.
    void loading(WebTag tag, Step next);
    void chooseSignIn();
    void registerGuest();
    /// Yes signs in with account and password, no as a new guest.
    void onDamagedSignIn(int answer);
    void requestVenuesAndConfig();
    void showNetworkError();
    /// A sign-in whose answer came but will not do: the data error. The server's reason goes to the log.
    void failStep(const WebAnswer& answer);

    void onUpdateAnswer(const WebAnswer& answer);
    void onSignInAnswer(const WebAnswer& answer);
    void onVenueList(const WebAnswer& answer);
    void onGameConfig(const WebAnswer& answer);
    void onFriendList(const WebAnswer& answer);

    static void exitCallBack(int answer);
    static void updateCallBack(int answer);
    static void fenghaocallback(int answer);

    StartupState state_ = StartupState::UpdateCheck;
    Progress* bar_;
};

/// A short fade of the title picture before a fresh loading scene, for when the host restarts the game.
class LogoScene : public Layer {
public:
    static Own<Scene> scene();
    LogoScene();

private:
    static void funCallBack();
};

}  // namespace game
