/*
 * Brings the game up at launch and pauses or resumes it as the application leaves and regains the
 * foreground. The constructor and destructor bracket two singletons, and onLaunch prepares files,
 * pictures, the banker model, the TCP clients and the dictionaries before it hands over to the
 * loading scene. readAhead stands apart because runGame calls it on a second thread while the
 * window opens. What has to outlast a stay in the background is kept in the shared model:
 * onBackground writes it there, and onForeground lets the model resume.
 */
#include "app/app_delegate.h"

#include "core/bridge.h"
#include "core/model.h"
#include "core/pause_timer.h"
#include "core/screens.h"
#include "core/table_kinds.h"
#include "core/utils.h"
#include "economy/lottery/global_service.h"
#include "engine/services/audio.h"
#include "hall/scenery.h"
#include "tables/banker/banker_model.h"
#include "widgets/alert_dialog.h"

namespace game {
namespace {

// A failed save can stay unreported for up to about this long, since the flag is looked at only
// once per interval.
constexpr float kStorageCheckSeconds = 5;
constexpr const char* kStorageFault = "磁盘已满或数据目录无法写入，\n游戏数据未能保存。\n请清理磁盘空间后再继续游戏。";

// Names go to pictures::addSheet as they stand, without a file extension. A sheet listed here is
// registered before the loading scene is created.
constexpr const char* kSharedSheets[] = {"Common/common",
                                         "Hall/GameHall",
                                         "Tree/Money_Tree",
                                         "Safebox/safebox",
                                         "Common/UserInfo/userinfo",
                                         "NewEvent/NewEvent",
                                         "ThroughField/ThroughField",
                                         "Room/chair_user",
                                         "Room/return",
                                         "newRes/newPlayerGift/newPlayerGift",
                                         "newRes/RedPackets/redpackets",
                                         "Room/baccarat/baccarat_btn",
                                         "Room/baccarat/baccarat",
                                         "Hall/hall_room_0",
                                         "Hall/hall_room_1",
                                         "Hall/hall_room_2",
                                         "Hall/hall_room_3",
                                         "Hall/hall_room_4",
                                         "Hall/hall_room_5",
                                         "Hall/hall_room_6",
                                         "Hall/hall_othereffect",
                                         "Hall/quick_start",
                                         "newRes/newChat/NewChat",
                                         "newRes/newChat/voiceChat",
                                         "newRes/allInEffect/my_qytx",
                                         "newRes/allInEffect/other_qytx",
                                         "newRes/allInEffect/hall_qytx1",
                                         "newRes/allInEffect/hall_qytx2",
                                         "newRes/allInEffect/hall_qytx3",
                                         "newRes/cardstype/cardstype",
                                         "Room/fanpaiji/flopMachine",
                                         "Hall/friend",
                                         "newRes/chip/newchip",
                                         "newRes/FireWorks/superFireWorks",
                                         "newRes/FireWorks/simpleFireWorks",
                                         "newRes/FireWorks/fireworks",
                                         "newRes/FireWorks/fireworksline",
                                         "newRes/levelGift/levelbox",
                                         "newRes/levelGift/playerExpUp",
                                         "newRes/levelGift/levelUp",
                                         "newRes/MillionRoom/RoomMillion",
                                         "newRes/MillionRoom/millionroom",
                                         "newRes/gameOut/game_out",
                                         "newRes/piggyBank/pig",
                                         "newRes/Load/loading",
                                         "newRes/LoadRward/load_reward",
                                         "newRes/newVip/newvip",
                                         "newRes/water_fer/waterandfer",
                                         "newRes/rewardEffect/reward_effect",
                                         "newRes/NewYear/newyearActiviy",
                                         "newRes/gifts/gift_23",
                                         "newRes/gifts/gift12",
                                         "newRes/gifts/gifts_4",
                                         "newRes/gifts/gifts_5_3",
                                         "newRes/gifts/gifts_9",
                                         "newRes/gifts/gifts_10",
                                         "newRes/gifts/gifts_11",
                                         "newRes/gifts/gifts_13",
                                         "newRes/gifts/gifts_14",
                                         "newRes/gifts/gifts_16",
                                         "newRes/gifts/gifts_78",
                                         "newRes/SetScene/SetScene",
                                         "newRes/dragontiger/dragontiger"};

}  // namespace

AppDelegate::AppDelegate() {
    GlobalInstance::getInstance();
    GlobalService::getInstance();
}

AppDelegate::~AppDelegate() {
    // The reverse of the constructor's order, so GlobalInstance is still there while GlobalService
    // is taken down.
    GlobalService::destroyInstance();
    GlobalInstance::destroyInstance();
}

// Runs twice in a normal start: on runGame's helper thread, then from onLaunch on the game's own
// thread. runGame waits for the first run before it constructs the delegate, so the two do not
// overlap.
void AppDelegate::readAhead() {
    for (const char* sheet : kSharedSheets) pictures::addSheet(sheet);
    // A title picture that tests false is skipped, and the launch goes on without it.
    if (const Picture title = pictures::get(kTitlePicture)) title.texture->prepare();
}

bool AppDelegate::onLaunch() {
    director().setDesignSize(kDesignSize, ResolutionPolicy::ExactFit);
    files::addSearchPath("UI");
    readAhead();

    XOLModel& state = XOLModel::getInstance();
    banker::bankerModel().init();
    // The list is derived from the table kinds, so the client of a table added there is
    // initialised here with no change to this loop.
    for (TcpClient* client : allTcpClients()) client->init();
    state.stringDict = loadDictionary("Language/string.xml");
    state.configDict = loadDictionary("gameconfig.xml");

    // The player is told once; the error stream hears of every failure.
    state.every(kStorageCheckSeconds, "storage", [told = false]() mutable {
        // The failure is asked for first on each tick, and the exchange runs only when there was
        // one. The first failure swaps told from false to true and opens the dialog; a second
        // finds true and opens nothing. The flag lives in the mutable lambda, so it lasts as long
        // as the timer keeps it.
        if (files::takeWriteFailure() && !std::exchange(told, true)) {
            AlertDialog::startAlertDialog(AlertDialogKind::Message, kStorageFault);
        }
    });

    // Comes last, so that the loading scene starts with the clients initialised and both
    // dictionaries in the model.
    screens::goToLoading();
    return true;
}

void AppDelegate::onBackground() {
    director().pause();
    audio().pauseMusic();
    audio().stopAllEffects();
    PauseTimer::getInstance().stopScheduler();
    model().backgroundTime = Utils::getCurrentSecTime();
    // The flag is only raised here. Going to the background outside a table leaves its earlier
    // value as it was.
    if (model().inTable) model().resumedInTable = true;
    engine::log("applicationDidEnterBackground");
}

void AppDelegate::onForeground() {
    engine::log("applicationWillEnterForeground");
    // The director runs again before the model resumes, so whatever GameResum starts meets a
    // running director. Music and the PauseTimer scheduler, both stopped by onBackground, are not
    // restarted directly here.
    director().resume();
    model().GameResum();
}

}  // namespace game
