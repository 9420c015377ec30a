#pragma once

#include "net/json.h"
#include "net/packet.h"
#include "tables/betting/road_map.h"
#include "widgets/layout_screen.h"

namespace game::banker {

/// The jackpot's total, its three shares and its last winner. It keeps the answer that opened it, and the type names
/// the page that shows: the server's answer opens the first.
class RoomMillion2JackPotLayer : public LayoutScreen {
public:
    RoomMillion2JackPotLayer(const JPacket& jackpot, int type);

private:
    void showShopInfo(int type);
    void initJackPotInfoView();

    JPacket jackpot_;
};

/// The page of the road map that draws the marks, named "marks": for each of the last ten rounds, oldest on the left,
/// whether each area won, the areas from the top as they stand on the table from the left.
class RoomMillon2LuziPlan : public Node {
public:
    RoomMillon2LuziPlan();

    void setLuzi(const betting::History& history);
};

/// The road map: how each area has fared in the last ten rounds.
class RoomMillion2Luzi : public Popup {
public:
    static constexpr int kTag = 371;

    explicit RoomMillion2Luzi(const betting::History& history);

    void setLuziLayer(const betting::History& history);

private:
    RoomMillon2LuziPlan* plan_;
};

}  // namespace game::banker
