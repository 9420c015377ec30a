#pragma once

#include "tables/betting/player_view.h"
#include "widgets/my_button.h"

namespace game::betting {

/// The player's own corner, named "ownPanel". Positions count from `origin`.
class OwnPanel : public Node {
public:
    struct Look {
        Vec2 origin;
        PlayerLook player;
        std::optional<TextSpot> diamonds;
        Vec2 levelAt;  ///< The left ends of the badge and of the bar.
        Vec2 experienceAt;
    };

    /// `onTap` is for the avatar, and may be empty.
    OwnPanel(Look look, Callback<> onTap);

    void setPlayerInfo(const PlayerModel& player);
    /// Shows the model's gold, diamonds and experience.
    void updatePlayerInfo();

private:
    Look look_;
    Handle<PlayerView> view_;
    Label* diamonds_ = nullptr;
    Label* level_;
    Progress* experience_;
};

/// Whoever holds the bank, named "bankerPanel". Positions count from `origin`.
class BankerPanel : public Node {
public:
    struct Look {
        Vec2 origin;
        PlayerLook player;
        std::vector<Ornament> house;
        std::vector<std::pair<const char*, TextSpot>> houseTexts;
        OptionalVec2 levelAt;          ///< The centre of a player's level badge, if there is one.
        std::optional<int> imageSlot;  ///< Through which a player's own picture is downloaded.
        bool tappable = true;          ///< Whether a player's avatar takes a tap.
    };

    /// `onTap` is for a player's avatar; the house cannot be tapped.
    BankerPanel(Look look, Callback<> onTap);

    void setMakersInfo(const PlayerModel& banker);
    void setMakersInfoSySBanker();
    void updateMakersInfo(const PlayerModel& banker);
    /// Shows nobody.
    void reset();

private:
    Look look_;
    Node* content_;
    MyButton* button_ = nullptr;
    Handle<Label> level_;
    Handle<PlayerView> view_;
};

}  // namespace game::betting
