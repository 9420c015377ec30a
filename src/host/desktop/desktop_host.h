#pragma once

#include <optional>

#include "engine/base/owner.h"
#include "host/desktop/caching_host.h"
#include "host/desktop/microphone.h"
#include "host/desktop/protected_storage.h"

namespace game {

/// The host of the desktop program, from construction to destruction. It has no real payment service and no speech
/// recognition, and analytics go nowhere. Where a device or a program is absent the player gets a toast.
class DesktopHost : public CachingHost, private engine::Owner {
public:
    /// The writable folder must be set: the installation's identity lies there.
    DesktopHost();
    ~DesktopHost() override;

    bool thirdSdkPay_Alipay(const std::string& orderId, int, const std::string&) override { return pay(orderId); }
    bool thirdSdkPay_WX(const WeChatOrder& order) override { return pay(order.prepayId); }

    std::string getPhoneIMEI() override;
    std::string getPhoneIMSI() override;
    std::string getPhoneMAC() override;
    std::string getPhoneDeviceType() override { return "Desktop"; }
    std::string getPhoneOSVersion() override { return "Linux"; }

    /// A desktop records voices but neither recognises speech nor vibrates.
    bool hasPhoneFeatures() override { return false; }
    void startVoiceRecognition() override;
    void stopVoiceRecognition() override;
    void cancleVoiceRecognition() override { microphone_.reset(); }

    void showAvatarDialog(int uid) override;
    void showPhotoAlbumDialog(int uid, int pos) override;

    void shareToUmeng(const std::string& text, int index, int kind, const std::string& content) override;
    void shareToWX(const std::string& link, int scene, const std::string& title,
                   const std::string& description) override;
    void openURL(const std::string& url) override;
    void showToast(const std::string& text, int flag) override;
    void alertDialog(const std::string& text, int flag) override;
    void toExitGame() override;

    CredentialStore& credentialStore() override { return signIn_; }

private:
    bool pay(const std::string& orderId);
    void choosePicture(const std::string& target, int longestSide);
    void copyToClipboard(const std::string& text);

    std::string identity_;  ///< Random digits, in place of anything that the hardware could tell.
    std::optional<Microphone> microphone_;
    DesktopCredentialStore signIn_;
    bool choosing_ = false;
};

}  // namespace game
