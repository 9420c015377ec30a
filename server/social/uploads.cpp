// Avatars, photos and voice recordings: checked, kept under the path they are served from, and served to anybody.

#include <fmt/format.h>

#include "base/secrets.h"
#include "protocol/web.h"
#include "world.h"

namespace server {
namespace {

// In bytes: 1 MiB, and 2 MiB for recordings. Both lie below the HTTP listener's own limit of 4
// MiB, so a moderately oversized upload still gets here and is refused with a message instead of a
// bare server error.
constexpr std::size_t kLargestPicture = 1 << 20;
constexpr std::size_t kLargestRecording = 2 << 20;
constexpr int kPhotoSlots = 5;
constexpr int kRecordingsKept = 100;
constexpr int kRecordingNameDigits = 24;

// Compares the leading signature alone: eight bytes for PNG, three for JPEG. A JPEG is accepted
// too, although pictures are stored under names ending in .png.
bool isPicture(std::string_view bytes) {
    return bytes.starts_with("\x89PNG\r\n\x1A\n") || bytes.starts_with("\xFF\xD8\xFF");
}

bool isRecording(std::string_view bytes) {
    constexpr std::size_t kFormatAt = 8;
    // A RIFF file has its tag in bytes 0 to 3, a size in bytes 4 to 7 and the format name from
    // byte 8. The size test must come before `substr`, which throws when the start lies beyond the
    // end.
    const bool wave =
        bytes.starts_with("RIFF") && bytes.size() > kFormatAt && bytes.substr(kFormatAt).starts_with("WAVE");
    return wave || bytes.starts_with("#!AMR");
}

// Accepts exactly one character from 0 to 4; an empty field, "5" and "12" are all refused. The
// result becomes part of a storage path.
int photoSlot(const WebRequest& request) {
    const std::string slot = request.http.field("image_pos");
    if (slot.size() != 1 || slot[0] < '0' || slot[0] >= '0' + kPhotoSlots) throw Refusal("相片位置不正确");
    return slot[0] - '0';
}

std::string photoPath(int uid, int slot) {
    return fmt::format("/images/photos/{}_{}.png", uid, slot);
}

class Uploads {
public:
    explicit Uploads(World& world) : world_(world) {
        world.database.run("CREATE TABLE IF NOT EXISTS uploads (path TEXT PRIMARY KEY, bytes TEXT)");

        constexpr auto kMedia = WebApi::Access::Media;
        world.web.on("ModifyImage", std::bind_front(&Uploads::takeAvatar, this), kMedia);
        world.web.on("PlayerImage", std::bind_front(&Uploads::takePhoto, this), kMedia);
        world.web.on("PlayerImageDel", std::bind_front(&Uploads::deletePhoto, this), kMedia);
        world.web.on("PlayerVoice", std::bind_front(&Uploads::takeRecording, this), kMedia);
        // The table is keyed by the full path, so the folder is put back in front of the requested
        // name. These folders must match the prefixes under which the methods below store their
        // files.
        for (const std::string folder : {"/images/", "/voices/"}) {
            world.web.serveFiles(folder, [this, folder](const std::string& name) { return stored(folder + name); });
        }
    }

private:
    Json::Value takeAvatar(const WebRequest& request) {
        storePicture(fmt::format("/images/avatars/{}.png", request.uid), request.http.body);
        world_.accounts.update(request.uid,
                               [](Account& account) { account.avatar = fmt::format("{}.png", account.uid); });
        world_.events.emit(Deed{request.uid, Deed::Kind::AvatarUpload});
        return object();
    }

    Json::Value takePhoto(const WebRequest& request) {
        storePicture(photoPath(request.uid, photoSlot(request)), request.http.body);
        return relistPhotos(request.uid);
    }

    Json::Value deletePhoto(const WebRequest& request) {
        world_.database.run("DELETE FROM uploads WHERE path = ?", {photoPath(request.uid, photoSlot(request))});
        return relistPhotos(request.uid);
    }

    Json::Value takeRecording(const WebRequest& request) {
        const std::string& bytes = request.http.body;
        if (bytes.size() > kLargestRecording) throw Refusal("录音太长了");
        if (!isRecording(bytes)) throw Refusal("录音格式不正确", protocol::web::kNotARecording);

        const std::string path = "/voices/" + randomHex(kRecordingNameDigits);
        store(path, bytes);
        // Runs after the new recording is stored, so that it counts among those kept. The offset
        // skips the 100 newest rows and LIMIT -1 takes all the rest: with 101 recordings, the
        // oldest one goes. The limit is shared by all players, and the path pattern spares the
        // pictures.
        world_.database.run(
            "DELETE FROM uploads WHERE rowid IN "
            "(SELECT rowid FROM uploads WHERE path LIKE '/voices/%' ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
            {kRecordingsKept});
        return object({{"vo_url", world_.web.origin() + path}});
    }

    // Rebuilds the list from what is stored instead of editing the old one, so replacing a photo
    // or deleting an empty slot cannot leave duplicates or stale names. Player 7 with slots 0 and
    // 3 filled gets "image_7_0.png,image_7_3.png"; with no photos the list is empty.
    Json::Value relistPhotos(int uid) {
        std::vector<std::string> names;
        for (int slot = 0; slot < kPhotoSlots; ++slot) {
            if (stored(photoPath(uid, slot))) names.push_back(fmt::format("image_{}_{}.png", uid, slot));
        }
        const std::string photos = fmt::format("{}", fmt::join(names, ","));
        world_.accounts.update(uid, [&](Account& account) { account.photos = photos; });
        return object({{"images", photos}});
    }

    void storePicture(const std::string& path, const std::string& bytes) {
        if (bytes.size() > kLargestPicture) throw Refusal("图片太大了");
        if (!isPicture(bytes)) throw Refusal("图片格式不正确");
        store(path, bytes);
    }

    void store(const std::string& path, const std::string& bytes) {
        // The path is the primary key, so a new avatar or photo replaces the one before it.
        world_.database.run("REPLACE INTO uploads VALUES (?, ?)", {path, bytes});
    }

    std::optional<std::string> stored(const std::string& path) const {
        const auto rows = world_.database.run("SELECT bytes FROM uploads WHERE path = ?", {path});
        return rows.empty() ? std::nullopt : std::optional(rows.front().text(0));
    }

    World& world_;
};

const Install<Uploads> install;

}  // namespace
}  // namespace server
