#pragma once

#include "core/records.h"
#include "widgets/avatar.h"

namespace game::betting {

constexpr Color kGoldInk{255, 184, 59};

/// A fixed picture of a chair or a panel. The avatar is at z 0, and the texts are above everything.
struct Ornament {
    const char* picture;
    Vec2 at;
    int z = 1;
    bool mirrored = false;
    Size stretched;  ///< Empty for the picture's own size.
    float scale = 1;
    Vec2 anchor = anchor::kCenter;
    std::optional<int> tag;
};

struct TextSpot {
    Vec2 at;
    Vec2 anchor = anchor::kCenter;
    TextStyle style;
};

void addOrnaments(Node& parent, const std::vector<Ornament>& ornaments);
Label* addText(Node& parent, const TextSpot& spot, std::string text = {});

/// How a table shows a player: on a chair, at the bank, or in the own corner.
struct PlayerLook {
    Rect avatar;  ///< Empty for none.
    const char* stencil = "";
    std::vector<Ornament> ornaments;
    float vipRingScale = 0;  ///< Of the ring around the avatar; 0 for none.
    OptionalVec2 vipBadge;
    OptionalVec2 vipTitle;
    bool titleWithoutVip = false;  ///< A player below the first level wears that level's title too.
    TextSpot name;
    int nameLimit = 4;
    TextSpot money;
};

/// A player's picture, insignia, name and gold.
class PlayerView : public Node {
public:
    PlayerView(const PlayerLook& look, const PlayerModel& player);

    void showMoney(int gold);
    /// Downloads the player's own picture through that image slot.
    void fetchAvatar(int imageSlot);

private:
    void addInsignia(const PlayerLook& look, int vipLevel);

    Avatar* avatar_ = nullptr;
    Label* money_;
};

}  // namespace game::betting
