/*
 * Implements the Host interface by forwarding to static Java methods, a few on the activity and
 * the others on the helper class. Each override names its Java method, and callStatic builds the
 * JNI signature from the C++ argument and result types, so a change of type on either side breaks
 * the lookup without a compile error. A method that is not found, that throws, or that is called
 * from a thread unknown to Java yields 0, false or an empty string, and the caller can't tell this
 * from a real answer of that value.
 */
#include "host/jni/jni_host.h"

#include "host/jni/java_call.h"

namespace game::jni {
namespace {

// JNI class lookup wants slashes rather than dots. These names must match the Java packages and
// classes exactly.
constexpr const char* kActivity = "com/kov/xol/XOL";
constexpr const char* kHelper = "com/kov/jni/MiscHelper";

// Result comes first so that it alone can be spelled out while the argument types are deduced.
// Left out, it is void, and the Java method must then return void as well.
template <class Result = void, class... Args>
Result helper(const char* method, const Args&... args) {
    return callStatic<Result>(kHelper, method, args...);
}

/// The sign-in that the Java side keeps in the protected storage of its platform.
class JavaCredentialStore final : public CredentialStore {
public:
    // Two separate calls fetch the halves, and a failed one leaves its half empty without marking
    // the credentials as damaged.
    Credentials load() override {
        return {helper<std::string>("getSignInAccount"), helper<std::string>("getSignInPassword")};
    }
    // Java gives no result back, so a failed save goes unnoticed here.
    void save(const Credentials& credentials) override {
        helper("saveSignIn", credentials.account, credentials.password);
    }
};

class JniHost : public Host {
public:
    // Payment
    bool thirdSdkPay_Alipay(const std::string& orderId, int totalFee, const std::string& name) override {
        // The order differs from the C++ parameters: Java takes the name before the fee, with the
        // signature (Ljava/lang/String;Ljava/lang/String;I)Z.
        return callStatic<bool>(kActivity, "AliPay", orderId, name, totalFee);
    }
    bool thirdSdkPay_WX(const WeChatOrder& order) override {
        // Java receives these by position. Swapping two fields of the same type would leave the
        // signature valid and go unnoticed.
        return callStatic<bool>(kActivity, "WXPay1", order.partnerId, order.prepayId, order.nonce, order.package,
                                order.sign, order.timestamp);
    }
    int getChannelId() override { return helper<int>("getChannelId"); }

    // Channel and device
    int getAppInterMetaInt(const std::string& key) override { return helper<int>("getAppInterMetaInt", key); }
    std::string getAppInterMetaStr(const std::string& key) override {
        return helper<std::string>("getAppInterMetaStr", key);
    }
    std::string getMMChannel() override { return helper<std::string>("getMMChannel"); }
    int getPhoneSpType() override { return helper<int>("getPhoneSpType"); }
    std::string getPhoneIMEI() override { return helper<std::string>("getPhoneIMEI"); }
    std::string getPhoneIMSI() override { return helper<std::string>("getPhoneIMSI"); }
    std::string getPhoneMAC() override { return helper<std::string>("getPhoneMAC"); }
    std::string getPhoneDeviceType() override { return helper<std::string>("getPhoneDeviceType"); }
    std::string getPhoneOSVersion() override { return helper<std::string>("getPhoneIMSI"); }
    // Asked for as an int, so the Java method must be declared to return int; one returning
    // boolean would not be found.
    int isWiFiActive() override { return helper<int>("isWiFiActive"); }
    void checkNetWork() override { helper("checkNetWork"); }

    // Voice
    void startVoiceRecognition() override { helper("startVoiceRecognition"); }
    void stopVoiceRecognition() override { helper("stopVoiceRecognition"); }
    // The Java name is shorter than the C++ one, and its spelling is part of the lookup.
    void cancleVoiceRecognition() override { helper("cancleRecognition"); }
    void setLanguage(int language) override { helper("setLanguage", language); }
    void deleteRoomAllVoice() override { helper("deleteRoomAllVoice"); }
    std::string getVoicePath(const std::string& name) override { return helper<std::string>("getVoicePath", name); }
    std::string getVoiceFile(const std::string& name) override { return helper<std::string>("getVoiceFile", name); }
    std::string getMyVoicePath() override { return helper<std::string>("getMyVoicePath"); }

    // Avatars and photos
    void showAvatarDialog(int uid) override { helper("showAvatarDialog", uid); }
    // Here and in the next method the Java name again differs from the C++ one, so neither can be
    // derived from the other.
    void showPhotoAlbumDialog(int uid, int pos) override { helper("showPhotoDialog", uid, pos); }
    void deleteOnePhotoByUidAndPos(int uid, int pos) override { helper("deleteOnePhoto", uid, pos); }
    std::string getAvatarFile(int uid) override { return helper<std::string>("getAvatarFile", uid); }
    std::string geAvatarPath(int uid) override { return helper<std::string>("geAvatarPath", uid); }
    std::string geAvatarShortPath(int uid) override { return helper<std::string>("geAvatarShortPath", uid); }
    std::string getOnePhotoFile(int uid, int pos) override { return helper<std::string>("getOnePhotoFile", uid, pos); }
    std::string getOnePhotoPath(int uid, int pos) override { return helper<std::string>("getOnePhotoPath", uid, pos); }
    std::string getOnePhotoShortPath(int uid, int pos) override {
        return helper<std::string>("getOnePhotoShortPath", uid, pos);
    }

    // Sharing, messages, analytics and the end
    void shareToUmeng(const std::string& text, int index, int kind, const std::string& content) override {
        // Goes to the activity, unlike the other sharing call, and looks for
        // (Ljava/lang/String;IILjava/lang/String;)V.
        callStatic(kActivity, "umengShare", text, index, kind, content);
    }
    void shareToWX(const std::string& link, int scene, const std::string& title,
                   const std::string& description) override {
        helper("shareToWX", link, scene, title, description);
    }
    void openURL(const std::string& url) override { helper("openURL", url); }
    void showToast(const std::string& text, int flag) override { helper("showToast", text, flag); }
    void alertDialog(const std::string& text, int flag) override { helper("alertDialog", text, flag); }
    void TCEvent(const std::string& event, const std::string& label) override { helper("TCEvent", event, label); }
    void GTSetAccount(int uid, const std::string& name, int level, int sex) override {
        helper("GTSetAccount", uid, name, level, sex);
    }
    void setVibrate() override { helper("setVibrate"); }
    void toExitGame() override { helper("toExitGame"); }

    // Protected storage
    CredentialStore& credentialStore() override { return signIn_; }

private:
    // It holds no data of its own, since each load and save goes to Java. References from
    // credentialStore() stay good as long as the host does.
    JavaCredentialStore signIn_;
};

}  // namespace

// Built on the first call and kept until the process ends, so its address may be stored. C++ makes
// the construction of a local static safe across threads.
Host& javaHost() {
    static JniHost host;
    return host;
}

}  // namespace game::jni
