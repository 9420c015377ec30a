#pragma once

#include "widgets/my_button.h"

namespace game {

/// The centres of the corner buttons that a table has.
struct CornerSpots {
    OptionalVec2 switcher;        ///< The middle of its left edge.
    OptionalVec2 switcherButton;  ///< The same in the top bar, for a table whose left edge is taken.
    OptionalVec2 newYear;
    OptionalVec2 tasks;
    OptionalVec2 redPackets;
    OptionalVec2 fireworks;
    OptionalVec2 recharge;
    OptionalVec2 lottery;
    OptionalVec2 friends;
    OptionalVec2 share;
    float rechargeScale = 0.9f;
};

/// The buttons at a table's edges that lead to other screens. Each is there only if the operator has switched its
/// feature on, and is named as its spot is.
class CornerButtons : public Layer {
public:
    explicit CornerButtons(const CornerSpots& spots);

    /// Hiding them, for a player who holds the bank, also closes their screens.
    void showLotteryandRed(bool shown);
    void moveLotteryAndRed(Vec2 lottery, Vec2 redPackets);

private:
    void addNewYear(Vec2 at);
    void addTasks(Vec2 at);
    void addFireworks(Vec2 at);
    void addRecharge(Vec2 at, float scale);
    void addLottery(Vec2 at);
    void addFriends(Vec2 at);

    void updateEffect();
    void updateFriendFlag();
    void shareGameCallBack();

    MyButton* redPackets_ = nullptr;
    MyButton* lottery_ = nullptr;
    Label* countdown_ = nullptr;
    Sprite* stakeBadge_ = nullptr;
    Label* stake_ = nullptr;
    Sprite* winHalo_ = nullptr;
    MyButton* friends_ = nullptr;
    Sprite* unreadDot_ = nullptr;
};

}  // namespace game
