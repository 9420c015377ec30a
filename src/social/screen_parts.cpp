/*
 * Shared helpers for the social layouts that put avatars, gift icons and best hands into place,
 * falling back to an empty name or a card back where a picture does not exist.
 */
#include "social/screen_parts.h"

#include <charconv>

#include "net/web_agent.h"

namespace game {
namespace {

// The image slots below these belong to photos and to the seats of a table.
constexpr unsigned kFirstHeadSlot = 14;
// The modulus for the head slots, so kImageSlots has to be greater than 14.
constexpr unsigned kHeadSlots = CCHttpAgent::kImageSlots - kFirstHeadSlot;

}  // namespace

Avatar* showHead(Node& placeholder, AvatarOwner owner, std::string_view stencil) {
    // Worked out before the owner is moved from. Players whose uids differ by a multiple of
    // kHeadSlots share a slot.
    const unsigned slot = kFirstHeadSlot + static_cast<unsigned>(owner.uid) % kHeadSlots;
    Avatar* head = showAvatarAt(placeholder, std::move(owner), stencil);
    head->fetch(static_cast<int>(slot));
    return head;
}

std::string giftIcon(int giftId) {
    std::string picture = fmt::format("UI/xol/LayerUser/gift/send_gift_{}.png", giftId);
    return pictures::exists(picture) ? picture : "";
}

std::array<std::string, 3> bestHandPictures(std::string_view bestCards) {
    constexpr std::size_t kDigits = 2;
    std::array<std::string, 3> hand;
    hand.fill("Room/card/card_00.png");
    if (bestCards.size() != hand.size() * kDigits) return hand;

    for (std::size_t i = 0; i < hand.size(); ++i) {
        const std::string_view digits = bestCards.substr(i * kDigits, kDigits);
        int code = 0;
        // The digits are decimal but the file name is hexadecimal: "26" gives card_1a.png. Digits
        // that cannot be read leave 0, the card back.
        std::from_chars(digits.begin(), digits.end(), code);
        if (auto face = fmt::format("Room/card/card_{:02x}.png", code); pictures::exists(face)) hand[i] = face;
    }
    return hand;
}

}  // namespace game
