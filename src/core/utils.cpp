/*
 * Picks avatar pictures, builds frame animations, orders JSON and draws random numbers, in static
 * functions that hold no state of their own. Some lean on each other: getAvatar only wraps the
 * path from getAvatarPicture in a sprite, and the getAnimate that takes a range lists its numbers
 * for the other.
 */
#include "core/utils.h"

#include <cstdlib>

#include "core/prelude.h"
#include "net/web_agent.h"

namespace game {

std::unique_ptr<Sprite> Utils::getAvatar(int uid, std::string_view avatar, int sex, int kind) {
    return make<Sprite>(getAvatarPicture(uid, avatar, sex, kind));
}

std::string Utils::getAvatarPicture(int uid, std::string_view avatar, int sex, int kind) {
    constexpr int kAsBanker = 1;
    if (uid == 0) {
        const std::string banker = fmt::format("Room/million2/system_uid_{}.png", uid);
        return kind == kAsBanker && pictures::exists(banker) ? banker : "Common/system.png";
    }
    const std::string picture = CCHttpAgent::getImagePath(uid, avatar, sex);
    // An avatar whose picture cannot be had falls back on "gg.png" for the same uid and sex.
    return pictures::get(picture) ? picture : CCHttpAgent::getImagePath(uid, "gg.png", sex);
}

Action Utils::getAnimate(std::string_view pattern, int first, int last, float delay) {
    std::vector<int> numbers;
    for (int number = first; number <= last; ++number) numbers.push_back(number);
    return getAnimate(pattern, numbers, delay);
}

Action Utils::getAnimate(std::string_view pattern, const std::vector<int>& numbers, float delay) {
    std::vector<std::string> frames;
    frames.reserve(numbers.size());
    for (const int number : numbers) frames.push_back(fillIn(pattern, {std::to_string(number)}));
    return act::animate(std::move(frames), delay);
}

std::string Utils::getVoice(const std::string& voiceAddress) {
    return CCHttpAgent::getHttpVoicePath(voiceAddress);
}

void Utils::sortJson(Json::Value& array) {
    // An exchange sort: operators have arranged their equal entries by the order that it gives them.
    const JsonView view(array);
    // Equal entries may change places: sort values 2a, 2b, 1 come out as 1, 2b, 2a, because the 1
    // is swapped with 2a. A stable sort would give another order.
    for (int place = 0; place < view.size(); ++place) {
        for (int later = place + 1; later < view.size(); ++later) {
            if (view[later]["sort"].asInt() < view[place]["sort"].asInt()) array[place].swap(array[later]);
        }
    }
}

Json::Value Utils::sortJsonByKey(const Json::Value& object) {
    Json::Value names;
    if (!object.isObject()) return names;  // the library throws when asked for the members of anything else
    // The library keeps an object's members in byte order of their names.
    for (const std::string& name : object.getMemberNames()) names.append(name);
    return names;
}

int Utils::Random(int a, int b) {
    // The span is counted in 64 bits, as it can exceed an int. Random(1, 6) adds a remainder of 0
    // to 5 to 1; a `b` not above `a` gives `a`.
    return b <= a ? a : static_cast<int>(a + lrand48() % (std::int64_t{b} - a + 1));
}

float Utils::randomFraction() {
    // The highest draws round up to 2^31 as floats, so exactly 1 can come out.
    return static_cast<float>(lrand48()) * 0x1p-31f;
}

}  // namespace game
