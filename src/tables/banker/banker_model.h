#pragma once

#include "core/prelude.h"
#include "core/records.h"
#include "net/packet.h"
#include "tables/banker/protocol.h"
#include "tables/betting/road_map.h"

namespace game::banker {

/// What of the hundred-player table outlives its screen. It keeps the table's connection alive for the whole run, and
/// listens on it while the player is away.
class RoomMillion2Model : public Owner {
public:
    static RoomMillion2Model& getInstance();

    /// Once, at the launch.
    void init();
    /// Empties the seats and forgets the round.
    void reset();
    /// Starts or stops the listening. Whoever else reads the table's connection stops it first.
    void setTVState(bool listening);

    /// Books and announces a red packet that the player has caught, at the table or away from it.
    static void catchRedPacket(const JPacket& packet);

    std::array<PlayerModel, 7> seats;  ///< The banker, then the chairs.
    int ownSeat = kNoSeat;
    int playMode = 0;
    int bettingType = 0;
    bool bettingOpen = false;
    bool betLocked = false;  ///< While a bet is unanswered.
    betting::History history;
    JPacket queueAnswer;

private:
    RoomMillion2Model() = default;

    void gameHeartBeat();
    void getData_tv();
    void handler_cmd_tv(const JPacket& packet);
    void showAwayResult(const JPacket& packet);
};

inline RoomMillion2Model& bankerModel() {
    return RoomMillion2Model::getInstance();
}

}  // namespace game::banker
