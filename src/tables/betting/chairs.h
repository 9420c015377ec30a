#pragma once

#include "net/json.h"
#include "tables/betting/player_view.h"
#include "tables/kit/seat_record.h"
#include "widgets/my_button.h"

namespace game::betting {

/// The chairs of one side of a table. Positions count from a chair's lower left corner.
struct ChairLook {
    std::vector<Ornament> empty;
    PlayerLook occupant;
    std::vector<Ornament> own;  ///< Added for the player's own chair.
    float resultShift = 0;      ///< Of the rising win or loss, from the chair's centre.
};

/// What entitles a player to a chair: either is enough.
struct SeatTerms {
    int gold = 0;
    int vipLevel = 0;
};

/// The side chairs, each named "chair" and its number, with their players' records; and the marker of the crowd.
/// Every operation passes over a number that is no chair.
class Chairs : public Layer {
public:
    struct Look {
        std::vector<Vec2> points;  ///< The first half stand on the left.
        Size size;
        ChairLook left;
        ChairLook right;
        Vec2 crowdAt;
        const char* crowdPicture = "sicbo_player_other.png";
        std::array<float, 4> crowdPulse{0.9f, 0.7f, 0.8f, 0.7f};  ///< Scales; it rests at the last.
        bool nodsSideways = false;                                ///< Towards the table rather than at the area.
        OptionalVec2 nodWay;                                      ///< The same way for every chair, in place of either.
        float resultDelay = 5;
        std::array<float, 2> resultSeconds{1, 0.5f};  ///< Of the rise, and of the fading rise after it.
        std::array<float, 2> resultRise{50, 25};
    };

    /// `records` holds one for each chair.
    Chairs(Look look, SeatRecords records, Callback<int> onTap);

    /// Null for an empty chair.
    PlayerModel* occupant(int chair) const;
    bool isLeft(int chair) const { return chair < std::ssize(seats_) / 2; }
    bool isSeated(int uid) const;
    /// Whether the player may ask for an empty chair; if not, says why.
    bool maySit(const SeatTerms& terms) const;

    void oneUserSitDown(int chair, JsonView record);
    void oneUserStandUp(int chair);
    void updateSitUserMoney(int chair, int gold);
    /// The round's win or loss rises from the chair, after the look's delay.
    void showSitUserAdddMoney(int chair, int delta);
    /// The chair nods at the target; for a number that is no chair, the crowd's marker throbs.
    void playUserBet(int holder, Vec2 target);

private:
    struct Seat {
        MyButton* button;
        Node* empty;
        Handle<PlayerView> view;
    };

    const ChairLook& lookOf(int chair) const { return isLeft(chair) ? look_.left : look_.right; }

    Look look_;
    SeatRecords records_;
    std::vector<Seat> seats_;
    Sprite* crowd_;
};

}  // namespace game::betting
