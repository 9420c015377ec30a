#include "core/bridge.h"

#include "core/host.h"

namespace game {
namespace {

Host* connected = nullptr;

Host& host() {
    static Host none;
    return connected ? *connected : none;
}

/// For a host without protected storage: nothing is remembered.
class KeepsNothing final : public CredentialStore {
public:
    Credentials load() override { return {}; }
    void save(const Credentials&) override {}
};

}  // namespace

CredentialStore& Host::credentialStore() {
    static KeepsNothing none;
    return none;
}

void setHost(Host* host) {
    connected = host;
}

// clang-format off
bool thirdSdkPay_Alipay(const std::string& orderId, int totalFee, const std::string& name) {
    return host().thirdSdkPay_Alipay(orderId, totalFee, name);
}
bool thirdSdkPay_WX(const WeChatOrder& order) { return host().thirdSdkPay_WX(order); }
int getChannelId() { return host().getChannelId(); }
int getAppInterMetaInt(const std::string& key) { return host().getAppInterMetaInt(key); }
std::string getAppInterMetaStr(const std::string& key) { return host().getAppInterMetaStr(key); }
std::string getMMChannel() { return host().getMMChannel(); }
int getPhoneSpType() { return host().getPhoneSpType(); }
std::string getPhoneIMEI() { return host().getPhoneIMEI(); }
std::string getPhoneIMSI() { return host().getPhoneIMSI(); }
std::string getPhoneMAC() { return host().getPhoneMAC(); }
std::string getPhoneDeviceType() { return host().getPhoneDeviceType(); }
std::string getPhoneOSVersion() { return host().getPhoneOSVersion(); }
int isWiFiActive() { return host().isWiFiActive(); }
void checkNetWork() { host().checkNetWork(); }
void startVoiceRecognition() { host().startVoiceRecognition(); }
void stopVoiceRecognition() { host().stopVoiceRecognition(); }
void cancleVoiceRecognition() { host().cancleVoiceRecognition(); }
void setLanguage(int language) { host().setLanguage(language); }
void deleteRoomAllVoice() { host().deleteRoomAllVoice(); }
std::string getVoicePath(const std::string& name) { return host().getVoicePath(name); }
std::string getVoiceFile(const std::string& name) { return host().getVoiceFile(name); }
std::string getMyVoicePath() { return host().getMyVoicePath(); }
void showAvatarDialog(int uid) { host().showAvatarDialog(uid); }
void showPhotoAlbumDialog(int uid, int pos) { host().showPhotoAlbumDialog(uid, pos); }
void deleteOnePhotoByUidAndPos(int uid, int pos) { host().deleteOnePhotoByUidAndPos(uid, pos); }
std::string getAvatarFile(int uid) { return host().getAvatarFile(uid); }
std::string geAvatarPath(int uid) { return host().geAvatarPath(uid); }
std::string geAvatarShortPath(int uid) { return host().geAvatarShortPath(uid); }
std::string getOnePhotoFile(int uid, int pos) { return host().getOnePhotoFile(uid, pos); }
std::string getOnePhotoPath(int uid, int pos) { return host().getOnePhotoPath(uid, pos); }
std::string getOnePhotoShortPath(int uid, int pos) { return host().getOnePhotoShortPath(uid, pos); }
void shareToUmeng(const std::string& text, int index, int kind, const std::string& content) {
    host().shareToUmeng(text, index, kind, content);
}
void shareToWX(const std::string& link, int scene, const std::string& title, const std::string& description) {
    host().shareToWX(link, scene, title, description);
}
void openURL(const std::string& url) { host().openURL(url); }
void showToast(const std::string& text, int flag) { host().showToast(text, flag); }
void alertDialog(const std::string& text, int flag) { host().alertDialog(text, flag); }
void TCEvent(const std::string& event, const std::string& label) { host().TCEvent(event, label); }
void GTSetAccount(int uid, const std::string& name, int level, int sex) { host().GTSetAccount(uid, name, level, sex); }
void setVibrate() { host().setVibrate(); }
bool hasPhoneFeatures() { return host().hasPhoneFeatures(); }
void toExitGame() { host().toExitGame(); }
Credentials loadCredentials() { return host().credentialStore().load(); }
void saveCredentials(const Credentials& credentials) { host().credentialStore().save(credentials); }
// clang-format on

}  // namespace game
