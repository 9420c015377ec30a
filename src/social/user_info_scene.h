#pragma once

#include "net/web_answer.h"
#include "widgets/popup.h"

namespace game {

class Avatar;
class Tab;
class TRTextField;

/// The own profile, as a pop-up around a UserInfo.
class UserInfoScene : public Popup {
public:
    static constexpr int kTag = 1234;

    UserInfoScene();
    static UserInfoScene* startUserInfoLayer() { return startPopup<UserInfoScene>({.tag = kTag}); }
};

/// What the profile shows and edits, in the coordinates of its panel.
class UserInfo : public Node {
public:
    explicit UserInfo(Popup& screen);

private:
    void addIdentity();
    void addAssets();
    void addRecord();
    void addVip();
    void addSignatureAndPhotos();

    void showProfile();
    void closeOrSave();
    void onSaved(const WebAnswer& answer);
    void openRegistration();
    void openVipShop();

    Popup& screen_;
    Avatar* avatarClip = nullptr;
    TRTextField* name_ = nullptr;
    TRTextField* signature_ = nullptr;
    Tab* sex_ = nullptr;
    int saveAttempts = 0;
};

}  // namespace game
