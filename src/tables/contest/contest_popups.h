#pragma once

#include "core/records.h"
#include "net/json.h"
#include "widgets/popup.h"

namespace game::contest {

/// A pop-up that only shows something, and closes at a touch anywhere.
class ContestNotice : public Popup {
protected:
    ContestNotice(const PopupStyle& style, std::string_view picture, Vec2 at);

    /// Drops the panel from that far above; it rises again in `outSeconds`.
    void dropIn(float height, float inSeconds, float outSeconds);

    /// Else a touch or the back key waits until the panel stands still.
    bool closesWhileMoving_ = false;

private:
    bool onTouchBegan(const Touch& touch) override;
    void onBack() override;
};

/// The settlement: a column for each player of the last hand. It closes by itself.
class RoomMillionBalance : public ContestNotice {
public:
    /// `again` is for the one that the player has asked for.
    explicit RoomMillionBalance(bool again);

    /// Replaces any that is open.
    static RoomMillionBalance* startRoomBalance(bool again);
    /// Slides the open one out.
    static void stopRoomBalance();
    /// Returns whether one was open.
    static bool removeScene();

    /// `result` is an entry of the hand's "players".
    void addItem(int position, const PlayerModel& player, JsonView result, int amount);
};

/// The road map: how each seat fared in the last ten hands.
class RoomMillonLuziPlan : public ContestNotice {
public:
    RoomMillonLuziPlan();

    /// Returns the one that is open, or opens one.
    static RoomMillonLuziPlan* startRoomMillionLuziPlan();
    /// Slides the open one out.
    static void stopRoomMillionLuziPlan();
    void setLuzi(JsonView history);

private:
    Node* grid_;
};

class RoomMillionHelp : public ContestNotice {
public:
    RoomMillionHelp();

    static void startGameHelp();
};

}  // namespace game::contest
