#pragma once

#include <atomic>
#include <string>
#include <string_view>

// All that the engine does not offer, the game asks of its host through these functions (see core/host.h).

namespace game {

/// What the host reports back, from any thread.
namespace MiscValue {
inline std::atomic<int> wifi;
inline std::atomic<int> mobile;
inline std::atomic<int> battery;
inline std::atomic<int> hour;
inline std::atomic<int> min;
inline std::atomic<int> avatar;  ///< The picture picker's result, below.
inline std::atomic<int> exitGame;
inline std::atomic<int> czIndex;
inline std::string receiptData;  ///< No callback writes it yet.
inline std::string asrstrdata;   ///< The last recognised speech. The game's thread only.
}  // namespace MiscValue

constexpr int kPickerOpen = 0;
constexpr int kPickerCancelled = 1;
constexpr int kPickerChosen = 2;

/// A remembered sign-in; both are empty when there is none.
struct Credentials {
    std::string account;
    std::string password;
    /// One was kept but can no longer be read; what was left of it has been put aside.
    bool damaged = false;

    bool operator==(const Credentials&) const = default;
};

/// The fields of a WeChat payment order.
struct WeChatOrder {
    std::string partnerId;
    std::string prepayId;
    std::string nonce;
    std::string package;
    std::string sign;
    int timestamp = 0;
};

// --- Payment. The host only starts one; the hall server announces the delivery.

bool thirdSdkPay_Alipay(const std::string& orderId, int totalFee, const std::string& name);
bool thirdSdkPay_WX(const WeChatOrder& order);
int getChannelId();

// --- Channel and device

int getAppInterMetaInt(const std::string& key);
std::string getAppInterMetaStr(const std::string& key);
std::string getMMChannel();
int getPhoneSpType();
std::string getPhoneIMEI();
std::string getPhoneIMSI();
std::string getPhoneMAC();
std::string getPhoneDeviceType();
std::string getPhoneOSVersion();
/// 1 while pictures may be downloaded.
int isWiFiActive();
void checkNetWork();

// --- Caches. A ...Path is where a file belongs, a ...File is the file if it is there, else kNoFile, and a
// ...ShortPath is its name on the image server.

constexpr std::string_view kNoFile = "noFile";
inline bool isCachedFile(std::string_view file) {
    return !file.empty() && file != kNoFile;
}

std::string getVoicePath(const std::string& name);
std::string getVoiceFile(const std::string& name);
void deleteRoomAllVoice();
std::string geAvatarPath(int uid);
std::string getAvatarFile(int uid);
std::string geAvatarShortPath(int uid);
std::string getOnePhotoPath(int uid, int pos);
std::string getOnePhotoFile(int uid, int pos);
std::string getOnePhotoShortPath(int uid, int pos);
void deleteOnePhotoByUidAndPos(int uid, int pos);

// --- Pickers. Set MiscValue::avatar to kPickerOpen first, and poll it; kPickerChosen leaves the picture at its path.

void showAvatarDialog(int uid);
void showPhotoAlbumDialog(int uid, int pos);

// --- Recording

void startVoiceRecognition();
/// The recording is then at getMyVoicePath(), and its text reaches XOLModel::sendBaiduASRstring.
void stopVoiceRecognition();
void cancleVoiceRecognition();
void setLanguage(int language);
std::string getMyVoicePath();

// --- Sharing, messages, analytics and the end

constexpr int kShortToast = 0;
constexpr int kLongToast = 1;
void showToast(const std::string& text, int flag = kLongToast);

/// The host's own question; on a yes to the exit question it ends the game.
constexpr int kExitQuestion = 200;
void alertDialog(const std::string& text, int flag);

void shareToUmeng(const std::string& text, int index, int kind, const std::string& content);
void shareToWX(const std::string& link, int scene, const std::string& title, const std::string& description);
void openURL(const std::string& url);
void TCEvent(const std::string& event, const std::string& label);
void GTSetAccount(int uid, const std::string& name, int level, int sex);
void setVibrate();
bool hasPhoneFeatures();
void toExitGame();

// --- Protected storage

Credentials loadCredentials();
void saveCredentials(const Credentials& credentials);

}  // namespace game
