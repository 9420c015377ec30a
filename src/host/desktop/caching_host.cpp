/*
 * Maps avatars, photos and voice messages to files in a cache folder below the writable one. The
 * methods ending in Path name a file's place whether or not it exists, while those ending in File
 * return that place only if the file is found, and kNoFile otherwise. The short paths have another
 * form, without the cache folder and with a png ending.
 */
#include "host/desktop/caching_host.h"

#include "core/checked.h"
#include "core/deployment.h"
#include "core/prelude.h"

namespace game {
namespace {

/// Uids repeat from one operator to the next, so each has caches of their own.
files::Path cacheFolder(const char* kind) {
    return files::writablePath() / "cache" / deployment().serverId() / kind;
}

std::string ifCached(const std::string& path) {
    return files::locate(path) ? path : std::string(kNoFile);
}

}  // namespace

std::string CachingHost::getVoicePath(const std::string& name) {
    return cacheFolder("voices") / safeFileName(name);
}

std::string CachingHost::getVoiceFile(const std::string& name) {
    return ifCached(getVoicePath(name));
}

std::string CachingHost::getMyVoicePath() {
    return getVoicePath("mine.wav");
}

void CachingHost::deleteRoomAllVoice() {
    // The error code keeps a failed removal from throwing. The player's own mine.wav goes with the
    // folder.
    std::error_code ignored;
    std::filesystem::remove_all(cacheFolder("voices"), ignored);
}

std::string CachingHost::geAvatarPath(int uid) {
    return cacheFolder("avatars") / fmt::format("{}.bin", uid);
}

std::string CachingHost::getAvatarFile(int uid) {
    return ifCached(geAvatarPath(uid));
}

std::string CachingHost::geAvatarShortPath(int uid) {
    return fmt::format("/avatars/{}.png", uid);
}

std::string CachingHost::getOnePhotoPath(int uid, int pos) {
    return cacheFolder("photos") / fmt::format("{}_{}.bin", uid, pos);
}

std::string CachingHost::getOnePhotoFile(int uid, int pos) {
    return ifCached(getOnePhotoPath(uid, pos));
}

std::string CachingHost::getOnePhotoShortPath(int uid, int pos) {
    return fmt::format("/photos/{}_{}.png", uid, pos);
}

void CachingHost::deleteOnePhotoByUidAndPos(int uid, int pos) {
    const std::string path = getOnePhotoPath(uid, pos);
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    // Pictures are remembered by path, and a later photo for the same uid and position gets the
    // same path.
    pictures::forget(path);
}

}  // namespace game
