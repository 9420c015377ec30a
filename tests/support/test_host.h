#pragma once

#include <optional>
#include <vector>

#include "core/model.h"
#include "core/services.h"
#include "engine/base/scheduler.h"
#include "engine/services/http.h"
#include "host/desktop/caching_host.h"

namespace game {

/// A host that notes down what the game asks of it, and answers as a test has arranged. It is the game's host for
/// as long as it lives. Its caches are real, in the writable folder. Each starts the game's services afresh, so that
/// every test of a program plays a game of its own.
class TestHost : public CachingHost, private CredentialStore {
public:
    TestHost() {
        // What the web agent had asked for is let in before the agent goes.
        http().waitUntilIdle(std::chrono::seconds(20));
        scheduler().runPosted();
        resetServices();
        setHost(this);
    }
    ~TestHost() override { setHost(nullptr); }

    // --- What a test arranges
    Credentials credentials;
    /// Where the sign-in is remembered: `credentials` above, unless a test puts the desktop's own store here.
    CredentialStore* signInStore = this;
    std::string deviceId = "860000000000001";
    std::optional<std::string> pickedPicture;  ///< The bytes that a picker gives; without them it is cancelled.
    std::string recognisedText = "大家好";
    std::string recording = "#!AMR a recording";

    // --- What the game did
    std::vector<std::string> toasts;
    int lastToastFlag = -1;  ///< How long the latest toast is shown: kShortToast or kLongToast.
    /// Everything else, as the function's name and its arguments, joined by spaces: "openURL http://host/".
    std::vector<std::string> calls;
    bool exited = false;

    std::string lastToast() const { return toasts.empty() ? "" : toasts.back(); }

    void showToast(const std::string& text, int flag) override {
        toasts.push_back(text);
        lastToastFlag = flag;
    }
    void toExitGame() override { exited = true; }
    CredentialStore& credentialStore() override { return *signInStore; }

    int getChannelId() override { return 77; }
    int getAppInterMetaInt(const std::string& key) override { return key == "CHANNEL" ? 11 : 12; }
    std::string getAppInterMetaStr(const std::string&) override { return "test"; }
    std::string getMMChannel() override { return "3003"; }
    std::string getPhoneIMEI() override { return deviceId; }
    std::string getPhoneIMSI() override { return "460000000000001"; }
    std::string getPhoneMAC() override { return "02:00:00:00:00:01"; }
    std::string getPhoneDeviceType() override { return "测试机"; }
    std::string getPhoneOSVersion() override { return "1.0"; }

    bool thirdSdkPay_Alipay(const std::string& orderId, int totalFee, const std::string& name) override {
        note("thirdSdkPay_Alipay", orderId, totalFee, name);
        return true;
    }
    bool thirdSdkPay_WX(const WeChatOrder& order) override {
        note("thirdSdkPay_WX", order.partnerId, order.prepayId, order.nonce, order.package, order.sign,
             order.timestamp);
        return true;
    }
    void shareToUmeng(const std::string& text, int index, int kind, const std::string& content) override {
        note("shareToUmeng", text, index, kind, content);
    }
    void shareToWX(const std::string& link, int scene, const std::string& title, const std::string& text) override {
        note("shareToWX", link, scene, title, text);
    }
    void checkNetWork() override { note("checkNetWork"); }
    void openURL(const std::string& url) override { note("openURL", url); }
    void alertDialog(const std::string& text, int flag) override { note("alertDialog", text, flag); }
    void TCEvent(const std::string& event, const std::string& label) override { note("TCEvent", event, label); }
    void GTSetAccount(int uid, const std::string& name, int level, int sex) override {
        note("GTSetAccount", uid, name, level, sex);
    }
    void setVibrate() override { note("setVibrate"); }
    void setLanguage(int language) override { note("setLanguage", language); }

    void startVoiceRecognition() override { note("startVoiceRecognition"); }
    void cancleVoiceRecognition() override { note("cancleVoiceRecognition"); }
    void stopVoiceRecognition() override {
        note("stopVoiceRecognition");
        if (files::writeAtomically(getMyVoicePath(), recording)) model().sendBaiduASRstring(recognisedText);
    }

    void showAvatarDialog(int uid) override { pick(geAvatarPath(uid)); }
    void showPhotoAlbumDialog(int uid, int pos) override { pick(getOnePhotoPath(uid, pos)); }

private:
    Credentials load() override { return credentials; }
    void save(const Credentials& saved) override { credentials = saved; }

    template <class... Args>
    void note(std::string call, const Args&... args) {
        ((call += fmt::format(" {}", args)), ...);
        calls.push_back(std::move(call));
    }

    void pick(const std::string& path) {
        const bool chosen = pickedPicture && files::writeAtomically(path, *pickedPicture);
        pictures::forget(path);
        MiscValue::avatar = chosen ? kPickerChosen : kPickerCancelled;
    }
};

}  // namespace game
