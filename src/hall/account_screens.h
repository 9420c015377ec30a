#pragma once

#include "net/web_answer.h"
#include "widgets/popup.h"

namespace game {

class TRTextField;

/// Keeps the "user" and "password" of an answer for the next start.
void rememberAccount(JsonView data);

/// Why the login screen opens; sent as the login's "type".
enum class LoginReason { ServerAsked = 0, SwitchAccount = 1 };

/// Signs in with an account of the operator.
class Login : public Popup {
public:
    static Login* startLoginLayer(LoginReason reason);
    Login();

private:
    void loginCallback();

    TRTextField* account_;
    TRTextField* password_;
};

/// The screen that registration was opened from, and returns to: the model's `registerFrom`.
enum class RegisterOrigin { Settings = 1, Profile = 3 };

/// Registers an account.
class Register : public Popup {
public:
    static Register* startRegisterLayer(RegisterOrigin origin);
    Register();

private:
    void registerCallback();
    void gotoHall(const WebAnswer& answer);
    void loginCallBack();
    void cancelCallback();

    TRTextField* account_;
    TRTextField* password_;
    TRTextField* repeat_;
};

}  // namespace game
