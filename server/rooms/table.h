#pragma once

#include "protocol/tables.h"
#include "rooms/room.h"

namespace server {

/// The numbers of the commands that every table has but not every table numbers alike.
using protocol::SocialCommands;

/// A room with all that goes on beside its game: chat, faces, magic items, gifts, and news of gold won elsewhere.
class Table : public Room {
public:
    /// Has a bot say something, or pull a face.
    void chatter(int bot);

protected:
    /// Where somebody is: on a seat (a banker's is 0), on a side chair, or on neither.
    struct Place {
        int seat = -1;
        int side = -1;
    };

    Table(World& world, int type, const SocialCommands& commands);

    virtual Place placeOf(int uid) const = 0;
    /// Whom a request's "target_seatid" (and "target_sideid") names; 0 for nobody. Its "uid" is its sender's.
    virtual int targetOf(const Json::Value& request) const = 0;
    /// Tells those who can see that player: everybody, in a room of one table.
    virtual void announce(int /*uid*/, CommandId command, const Json::Value& body) { broadcast(command, body); }

    /// The player's record, with the place under each of its spellings.
    Json::Value recordOf(int uid);
    /// What the piggy bank holds, which grows with every stake.
    int piggyMoneyOf(int uid) const;
    /// A snapshot's "face_price": the gold that each magic item costs here.
    virtual const Json::Value& magicPrices() const;
    /// Tells the table what the player owns now.
    void broadcastMoney(int uid);

private:
    /// Who is speaking, and from where.
    Json::Value about(int uid) const;
    void say(int uid, const Json::Value& request);
    void pullFace(int uid, int faceId);
    void throwMagic(int uid, const Json::Value& request);
    void sendGift(int uid, const Json::Value& request);
    void relayGain(int uid, const Json::Value& request, int command);

    SocialCommands commands_;
};

}  // namespace server
