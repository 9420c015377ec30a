/*
 * Sets up the classic table and routes what reaches it. The constructor decides whether the venue
 * is a match, then builds scenery and layers and hands the layers to the base scene. Packets enter
 * through `handler_cmd`, and taps from the action bar and the back menu share `actionCallBack`;
 * each deals with what is particular to this table and passes the rest to `ThreeCardScene`. Match
 * state must be settled before the scenery is built, as the scenery reads it.
 */
#include "tables/classic/room.h"

#include "core/checked.h"
#include "core/model.h"
#include "protocol/fields.h"
#include "tables/classic/game_help.h"
#include "tables/classic/prop_dialogs.h"
#include "tables/kit/back_menu.h"
#include "tables/kit/table_popups.h"
#include "tables/threecard/flop_machine.h"

namespace game::classic {

namespace field = protocol::field;

using namespace threecard;

namespace {

using protocol::threecard::ClassicMessage;

constexpr TableTerms kTerms{.seats = kClassicSeats,
                            .raiseTop = 290,
                            .offerYuan = 10,
                            .serverCalls = false,
                            .showdownAt = 1,
                            .balanceAt = 3,
                            .resetAt = 3.3f};

constexpr Vec2 kRoomPictureAt{780, 410};
constexpr Vec2 kFlopAt{990, 135};
constexpr Vec2 kHornAt{640, 595};
constexpr Vec2 kMatchLabelAt{640, 634};
constexpr int kHornZ = 80;

}  // namespace

Room::Room()
    : ThreeCardScene({.roomType = model().curRoomID,
                      .resyncCommand = static_cast<int>(Request::Resync),
                      .waitsForSnapshot = true,
                      .departureCommand = static_cast<int>(Message::Left)},
                     model().classicSeats, kTerms) {
    model().hallListMode = HallList::Tiles;
    // No way into a table says whether it is a match; the venue does.
    const RoomModel* venue = lookup(model().venues, roomType());
    // Only a known venue whose start time is not -1 counts as a match: a start time of 0 gives 1,
    // while -1 or an unknown venue gives 0.
    model().matchEntry = venue && venue->startTime != -1 ? 1 : 0;
    // The history is kept per room type, not per table, so messages from an earlier table of this
    // type would otherwise show up here.
    model().chatHistory(roomType()).clear();
    loadSheets({"Room/classic"});
    addScenery();
    addFlopButton(kFlopAt);
    addLayers();
    table_popups::addHornBar(*top_, {.at = kHornAt, .z = kHornZ, .scale = 0.85f});
    checkNoSeeCard(-1);
    model().showNewSpringInScene(this, 2);
}

void Room::addScenery() {
    add<Sprite>({.at = screenCenter(), .z = -1}, "Room/room-bg.jpg");
    // Not every room type needs a picture of its own: type 7 looks for "Room/room-id7.png", and if
    // there is none the background stands alone.
    if (const std::string name = fmt::format("Room/room-id{}.png", roomType()); pictures::exists(name)) {
        add<Sprite>({.at = kRoomPictureAt, .anchor = anchor::kBottomLeft, .z = -1}, name);
    }
    // The match's progress sits in a well of its own, shown at a match venue only.
    auto* well = add<Sprite>({.at = kMatchLabelAt}, "room-match-bg.png");
    // Hidden rather than left out, so `matchLabel_` is valid at every venue.
    well->setVisible(model().matchEntry == 1);
    matchLabel_ = well->add<Label>({.at = {98, 15}}, "", TextStyle{.size = 21, .color = ink::kAmount, .bold = true});
}

// Creates the layers in their concrete types and keeps plain pointers to those the room addresses
// later. `initRoom` takes over the whole set, so `layers` must not be used after that call.
void Room::addLayers() {
    TableLayers layers;
    cardLayer_ = TableLayers::fill<RoomCard>(layers.cards);
    layers.chips = make<RoomChip>();
    infoLayer_ = TableLayers::fill<RoomInfo>(layers.info);
    actionLayer_ = TableLayers::fill<RoomAction>(layers.bar, roomType(), Callback<int>{this, &Room::actionCallBack});
    tipLayer_ = TableLayers::fill<RoomTip>(layers.tips);
    for (int position = 0; position < kSeats; ++position) {
        // Indexed by position on the screen, not by seat number; `player` converts with
        // `positionOf` before it looks here.
        players_[position] = TableLayers::fill<RoomPlayer>(layers.seats[position], position);
    }
    initRoom(std::move(layers));
}

void Room::handler_cmd(const JPacket& packet) {
    switch (packet.cmd()) {
        case Message::SatDown: return handler_server_login_succ_bc(packet);
        case Message::LoginRefused: return handler_server_login_err_uc(packet);
        case Message::Left: return handler_server_logout_succ_bc(packet);
        case Message::Snapshot: return handler_server_table_info_uc(packet);
        case Message::Ready: return handler_server_ready_succ_bc(packet);
        // Brings the button back, so that the player can try again after a refusal.
        case Message::ReadyRefused: return bar().setReadyVisible(true);
        case Message::HandStart: return handler_server_game_start_bc(packet);
        case Message::PreReady: return handler_server_game_preready_bc(packet);
        case Message::Chat: return handler_server_chat_bc(packet);
        case Message::Face: return handler_server_face_bc(packet);
        case Message::Money: return handler_server_update_info_uc(packet);
        case Message::Magic: return handler_server_bigface_bc(packet);
        case Message::LotteryWin: return handler_server_get_lottery_bc(packet);
        case Message::Gift:
            // A gift names both giver and receiver, each turned from the server's seat number into
            // a party at this table; the charm message below needs the sender alone.
            return handle_sendGift(packet, partyAt(seatOf(packet[field::kSeatid])),
                                   partyAt(seatOf(packet[field::kTargetSeatid])));
        case Message::Charm: return handle_commonOrder(packet, partyAt(seatOf(packet[field::kSeatid])));
        case ClassicMessage::TwoMoreCards: return handler_server_get_two_card(packet);
        case ClassicMessage::OwnFlop: return Handle_requestServerCard(packet);
        case ClassicMessage::OthersFlop: return Handle_Guangboxiaoxi(packet);
        default: return ThreeCardScene::handler_cmd(packet);
    }
}

// The prop dialogs need the player's own seat and keep a reference to it. Without a seat their
// codes fall through to the base scene like any other code not handled here.
void Room::actionCallBack(int code) {
    const PlayerModel* me = ownSeat();
    if (me && code == ActionCode::ForbiddenCard) return CardFobidden::startCardFobidden(*me);
    if (me && code == ActionCode::DoubleCard) return CardDouble::startCardDouble(*me);
    if (me && code == ActionCode::ChangeCard) return RoomChangeCard::startRoomChangeCard(*me);
    // Does not return: the hand is counted here, and the fold itself is still carried out by the
    // base scene through the default case.
    if (code == ActionCode::Fold) countPlayedHand();
    switch (code) {
        case ActionCode::Ready: return getReady();
        case MenuAction::ChangeTable: return client().send(Request::ChangeTable);
        case MenuAction::Leave: return leave();
        case MenuAction::Rules: return GameHelp::startGameHelp();
        default: return ThreeCardScene::actionCallBack(code);
    }
}

void Room::onBack() {
    const BackMenu::Entries entries{{MenuAction::Leave, {"return_a.png", "return_b.png"}},
                                    {MenuAction::ChangeTable, {"change_a.png", "change_b.png"}},
                                    {MenuAction::Rules, {"cards_a.png", "cards_b.png"}},
                                    {MenuAction::Settings, {"set_a.png", "set_b.png"}}};
    // The menu feeds its codes into the same handler as the action bar; Settings has no case there
    // and goes on to the base scene. The flop results are forgotten after every choice, whichever
    // it was.
    BackMenu::startRoomBack(entries, {this, [this](int code) {
                                          actionCallBack(code);
                                          FanpaijiLayer::forgetResults();
                                      }});
}

// Leaving ends the player's part in the hand as folding does, so it is counted here as well;
// `handCounted_` is there to keep one hand from counting twice.
void Room::leave() {
    leaveTable(false);
    countPlayedHand();
}

// Aiming at seat 3 from seat 1 gives just the target 3; with `magic` the sender's seat 1 is added.
Json::Value Room::aimAt(int seat, bool magic) const {
    Json::Value aim = makeJson({{field::kTargetSeatid, seat}});
    if (magic) aim[field::kSeatid] = model().mySeat;
    return aim;
}

}  // namespace game::classic
