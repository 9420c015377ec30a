/*
 * Answers the game's requests to its host with what a Linux desktop offers: SDL's clipboard, a
 * microphone, and programs such as zenity, kdialog and xdg-open. The object registers itself as
 * the host for as long as it lives. Requests for a picture or a link start a program and return at
 * once; a handler later reports the outcome through MiscValue::avatar or a toast. A voice
 * recording runs from startVoiceRecognition() until it is cancelled or stopped, and the stop saves
 * it and sends a caption in place of recognised words.
 */
#include "host/desktop/desktop_host.h"

#include <SDL_clipboard.h>

#include "core/checked.h"
#include "core/model.h"
#include "host/desktop/desktop_tool.h"
#include "host/desktop/notices.h"
#include "host/desktop/picture_import.h"
#include "host/desktop/practice_payment.h"
#include "host/desktop/protected_storage.h"

namespace game {
namespace {

constexpr float kShortToastSeconds = 2;
constexpr float kLongToastSeconds = 3;
constexpr int kAvatarSide = 256;
constexpr int kPhotoSide = 800;
constexpr const char* kVoiceCaption = "[语音]";

constexpr std::size_t kIdDigits = 15;
constexpr std::size_t kIdentityDigits = 2 * kIdDigits + 10;  // Device id, subscriber id and five address bytes.

std::string loadIdentity() {
    const files::Path file = files::writablePath() / "identity";
    std::string digits = files::read(file.string()).value_or("");
    // A missing, unreadable or wrongly sized file leads to a new identity; the size is the only
    // test of the content.
    if (digits.size() == kIdentityDigits) return digits;

    std::random_device random;
    digits.resize(kIdentityDigits);
    std::ranges::generate(digits, [&] { return static_cast<char>('0' + random() % 10); });
    // If the write fails the digits still serve this run, but the next start draws others.
    if (!files::writeAtomically(file, digits)) engine::log("cannot write {}", file.string());
    return digits;
}

}  // namespace

DesktopHost::DesktopHost() : identity_(loadIdentity()) {
    setHost(this);
}

DesktopHost::~DesktopHost() {
    setHost(nullptr);
}

bool DesktopHost::pay(const std::string& orderId) {
    const bool practice = isPracticeOrder(orderId);
    // Only a practice order can go ahead; for any other the player gets a toast and the caller
    // gets false.
    practice ? offerPracticePayment(orderId) : showToast("桌面版没有支付服务", kLongToast);
    return practice;
}

// --- Identity

std::string DesktopHost::getPhoneIMEI() {
    return identity_.substr(0, kIdDigits);
}

std::string DesktopHost::getPhoneIMSI() {
    return identity_.substr(kIdDigits, kIdDigits);
}

std::string DesktopHost::getPhoneMAC() {
    std::string address = "02";  // Marks an address that no maker has assigned.
    // Takes the ten digits after the two ids in pairs: 1234567890 gives 02:12:34:56:78:90.
    for (std::size_t at = 2 * kIdDigits; at < kIdentityDigits; at += 2) address += ":" + identity_.substr(at, 2);
    return address;
}

// --- Voice

void DesktopHost::startVoiceRecognition() {
    // emplace() ends an earlier recording, if there is one, before the new one begins.
    if (!microphone_.emplace().isRecording()) showToast("没有找到麦克风", kLongToast);
}

void DesktopHost::stopVoiceRecognition() {
    // The samples wait in the device's queue, so they must be taken before reset() closes it.
    const auto recording = microphone_ ? microphone_->takeRecording() : std::nullopt;
    microphone_.reset();
    if (!recording) return;
    // The caption goes out only after the file is saved, so a failed write sends no message.
    if (!files::writeAtomically(getMyVoicePath(), *recording)) return showToast("录音保存失败", kLongToast);
    MiscValue::asrstrdata = kVoiceCaption;
    model().sendBaiduASRstring(kVoiceCaption);
}

// --- Pictures

void DesktopHost::showAvatarDialog(int uid) {
    choosePicture(geAvatarPath(uid), kAvatarSide);
}

void DesktopHost::showPhotoAlbumDialog(int uid, int pos) {
    choosePicture(getOnePhotoPath(uid, pos), kPhotoSide);
}

void DesktopHost::choosePicture(const std::string& target, int longestSide) {
    const auto giveUp = [this](const char* reason) {
        showToast(reason, kLongToast);
        MiscValue::avatar = kPickerCancelled;
    };
    // A second request while a picker is open is reported as cancelled, and the open picker
    // carries on.
    if (choosing_) return giveUp("请先关闭已打开的选择窗口");

    // Runs after choosePicture() has returned, so the target and the size are captured by value.
    const auto onChosen = [=, this](const std::optional<std::string>& file) {
        choosing_ = false;
        // No file means that the player cancelled or the program failed; that is reported without
        // a toast.
        if (file && !importPicture(*file, target, longestSide)) return giveUp("无法读取这张图片");
        MiscValue::avatar = file ? kPickerChosen : kPickerCancelled;
    };
    const std::string patterns = "*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG";
    // kdialog is tried only if zenity cannot be started. Closing zenity without a choice does not
    // bring up the other.
    choosing_ = runDesktopTool(*this, {"zenity", "--file-selection", "--title=选择图片", "--file-filter=" + patterns},
                               onChosen) ||
                runDesktopTool(*this, {"kdialog", "--title", "选择图片", "--getopenfilename", ".", patterns}, onChosen);
    if (!choosing_) giveUp("没有找到文件选择器，请安装 zenity 或 kdialog");
}

// --- Sharing and links

void DesktopHost::shareToUmeng(const std::string& text, int, int, const std::string& content) {
    copyToClipboard(content.empty() ? text : content + " " + text);
}

void DesktopHost::shareToWX(const std::string& link, int, const std::string& title, const std::string&) {
    copyToClipboard(title.empty() ? link : title + " " + link);
}

void DesktopHost::copyToClipboard(const std::string& text) {
    showToast(SDL_SetClipboardText(text.c_str()) == 0 ? "分享内容已复制到剪贴板" : "无法使用剪贴板", kLongToast);
}

void DesktopHost::openURL(const std::string& url) {
    // The address comes from a server, and any other scheme could start any program.
    if (!isWebAddress(url)) return showToast("无法打开这个链接", kLongToast);
    const auto onEnded = [this](const std::optional<std::string>& output) {
        if (!output) showToast("没有找到浏览器", kLongToast);
    };
    // A program that cannot be started never calls its handler, so the handler is called here to
    // show the same toast.
    if (!runDesktopTool(*this, {"xdg-open", url}, onEnded)) onEnded(std::nullopt);
}

// --- Messages and the end

void DesktopHost::showToast(const std::string& text, int flag) {
    // A short toast says what is under way, and gives way to whatever is said next, such as the outcome.
    const bool passing = flag == kShortToast;
    notices::toast(text, passing ? kShortToastSeconds : kLongToastSeconds, passing);
}

void DesktopHost::alertDialog(const std::string& text, int flag) {
    // With any other flag the question still appears, but a yes does nothing more than close it.
    notices::ask(text, [flag] {
        if (flag == kExitQuestion) XOLModel::quitGame();
    });
}

void DesktopHost::toExitGame() {
    director().end();
}

}  // namespace game
