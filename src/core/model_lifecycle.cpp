#include "core/bridge.h"
#include "core/model.h"
#include "core/pause_timer.h"
#include "core/screens.h"
#include "core/table_kinds.h"
#include "core/utils.h"
#include "net/clients.h"
#include "widgets/alert_dialog.h"

namespace game {
namespace {

constexpr int kLongestAbsence = 600;

}  // namespace

void XOLModel::GameResum() {
    after(1, &XOLModel::listnerGameResum);
}

void XOLModel::listnerGameResum() {
    PauseTimer::getInstance().startScheduler();

    const int now = Utils::getCurrentSecTime();
    if (now - backgroundTime > kLongestAbsence) {
        backgroundTime = now;
        showToast(getStr("xolmodel_relogin_over_time"));
        inTable = false;
        resumedInTable = false;  // No table is left to clear it, and it would keep every effect silent.
        CCTcpClient::getInstance().reset_connect();
        CCTcpClient::getInstance().reset_response_queue();
        // Mends stale gold: the hundred-player table's away listening would read out what the absence queued up,
        // and put its old balances over the new one. Its connection stays.
        RoomMillion2TcpClient::getInstance().reset_response_queue();
        return screens::goToLoading();
    }

    // Of the classic rooms, only the first six have their connection checked.
    constexpr int kLastWatchedClassicRoom = 6;
    const bool watchedRoom =
        !RoomType::isClassic(curRoomID) || (curRoomID >= 1 && curRoomID <= kLastWatchedClassicRoom);
    // Mends a switch that ended in the hall: a switch to another game made just before the check has closed the old
    // table's connection and not yet opened the new one's, which is the entry's to open, or to give up on.
    if (inTable && watchedRoom && !tableClient(curRoomID).isConnect() && !screens::enteringRoom()) {
        resumedInTable = false;
        screens::goToHall();
        showToast(getStr("xolmodel_relogin_room_link_out"));
    }
}

void XOLModel::relogin() {
    after(0, &XOLModel::checkRelogin);
}

void XOLModel::checkRelogin() {
    screens::goToLoading();
}

void XOLModel::quitCallback(int answer) {
    if (answer == AlertDialog::kOk) return screens::goToLoading();
    quitGame();
}

void XOLModel::quitGame() {
    director().end();
    toExitGame();
}

}  // namespace game
