#include "tables/kit/table_scene.h"

#include "core/bridge.h"
#include "core/checked.h"
#include "core/commands.h"
#include "core/model.h"
#include "core/screens.h"
#include "core/sign_in_again.h"
#include "core/sound.h"
#include "protocol/fields.h"
#include "widgets/alert_dialog.h"
#include "widgets/level.h"

namespace game {

namespace field = protocol::field;

namespace {

using protocol::kSnapshot;
/// After a longer absence, what has queued up is too old to replay.
constexpr int kLongestAbsence = 15;

}  // namespace

TableScene::TableScene(const TableLink& link) : link_(link), connection_(describeConnection()) {
    model().inTable = true;
    model().resumedInTable = false;
    model().switchingTable = 0;
    model().chatAutoPlay = 1;
    model().setGameGiftAddRichSelector({this, &TableScene::listenGameModelCallback});

    Level::setLevel(0);
    loadSheets({"Room/room-chat", "Common/Setting/setting"});
    sound().PlayBgSound(roomMusic(link.roomType));
    listenForBack();
    everyFrame(&TableScene::updateGame);
}

Own<Scene> TableScene::wrap(Own<TableScene> table) {
    auto scene = make<Scene>();
    scene->addChild(std::move(table), 0, kMainLayerTag);
    return scene;
}

void TableScene::loadSheets(std::initializer_list<const char*> sheets) {
    for (const char* sheet : sheets) pictures::addSheet(sheet);
}

void TableScene::updateGame() {
    // A table that gives way to another screen, while it fades out or before it starts to, leaves its connection to
    // the next: what it would still read could send the player somewhere else from there.
    if (!director().isCurrent(*this)) return;
    if (model().resumedInTable) return catchUpAfterAbsence();
    // From one classic room to another, the loader needs this very connection.
    if (model().switchingTable == 1 && &tableClient(model().curRoomID) == &client()) return stopPolling();
    // Mends a switch undone: the table that was left, caught up after an absence, would reconnect and sign in again,
    // and the server would take the player back from the next. Should the entry fail, the table carries on from here.
    if (screens::enteringRoom()) return;
    // What the broken connection still reports would count as new failures, and mend it behind the question.
    if (question_) return;

    pollConnection(connection_, losses_);
}

void TableScene::receive(const JPacket& packet) {
    if (packet.cmd() == kSnapshot) resyncWait_ = false;
    if (!resyncWait_) handler_cmd(packet);
}

void TableScene::catchUpAfterAbsence() {
    if (++resumeFrames_ < link_.resumeFrames) return;
    resumeFrames_ = 0;
    model().resumedInTable = false;
    if (wall_clock::seconds() - model().backgroundTime <= kLongestAbsence) return;
    std::vector<JPacket> departures;
    drainConnection(connection_, [&](const JPacket& packet) {
        if (link_.departureCommand != 0 && packet.cmd() == link_.departureCommand) departures.push_back(packet);
    });
    for (const JPacket& packet : departures) handler_cmd(packet);
    if (!leaving_) resynchronise();
}

void TableScene::resynchronise() {
    resyncWait_ = link_.waitsForSnapshot;
    sendAsPlayer(link_.resyncCommand);
}

void TableScene::sendAsPlayer(int command) {
    client().send(command, {{field::kUid, model().uid}, {field::kVid, kVenueId}, {field::kSkey, model().skey}});
}

JPacket TableScene::loginGame() const {
    JPacket login(protocol::kLogin,
                  {{field::kUid, model().uid}, {field::kVid, kVenueId}, {field::kSkey, model().skey}});
    if (link_.sendsZid) login.tojson()[field::kZid] = 0;
    return login;
}

Connection TableScene::describeConnection() {
    const bool betting = RoomType::usesBettingCommands(link_.roomType);
    return {
        .rules = link_.rules,
        .client = [this]() -> TcpClient& { return client(); },
        .login = [this] { return loginGame(); },
        .receive = [this](const JPacket& packet) { receive(packet); },
        .reconnect = [this] { netError(AlertDialog::kOk); },
        .warn = [betting] { showToast(betting ? "网络异常" : XOLModel::getStr("room_reconnet")); },
        .giveUp =
            [this, betting](TcpEvent) {
                question_ = AlertDialog::startAlertDialog(AlertDialogKind::Question);
                question_->setString(XOLModel::getStr(betting ? "gameLoadScene_loadAgain" : "room_net_error"));
                question_->setSelector({this, &TableScene::netError});
            },
        // A table on its way out leaves a broken connection broken.
        .lossNow = [this] { return leaving_ ? OnFailure::Ignore : OnFailure::Count; },
    };
}

void TableScene::netError(int answer) {
    question_ = nullptr;
    const RoomModel* venue = lookup(model().venues, link_.roomType);
    if (answer != AlertDialog::kOk || !venue) return screens::goToHall();
    client().set_host_port(venue->ip, venue->port);
    client().connect();
    onReconnect();
}

void TableScene::leaveTable(bool disconnect) {
    beginLeaving();
    stopPolling();
    client().send(protocol::kLeave);
    if (disconnect) client().disconnect(false);
    screens::goToHall();
}

void TableScene::handler_server_login_err_uc(const JPacket& packet) {
    handler_server_login_err_uc(packet, XOLModel::getStr("room_saft_title"), signedInElsewhereQuestion());
}

void TableScene::handler_server_login_err_uc(const JPacket& packet, const std::string& title, const std::string& text) {
    if (packet[field::kCode].asInt() != kSignedInElsewhere) return;
    model().stopHeartbeat();
    stopPolling();
    client().send(protocol::kLeave);
    askToSignInAgain(title, text);
}

void TableScene::listenGameModelCallback(int /*uid*/, int charm) {
    client().send(protocol::kCharm.request, {{field::kType, GainKind::Charm}, {field::kValue, charm}});
}

const char* roomMusic(int roomType) {
    return tableKind(roomType).music;
}

}  // namespace game
