/*
 * Loads a clip's animations from JSON and plays one at a time, with a child sprite for each part.
 * Every part's keys become a list of complete poses, and a tween over the time of the last pose
 * blends between the two poses around the current moment.
 */
#include "engine/effects/clip_player.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/gfx/pictures.h"
#include "engine/scene/sprite.h"
#include "engine/services/json_file.h"

namespace engine {
namespace {

struct Pose {
    float time = 0;
    Vec2 position;
    float scale = 1;
    float rotation = 0;
    float opacity = 255;
};

/// What a key leaves out stays as it was at the key before.
std::vector<Pose> readPoses(const Json::Value& keys) {
    std::vector<Pose> poses;
    Pose pose;
    for (const Json::Value& key : keys) {
        pose.time = key.get("t", pose.time).asFloat();
        if (key.isMember("at")) pose.position = {key["at"][0].asFloat(), key["at"][1].asFloat()};
        pose.scale = key.get("scale", pose.scale).asFloat();
        pose.rotation = key.get("rotate", pose.rotation).asFloat();
        pose.opacity = key.get("opacity", pose.opacity).asFloat();
        poses.push_back(pose);
    }
    if (poses.empty()) poses.push_back(pose);
    return poses;
}

void showAt(Node& part, const std::vector<Pose>& poses, float time) {
    const auto next = std::ranges::upper_bound(poses, time, {}, &Pose::time);
    const Pose& from = next == poses.begin() ? *next : next[-1];
    const Pose& to = next == poses.end() ? from : *next;
    const float share = to.time > from.time ? (time - from.time) / (to.time - from.time) : 0;
    part.setPosition(from.position + (to.position - from.position) * share);
    part.setScale(std::lerp(from.scale, to.scale, share));
    part.setRotation(std::lerp(from.rotation, to.rotation, share));
    part.setOpacity(static_cast<int>(std::lerp(from.opacity, to.opacity, share)));
}

}  // namespace

ClipPlayer::ClipPlayer(std::string_view file) {
    const auto clip = readJsonObject(file);
    if (!clip) {
        reportMissing("clip", file);
        // The animations stay null, a value with no valid index, so play then only clears the
        // children.
        return;
    }
    if (clip->isMember("sheet")) pictures::addSheet((*clip)["sheet"].asString());
    animations_ = (*clip)["animations"];
}

void ClipPlayer::play(int animation) {
    removeChildren();
    if (animation < 0 || !animations_.isValidIndex(animation)) return;

    const Json::Value& chosen = animations_[animation];
    for (const Json::Value& source : chosen["parts"]) {
        auto* part = add<Sprite>({}, source["pic"].asString());
        part->setAdditive(source["additive"].asBool());
        const auto poses = readPoses(source["keys"]);
        showAt(*part, poses, 0);

        // Each part runs for its own length, so looping parts with different last keys repeat
        // independently. A part whose last key is at 0 keeps the pose set above.
        const float seconds = poses.back().time;
        if (seconds <= 0) continue;
        const Action once = act::tween(seconds, [=](float share) { showAt(*part, poses, share * seconds); });
        part->run(chosen["loop"].asBool() ? act::forever(once) : once);
    }
}

}  // namespace engine
