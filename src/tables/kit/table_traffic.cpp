// The messages of TableScene that have nothing to do with the game: chat, gifts and charm, and the players' cards.

#include "core/checked.h"
#include "core/model.h"
#include "core/utils.h"
#include "net/web_agent.h"
#include "protocol/fields.h"
#include "tables/chat/chat_panel.h"
#include "tables/kit/seat_record.h"
#include "tables/kit/table_popups.h"
#include "tables/kit/table_scene.h"

namespace game {

namespace field = protocol::field;

namespace {

/// A flood of voice messages is not worth catching up on.
constexpr std::size_t kMostPendingVoices = 30;

// `align` is tested for presence, not for its value, so an alignment of 0 still shows the points.
void floatPoints(int kind, int points, const Party& party) {
    if (party.align) XOLModel::showSomeAdd(kind, points, party.point, *party.align);
}

/// The party's record, unless somebody else has taken the place since the message was sent.
PlayerModel* recordOf(const Party& party, int uid) {
    // If the message names uid 7 and the place now belongs to uid 9, the result is null and the
    // newcomer's gold and charm stay untouched.
    return party.player && party.player->uid == uid ? party.player : nullptr;
}

// A gift that the catalogue does not list does not fly either.
bool fliesAtTable(int giftId) {
    return std::ranges::any_of(model().giftCatalogue,
                               [=](const T_GiftInfo& gift) { return gift.id == giftId && gift.fullScreen == 0; });
}

}  // namespace

void TableScene::recordChat(const JPacket& packet, const PlayerModel* speaker) {
    // A given speaker supplies only the name and the sex; the uid still comes from the packet.
    MsgData message{.name = speaker ? speaker->name : packet[field::kName].asString(),
                    .sex = speaker ? speaker->sex : packet[field::kSex].asInt(),
                    .str = packet[field::kText].asString(),
                    .uid = packet[field::kUid].asInt(),
                    .faceid = packet[field::kFaceid].asInt(),
                    .voice = packet[field::kVoice].asString(),
                    .id = Utils::getCurrentTime(),
                    .blockVoice = model().blockVoice};
    // The key is the time plus the sender's uid, so that different senders at the same time get
    // different keys.
    addTo(message.id, message.uid);
    // If the last key was 1007 and uid 7 writes again at time 1000, the key becomes 1014 instead
    // of a second 1007.
    if (message.id == lastChatKey_) addTo(message.id, message.uid);
    lastChatKey_ = message.id;

    // The history takes the message whether or not the panel is open.
    model().recordChat(roomType(), message);
    if (chat::ChatPanel* panel = chat::ChatPanel::shown(roomType())) panel->addChat(message);

    // With 30 recordings waiting, a further one is not fetched, though its message already stands
    // in the history.
    if (!message.voice.empty() && model().blockVoice != 1 && model().pendingVoices.size() < kMostPendingVoices) {
        model().pendingVoices.push_back(message.voice);
        web().doGetBaiduASRUrlFormList();
    }
}

// The packet brings new totals, not differences, so booking overwrites and the same packet booked
// twice does no harm. The own player can be in two places, the model and a seat record, and each
// is updated by its own check.
void TableScene::handle_sendGift(const JPacket& packet, const Party& from, const Party& to,
                                 const effects::GiftLook& look) {
    const int giftId = packet[field::kGiftId].asInt();
    const int sender = packet[field::kUid].asInt();
    const int receiver = packet[field::kTargetUid].asInt();

    // The own model and a seat record name these fields alike.
    const auto charge = [&](auto& player) {
        player.money = packet[field::kMoney].asInt();
        player.richCount = packet[field::kRichCount].asInt();
    };
    // The gift list is passed separately because the model calls it `myGifts` and a seat record
    // `gifts`.
    const auto reward = [&](auto& player, std::vector<T_GiftInfo>& gifts) {
        player.money = packet[field::kTargetMoney].asInt();
        player.charmCount = packet[field::kTargetCharmCount].asInt();
        readGiftCounts(gifts, packet.view(), "target_gifts_");
    };

    // The model goes by uid alone, so the own totals are right even when neither party has a
    // record. When somebody gives to himself, the receiver's gold is written last and stands.
    if (sender == model().uid) charge(model());
    if (receiver == model().uid) reward(model(), model().myGifts);
    if (sender == model().uid || receiver == model().uid) showOwnMoney();
    // showMoney is called only where a record was found, so a party from the crowd may leave it
    // empty.
    if (PlayerModel* player = recordOf(from, sender)) {
        charge(*player);
        from.showMoney();
    }
    if (PlayerModel* player = recordOf(to, receiver)) {
        reward(*player, player->gifts);
        to.showMoney();
    }

    // This asks for a record at the place, not for the receiver's uid, so the gift still flies if
    // somebody else sits there by now. The giver may be one of the crowd.
    if (to.player && fliesAtTable(giftId)) effects::playGiftAnimate(*this, giftId, from.point, to.point, look);
    floatPoints(GainKind::Rich, packet[field::kRichAdd].asInt(), from);
    floatPoints(GainKind::Charm, packet[field::kCharmAdd].asInt(), to);
    table_popups::tellPlayerCardOfGift(receiver, giftId);
}

// Gold arrives as a total and is overwritten, but the value is a gain and is added: 120 charm and
// a value of 5 make 125. Unlike a gift, the same packet must therefore not be booked twice.
void TableScene::handle_commonOrder(const JPacket& packet, const Party& who) {
    const int type = packet[field::kType].asInt();
    if (type != GainKind::Rich && type != GainKind::Charm) return;

    const int uid = packet[field::kUid].asInt();
    const int charm = packet[field::kValue].asInt();
    const auto handle_recvAddRichOrCharm = [&](auto& player) {
        player.money = packet[field::kMoney].asInt();
        addTo(player.charmCount, charm);
    };
    if (uid == model().uid) {
        handle_recvAddRichOrCharm(model());
        showOwnMoney();
    }
    // The model and the seat record keep separate counts, so for the own player the gain is added
    // once to each.
    if (PlayerModel* player = recordOf(who, uid)) {
        handle_recvAddRichOrCharm(*player);
        who.showMoney();
        floatPoints(GainKind::Charm, charm, who);
    }
    model().updateMoneyInRoom();
}

void TableScene::openCardOf(const PlayerModel& player, CardCommands commands,
                            std::function<Json::Value(bool magic)> aim) {
    // `aim` is captured by value because the card calls back long after openCardOf has returned.
    const auto send = [this, aim](int command, bool magic, const char* key, int value) {
        JPacket packet(command, {{key, value}});
        // The target's fields are written last, so one with the same name as `key` would replace
        // the chosen value.
        const Json::Value fields = aim(magic);
        for (const std::string& name : fields.getMemberNames()) packet.tojson()[name] = fields[name];
        client().send(std::move(packet));
    };
    // The seat id that the card reports is ignored, since `aim` names the target.
    const auto requestSendGift = [=](int, int gift) { send(commands.gift, false, "gift_id", gift); };
    const auto requestSendMagic = [=](int, int item) {
        // The card counts magic items from 0 and the command from 1, so items 0 to 5 go out as 1
        // to 6. The check takes the card's number, before the 1 is added.
        if (table_popups::mayThrowMagic(item)) send(commands.magic, true, "type", item + 1);
    };
    table_popups::openPlayerCard(player, {this, requestSendGift}, {this, requestSendMagic});
}

}  // namespace game
