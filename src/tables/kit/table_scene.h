#pragma once

#include <array>

#include "core/prelude.h"
#include "core/records.h"
#include "core/table_kinds.h"
#include "net/connection_rules.h"
#include "tables/kit/effects.h"

namespace game {

class AlertDialog;

/// How one kind of table keeps in touch with its server.
struct TableLink {
    int roomType;
    int resyncCommand;
    /// Whether all that arrives between a request to resynchronise and the snapshot is dropped.
    bool waitsForSnapshot = false;
    /// A player's leaving the table, which still counts when what queued up during a long absence is dropped: a
    /// player put out of the room meanwhile gets no answer to the request to resynchronise.
    int departureCommand = 0;
    int resumeFrames = 60;
    ConnectionRules rules = connection_rules::kTable;
    bool sendsZid = false;
};

/// Somebody at the table, as a gift or a gain of charm finds them.
struct Party {
    PlayerModel* player = nullptr;  ///< Null for one of the crowd.
    Vec2 point;
    /// How gained points stand at `point` (see XOLModel::showSomeAdd); without it they are not shown.
    std::optional<int> align;
    Callback<> showMoney;  ///< Redraws the record's gold.
};

/// The commands with which a table's server takes a gift and a magic item from a player's card.
struct CardCommands {
    int gift;
    int magic;
};

/// The layer of a table's scene: the connection loop, and the messages that mean the same at every table.
/// It takes one response a frame, logs in whenever the socket connects, and reconnects when it breaks. Past the
/// table's number of failures in a row it asks whether to reconnect, and waits for the answer.
class TableScene : public Layer {
public:
    /// A scene around a new table.
    template <std::derived_from<TableScene> Table, class... Terms>
    static Own<Scene> sceneOf(Terms&&... terms) {
        return wrap(make<Table>(std::forward<Terms>(terms)...));
    }

    int roomType() const { return link_.roomType; }
    TcpClient& client() const { return tableClient(link_.roomType); }

    /// Hands a packet to the table, as the loop does.
    void receive(const JPacket& packet);

protected:
    /// Marks the model as in a table, sets the pop-up depth to 0, starts the room's music and listens for the back key.
    explicit TableScene(const TableLink& link);

    virtual void handler_cmd(const JPacket& packet) = 0;
    /// The model's gold has changed: redraw the own purse, if the table has one apart from the seats.
    virtual void showOwnMoney() {}
    /// A new connection is on its way.
    virtual void onReconnect() {}

    static void loadSheets(std::initializer_list<const char*> sheets);

    // --- The connection

    /// Sends the command with "uid", "vid" and "skey".
    void sendAsPlayer(int command);
    /// Asks for a new snapshot.
    void resynchronise();
    /// From now on a broken connection is not mended.
    void beginLeaving() { leaving_ = true; }
    void stopPolling() { cancel(&TableScene::updateGame); }
    /// Stops polling, tells the server and goes to the hall.
    void leaveTable(bool disconnect);
    /// A refused login. If the account is in use elsewhere, the stay ends and the player is asked to sign in again.
    void handler_server_login_err_uc(const JPacket& packet);
    void handler_server_login_err_uc(const JPacket& packet, const std::string& title, const std::string& text);

    // --- Beside the game. What these do not draw, the table draws itself with `effects` and `bubbles`.

    /// Puts a chat line or a face into the history and the open panel, and fetches its recording. `speaker` is for
    /// messages that do not name their sender.
    void recordChat(const JPacket& packet, const PlayerModel* speaker = nullptr);
    /// Books a gift to both parties and the model, and shows it.
    void handle_sendGift(const JPacket& packet, const Party& from, const Party& to, const effects::GiftLook& look = {});
    /// Books and shows charm that `who` has gained away from the table.
    void handle_commonOrder(const JPacket& packet, const Party& who);
    /// Opens the card of somebody at the table. A gift or a magic item chosen on it goes out as its command, with the
    /// fields by which `aim(magic)` names its target at that moment; a magic item only if it may be thrown now.
    void openCardOf(const PlayerModel& player, CardCommands commands, std::function<Json::Value(bool magic)> aim);

private:
    static Own<Scene> wrap(Own<TableScene> table);

    Connection describeConnection();
    void updateGame();
    void catchUpAfterAbsence();
    /// The login that the loop sends whenever the socket connects.
    JPacket loginGame() const;
    void netError(int answer);
    void listenGameModelCallback(int uid, int charm);

    TableLink link_;
    Connection connection_;
    /// Whether to reconnect, while it stands unanswered: until then the table neither reconnects nor asks again.
    Handle<AlertDialog> question_;
    int resumeFrames_ = 0;
    int losses_ = 0;
    int lastChatKey_ = 0;
    bool resyncWait_ = false;
    bool leaving_ = false;
};

/// The background music of a RoomType.
const char* roomMusic(int roomType);

/// The tunes that drown a three-card table's music while an all-in lasts, one of them picked at random.
inline constexpr std::array<const char*, 2> kAllInTunes{"Sound/roomallin1.mp3", "Sound/roomallin2.mp3"};

}  // namespace game
