#include "core/bridge.h"
#include "core/checked.h"
#include "core/model.h"
#include "engine/services/http.h"
#include "net/md5.h"
#include "net/signature.h"
#include "net/web_agent.h"
#include "protocol/web.h"

namespace game {
namespace {

using enum HttpSlotStatus;

/// Another player chooses a voice message's address, so only its hash reaches the host's cache.
std::string voiceCacheName(const std::string& url) {
    return MD5::MD5Str(url);
}

/// Downloaded pictures do not end in ".png", which keeps them out of the device's photo gallery.
std::string downloadedPictureName(std::string path) {
    return path.ends_with(".png") ? path.replace(path.size() - 3, 3, "bin") : path;
}

/// Posts a file's bytes, and hands over the answer. False when the file cannot be read.
bool upload(const std::string& url, const std::string& file, std::function<void(const WebAnswer&)> onAnswer) {
    auto bytes = files::read(file);
    if (!bytes) return false;
    http().send({.url = url,
                 .body = std::move(bytes),
                 .connectSeconds = CCHttpAgent::kConnectSeconds,
                 .onResponse = [onAnswer = std::move(onAnswer)](const HttpResponse& response) {
                     CCHttpPacket packet;
                     packet.receive(response);
                     onAnswer({packet.status, packet.answer});
                 }});
    return true;
}

}  // namespace

// --- Downloads

bool CCHttpAgent::takeCached(Download* slot, const std::string& file) {
    if (!slot || !isCachedFile(file)) return false;
    slot->begin(Done, file);
    return true;
}

void CCHttpAgent::download(Download* slot, const std::string& url, const std::string& localPath) {
    if (!slot) return;
    const unsigned request = slot->begin(Pending, localPath);
    const auto store = [slot, request, localPath](const HttpResponse& response) {
        HttpSlotStatus outcome = Failed;
        if (response.succeeded()) {
            outcome = !localPath.empty() && files::writeAtomically(localPath, response.body) ? Done : Unusable;
            pictures::forget(localPath);
        }
        // A slot may have moved on to another file, which this one must neither overwrite nor report on.
        if (slot->request == request) slot->status = outcome;
    };
    http().send({.url = url, .connectSeconds = kConnectSeconds, .onResponse = store});
}

void CCHttpAgent::sendHttpImage(int slot, const std::string& url, const std::string& localPath) {
    download(lookup(imageSlots_, slot), url, downloadedPictureName(localPath));
}

CCHttpImagePacket CCHttpAgent::imageSlot(int slot) const {
    const CCHttpImagePacket* found = lookup(imageSlots_, slot);
    return found ? *found : CCHttpImagePacket{Failed};
}

std::string CCHttpAgent::getImagePath(int uid, std::string_view avatar, int sex) {
    if (uid == 0 || uid == -1) return "Common/system.png";
    if (!isDefaultAvatar(avatar)) {
        if (std::string file = getAvatarFile(uid); isCachedFile(file)) return file;
    }
    return sex == kMale ? "Common/gg.png" : "Common/mm.png";
}

void CCHttpAgent::doGetImageByUri(int slot, int uid, const std::string& uri) {
    if (takeCached(lookup(imageSlots_, slot), getAvatarFile(uid))) return;
    sendHttpImage(slot, imageUrl_ + "/images" + uri, geAvatarPath(uid));
}

void CCHttpAgent::doGetPhotoImageByUri(int slot, int uid, int pos, const std::string& uri) {
    if (takeCached(lookup(imageSlots_, slot), getOnePhotoFile(uid, pos))) return;
    sendHttpImage(slot, imageUrl_ + "/images" + uri, getOnePhotoPath(uid, pos));
}

void CCHttpAgent::doGetImageByUrl(int slot, int uid, const std::string& url) {
    sendHttpImage(slot, url, geAvatarPath(uid));
}

void CCHttpAgent::doGetImageByURLWithOutUid(const std::string& uri, const std::string& localPath, int slot) {
    sendHttpImage(slot, imageUrl_ + uri, localPath);
}

void CCHttpAgent::getHttpVoice(int slot, const std::string& url, const std::string& localPath) {
    download(lookup(voiceSlots_, slot), url, localPath);
}

CCHttpBaiDuASRPacket CCHttpAgent::voiceSlot(int slot) const {
    const CCHttpBaiDuASRPacket* found = lookup(voiceSlots_, slot);
    return found ? *found : CCHttpBaiDuASRPacket{Failed};
}

std::string CCHttpAgent::getHttpVoicePath(const std::string& url) {
    std::string file = getVoiceFile(voiceCacheName(url));
    return isCachedFile(file) ? file : std::string();
}

void CCHttpAgent::doGetBaiduASRByUrl(int slot, const std::string& url) {
    Download* target = lookup(voiceSlots_, slot);
    if (!target || takeCached(target, getHttpVoicePath(url))) return;
    if (sameHost(url, voiceUrl_) || sameHost(url, imageUrl_)) {
        getHttpVoice(slot, url, getVoicePath(voiceCacheName(url)));
    } else {
        target->begin(Unusable, {});
    }
}

void CCHttpAgent::doGetBaiduASRUrlFormList() {
    if (model().pendingVoices.empty()) return;
    doGetBaiduASRByUrl(kVoiceQueueSlot, model().pendingVoices.front());
    model().listenDownLoadVoice();
}

// --- Uploads

std::string CCHttpAgent::mediaQuery(const char* action, std::optional<int> imagePos, std::string_view param) const {
    const std::string position = imagePos ? fmt::format("&image_pos={}", *imagePos) : "";
    return fmt::format("action={}&uid={}&skey={}{}&param={}", action, uid_, percentEncode(skey_), position,
                       percentEncode(param));
}

bool CCHttpAgent::sendHttpImagePost(const std::string& query, const std::string& file) {
    const bool sent = upload(imageUrl_ + "/api.php?" + query, file,
                             [this](const WebAnswer& answer) { imageUploadStatus = answer.ok() ? Done : Unusable; });
    imageUploadStatus = sent ? Pending : Unusable;
    return sent;
}

bool CCHttpAgent::doPostImage(const std::string& file) {
    return sendHttpImagePost(mediaQuery("ModifyImage"), file);
}

bool CCHttpAgent::doPostPhotoImage(const std::string& file, int pos) {
    return sendHttpImagePost(mediaQuery("PlayerImage", pos), file);
}

WebTag CCHttpAgent::doDelPhotoImage(int pos) {
    std::string param = compactJson(makeJson({{"image_pos", pos}}));
    param.pop_back();
    return sendHttpDelImagePost(imageUrl_ + "/api.php?" + mediaQuery("PlayerImageDel", pos, param));
}

WebTag CCHttpAgent::sendHttpDelImagePost(const std::string& url) {
    return sendHttp2(WebTag::PlayerImageDel, url);
}

bool CCHttpAgent::doPostBaiDuASR(const std::string& file) {
    return sendHttpBaiDuASRPost(mediaQuery("PlayerVoice"), file);
}

bool CCHttpAgent::sendHttpBaiDuASRPost(const std::string& query, const std::string& file) {
    const bool sent =
        upload(voiceUrl_ + query, file, [this](const WebAnswer& answer) { httpBaiDuASRPostCallback(answer); });
    voiceUploadStatus = sent ? Pending : Unusable;
    return sent;
}

void CCHttpAgent::httpBaiDuASRPostCallback(const WebAnswer& answer) {
    uploadedVoiceUrl = answer.ok() ? answer.data()["vo_url"].asString() : "";
    if (answer.ok()) {
        voiceUploadStatus = Done;
    } else if (answer.received()) {
        showToast(answer.ret() == protocol::web::kNotARecording ? "格式转换失败" : "上传失败");
    } else {
        voiceUploadStatus = Unusable;
    }
}

}  // namespace game
