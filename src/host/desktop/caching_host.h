#pragma once

#include "core/host.h"

namespace game {

/// The part of a host that keeps avatars, photos and voice messages, in the writable folder.
class CachingHost : public Host {
public:
    int isWiFiActive() override { return 1; }

    std::string getVoicePath(const std::string& name) override;
    std::string getVoiceFile(const std::string& name) override;
    std::string getMyVoicePath() override;
    void deleteRoomAllVoice() override;

    std::string geAvatarPath(int uid) override;
    std::string getAvatarFile(int uid) override;
    std::string geAvatarShortPath(int uid) override;

    std::string getOnePhotoPath(int uid, int pos) override;
    std::string getOnePhotoFile(int uid, int pos) override;
    std::string getOnePhotoShortPath(int uid, int pos) override;
    void deleteOnePhotoByUidAndPos(int uid, int pos) override;
};

}  // namespace game
