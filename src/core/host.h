#pragma once

#include <string>

#include "core/bridge.h"

namespace game {

/// Where a host keeps the remembered sign-in: the protected storage of its platform, never the key-value settings nor
/// a file that others can read.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    /// Empty if none is kept; only `damaged` if one was kept but can no longer be read.
    virtual Credentials load() = 0;
    virtual void save(const Credentials& credentials) = 0;
};

/// The program around the game: the desktop, or a Java activity. core/bridge.h describes each operation, and is what
/// the game calls. Whatever a host does not override it lacks: the call does nothing and yields 0, false or empty.
class Host {
public:
    virtual ~Host() = default;

    // Payment
    virtual bool thirdSdkPay_Alipay(const std::string& /*orderId*/, int /*totalFee*/, const std::string& /*name*/) {
        return false;
    }
    virtual bool thirdSdkPay_WX(const WeChatOrder&) { return false; }
    virtual int getChannelId() { return 0; }

    // Channel and device
    virtual int getAppInterMetaInt(const std::string& /*key*/) { return 0; }
    virtual std::string getAppInterMetaStr(const std::string& /*key*/) { return {}; }
    virtual std::string getMMChannel() { return {}; }
    virtual int getPhoneSpType() { return 0; }
    virtual std::string getPhoneIMEI() { return {}; }
    virtual std::string getPhoneIMSI() { return {}; }
    virtual std::string getPhoneMAC() { return {}; }
    virtual std::string getPhoneDeviceType() { return {}; }
    virtual std::string getPhoneOSVersion() { return {}; }
    virtual int isWiFiActive() { return 0; }
    virtual void checkNetWork() {}

    // Voice
    virtual void startVoiceRecognition() {}
    virtual void stopVoiceRecognition() {}
    virtual void cancleVoiceRecognition() {}
    virtual void setLanguage(int /*language*/) {}
    virtual void deleteRoomAllVoice() {}
    virtual std::string getVoicePath(const std::string& /*name*/) { return {}; }
    virtual std::string getVoiceFile(const std::string& /*name*/) { return {}; }
    virtual std::string getMyVoicePath() { return {}; }

    // Avatars and photos
    virtual void showAvatarDialog(int /*uid*/) {}
    virtual void showPhotoAlbumDialog(int /*uid*/, int /*pos*/) {}
    virtual void deleteOnePhotoByUidAndPos(int /*uid*/, int /*pos*/) {}
    virtual std::string getAvatarFile(int /*uid*/) { return {}; }
    virtual std::string geAvatarPath(int /*uid*/) { return {}; }
    virtual std::string geAvatarShortPath(int /*uid*/) { return {}; }
    virtual std::string getOnePhotoFile(int /*uid*/, int /*pos*/) { return {}; }
    virtual std::string getOnePhotoPath(int /*uid*/, int /*pos*/) { return {}; }
    virtual std::string getOnePhotoShortPath(int /*uid*/, int /*pos*/) { return {}; }

    // Sharing, messages, analytics and the end
    virtual void shareToUmeng(const std::string& /*text*/, int /*index*/, int /*kind*/,
                              const std::string& /*content*/) {}
    virtual void shareToWX(const std::string& /*link*/, int /*scene*/, const std::string& /*title*/,
                           const std::string& /*description*/) {}
    virtual void openURL(const std::string& /*url*/) {}
    virtual void showToast(const std::string& /*text*/, int /*flag*/) {}
    virtual void alertDialog(const std::string& /*text*/, int /*flag*/) {}
    virtual void TCEvent(const std::string& /*event*/, const std::string& /*label*/) {}
    virtual void GTSetAccount(int /*uid*/, const std::string& /*name*/, int /*level*/, int /*sex*/) {}
    virtual void setVibrate() {}
    /// Whether the device recognises speech and vibrates, as a phone does.
    virtual bool hasPhoneFeatures() { return true; }
    virtual void toExitGame() {}

    // Protected storage: by default a store that keeps nothing.
    virtual CredentialStore& credentialStore();
};

/// Connects the bridge to a host, which must stay alive until it is replaced; null leaves the game without one.
void setHost(Host* host);

}  // namespace game
