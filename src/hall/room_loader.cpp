/*
 * Polls its way into the room named by the model's curRoomID. A RoomLoader requests the port,
 * waits for the answer, connects the table's client, logs in, and then shows the table, follows
 * the server to another room, or gives up. One scheduled method drives both stages, and a flag
 * tells it which one is due. The two subclasses supply the look and the reaction to failure: an
 * overlay that removes itself, and a scene of its own that asks whether to try again.
 */
#include "hall/room_loader.h"

#include "core/bridge.h"
#include "core/checked.h"
#include "core/commands.h"
#include "core/deployment.h"
#include "core/model.h"
#include "core/screens.h"
#include "core/sound.h"
#include "core/table_kinds.h"
#include "core/utils.h"
#include "hall/hall_rules.h"
#include "hall/scenery.h"
#include "net/clients.h"
#include "net/connection_rules.h"
#include "net/web_agent.h"
#include "protocol/fields.h"
#include "widgets/alert_dialog.h"

namespace game {

namespace field = protocol::field;

namespace {

using protocol::kLogin;
using protocol::kLoginAccepted;
using protocol::kMoved;

// shown() finds the overlay by this tag among the running scene's children, which is how a second
// one is avoided.
constexpr int kOverlayTag = 166223;
constexpr int kOverlayZ = 20000;
// Ahead of every button beneath it, at whatever depth that was built.
constexpr int kOverlayPriority = -20000;
constexpr Vec2 kSceneSpinner{640, 70};

const std::string& retryText() {
    return XOLModel::getStr("common_retry_Network");
}

// The table comes from curRoomID, not from the venue, so curRoomID must already name this venue's
// room type.
void connectTo(const RoomModel& venue) {
    const TableKind& table = tableKind(model().curRoomID);
    if (table.beforeConnect) table.beforeConnect();
    TcpClient& client = table.client();
    client.set_host_port(venue.ip, venue.port);
    client.connect();
}

}  // namespace

RoomLoader::RoomLoader(float pollSeconds, std::string host) : host_(std::move(host)) {
    listenForBack();
    every(pollSeconds, &RoomLoader::updateGame);
    web().doRoomPort(model().curRoomID);
}

void RoomLoader::updateGame() {
    // The screen beneath is leaving, as the player has gone elsewhere: the room is not to be shown any more.
    if (!director().isCurrent(*this)) return;
    connecting_ ? pollRoomServer() : pollPort();
}

// A pending answer changes nothing and is looked at again on the next tick. A failed request gives
// up with an empty toast, so the only message is the one from cancelCallback(); an answer without
// a port brings a toast of its own as well.
void RoomLoader::pollPort() {
    const WebAnswer answer = web().answer(WebTag::GamePort);
    if (answer.pending()) return;
    if (!answer.received()) {
        return giveUp({}, fmt::format("curRoomID={}, status={}", model().curRoomID, static_cast<int>(answer.status())));
    }

    RoomModel* venue = lookup(model().venues, model().curRoomID);
    // The player is told of the network, as for any failed entry; whoever reads the log learns what is missing.
    if (!venue) log("room type {} has no venue in the venue list", model().curRoomID);
    if (!venue || !answer.data().has("port")) return giveUp(answer.desc(retryText()));
    venue->port = answer.data()["port"].asInt();
    // A given host wins over the address in the venue list; with an empty one, as LoadTable
    // passes, the listed address stays.
    if (!host_.empty()) venue->ip = host_;
    connectTo(*venue);
    connecting_ = true;
}

void RoomLoader::pollRoomServer() {
    const auto handle = [this](const JPacket& reply) { onReply(reply); };
    // The client is looked up by curRoomID on each call instead of being held, because moveTo()
    // can change the room while this poll goes on, and the next login must then go to the new
    // table's client.
    pollConnection({
        .rules = connection_rules::kRoomEntry,
        .client = []() -> TcpClient& { return tableClient(model().curRoomID); },
        .login =
            [] {
                const XOLModel& state = model();
                return JPacket(
                    kLogin,
                    {{field::kUid, state.uid}, {field::kVid, kVenueId}, {field::kZid, 0}, {field::kSkey, state.skey}});
            },
        .receive = handle,
        // A reply that cannot be read is a refusal like any other.
        .receiveUnreadable = handle,
        .giveUp =
            [this](TcpEvent failure) {
                giveUp(retryText(), failure == TcpEvent::CONNECT_ERROR_RES ? "tcp connect error" : "tcp disconnect");
            },
    });
}

void RoomLoader::onReply(const JPacket& reply) {
    if (reply.cmd() == kLoginAccepted) {
        cancel(&RoomLoader::updateGame);
        return screens::goToTable(model().curRoomID, Transition::fade(0.5f));
    }
    const int code = reply[field::kCode].asInt();
    // After a successful move the poll stays scheduled and connecting_ stays true, so the coming
    // ticks log in to the new room without asking for a port again.
    if (code == kMoved && moveTo(reply[field::kVid].asInt(), reply[field::kZid].asInt())) return;
    giveUp(retryText(), fmt::format("reveive data ok but code={}", code));
}

// Returns false with nothing changed when the venue list has no such room, and onReply() then
// gives up. Otherwise the connections are reset while curRoomID still names the old table;
// switching the room first would reset the new table's client and leave the old one as it was.
bool RoomLoader::moveTo(int roomType, int port) {
    RoomModel* venue = lookup(model().venues, roomType);
    if (!venue) return false;

    CCTcpClient::getInstance().reset_connect();
    RoomMillion2TcpClient::getInstance().reset_connect();
    tableClient(model().curRoomID).reset_connect();

    model().curRoomID = roomType;
    // The table would otherwise lay out the wrong number of cards.
    model().fiveCardRoom = isFiveCardRoom(roomType);
    venue->port = port;
    connectTo(*venue);
    showToast(XOLModel::getStr("common_systemHelp_backRoom"));
    return true;
}

// An empty toast shows nothing and an empty report logs no event, so a caller passes just what it
// has. The subclass is told last in either case.
void RoomLoader::giveUp(const std::string& toast, const std::string& report) {
    cancel(&RoomLoader::updateGame);
    if (!toast.empty()) showToast(toast);
    if (!report.empty()) TCEvent("enterRoom", fmt::format("enter room: uid={}, {}", model().uid, report));
    cancelCallback();
}

newLoadTabel* newLoadTabel::startRoomLoadTabel() {
    if (auto* loader = shown()) return loader;
    return director().runningScene()->add<newLoadTabel>({.z = kOverlayZ, .tag = kOverlayTag});
}

newLoadTabel* newLoadTabel::shown() {
    Scene* scene = director().runningScene();
    return scene ? scene->child<newLoadTabel>(kOverlayTag) : nullptr;
}

void newLoadTabel::enter(int roomType, bool propShortcut) {
    // The loader takes its answers for the current room: another room asked for meanwhile would be connected to the
    // first one's port, and keep it.
    if (shown()) return;
    XOLModel& state = model();
    // The room and its flags must be in place before the overlay is built, because its constructor
    // asks for the port of curRoomID at once.
    state.curRoomID = roomType;
    state.matchEntry = 0;
    state.propShortcut = propShortcut;
    state.fiveCardRoom = isFiveCardRoom(roomType);
    startRoomLoadTabel();
}

newLoadTabel::newLoadTabel() : RoomLoader(0.5f, deployment().roomServerHost) {
    listenForTouches(kOverlayPriority);
    sound().StopBgSound();
    add<Sprite>({.at = screenCenter()}, "newRes/Load/loading-bg.png");
    spinner_ = add<Sprite>({.at = screenCenter()}, "loading-0.png");
    spinner_->run(act::forever(Utils::getAnimate("loading-%d.png", 0, 17, 0.1f)));
}

void newLoadTabel::cancelCallback() {
    showToast(XOLModel::getStr("common_network_abnormal"));
    sound().PlayBgSound(kHallMusic);
    stopRoomLoadTabel();
}

// The overlay stays in the scene for another 0.3 seconds. Until it is removed shown() still finds
// it, so a call of enter() in that time does nothing.
void newLoadTabel::stopRoomLoadTabel() {
    spinner_->setVisible(false);
    run(act::sequence(act::delay(0.3f), act::removeSelf()));
}

Own<Scene> LoadTable::scene() {
    return sceneOf<LoadTable>();
}

LoadTable::LoadTable() : RoomLoader(0.3f, {}) {
    add<Sprite>({.at = screenCenter()}, kTitlePicture);
    add<Sprite>({.at = kSceneSpinner}, "Common/Loading/status1.png")->run(act::forever(act::rotateBy(1, 360)));
}

void LoadTable::onBack() {
    alertDialog(XOLModel::getStr("common_enquire_exit"), kExitQuestion);
}

void LoadTable::cancelCallback() {
    AlertDialog* dialog = AlertDialog::startAlertDialog(AlertDialogKind::Question);
    dialog->setString(XOLModel::getStr("common_network_abnormal"));
    dialog->setSelector(quitCallback);
    CCTcpClient::getInstance().disconnect(false);
}

// OK builds a new LoadTable, whose constructor sends a fresh port request for the same curRoomID.
// Any other answer leads to the hall.
void LoadTable::quitCallback(int answer) {
    answer == AlertDialog::kOk ? director().replaceScene(scene()) : screens::goToHall();
}

}  // namespace game
