/*
 * Sets up and resets the one shared model object, keeps the chat history of each kind of table,
 * and runs the money tree's clock. Setup numbers the seats before any table uses them. The tree's
 * age is set once from two times and then counted up by a one-second timer, both writing the same
 * two fields.
 */
#include "core/model.h"

#include "core/bridge.h"
#include "core/checked.h"
#include "core/deployment.h"
#include "core/services.h"
#include "core/table_kinds.h"
#include "net/web_answer.h"

namespace game {
namespace {

constexpr std::size_t kChatHistoryLength = 30;
constexpr int kSecondsAnHour = 3600;
constexpr int kTreeFullGrown = 8 * kSecondsAnHour;
// So reset clears indices 0 to 6 of the baccarat seats and leaves index 7 onwards alone.
constexpr std::size_t kBaccaratTableSeats = 7;  // The player's own record, behind them, survives a reset.

void numberSeats(std::span<PlayerModel> seats) {
    int id = 0;
    for (PlayerModel& seat : seats) seat.seatId = id++;
}

void emptySeats(std::span<PlayerModel> seats) {
    for (PlayerModel& seat : seats) seat.reset();
}

}  // namespace

const std::string XOLModel::appVersion = GAMEHALL_VERSION;

XOLModel& XOLModel::getInstance() {
    return processService<XOLModel>([] { return new XOLModel; }, [](XOLModel& made) { made.init(); });
}

void XOLModel::init() {
    signKey = deployment().signKey;
    numberSeats(classicSeats);
    for (auto* seats : {&contestSeats, &baccaratSeats, &chairSeats, &animalsSeats}) numberSeats(*seats);
    for (const TableKind& kind : tableKinds()) {
        // Once for each table, whose second room shares its history.
        if (kind.welcome && chatHistory(kind.roomType).empty()) {
            recordChat(kind.roomType, {.name = "鹤汀斋", .str = kind.welcome});
        }
    }
    deleteRoomAllVoice();
}

void XOLModel::reset() {
    emptySeats(classicSeats);
    emptySeats(std::span(baccaratSeats).first(kBaccaratTableSeats));
    for (auto* seats : {&contestSeats, &chairSeats, &animalsSeats}) emptySeats(*seats);
    static_cast<HandValues&>(*this) = {};
}

XOLModel::ChatHistory& XOLModel::chatHistory(int roomType) {
    return this->*tableKind(roomType).chatHistory;
}

// The new message goes in at the back before the trim, so a full history of 30 grows to 31 and
// then loses its oldest.
void XOLModel::recordChat(int roomType, const MsgData& message) {
    ChatHistory& history = chatHistory(roomType);
    history.push_back(message);
    while (history.size() > kChatHistoryLength) history.pop_front();
}

bool XOLModel::cutCurentScreen(const std::string& file) {
    const auto screen = director().capture();
    const auto path = files::writablePath() / safeFileName(file);
    pictures::forget(path.string());
    return screen && screen->saveJpeg(path);
}

// The subtraction is done in 64 bits and then clamped to int. An age of 5400 gives treeHours 1 and
// treeSeconds 5400: the seconds hold the whole age, not the rest after the hours.
void XOLModel::setTreeAge(int planted, int now) {
    const int age = saturate(std::int64_t{now} - planted);
    treeHours = age / kSecondsAnHour;
    treeSeconds = treeHours > 0 ? age : age % kSecondsAnHour;
}

void XOLModel::startCountdownTime() {
    every(1, &XOLModel::updateCountdownTime);
}

void XOLModel::updateCountdownTime() {
    // Capping before adding holds a full-grown tree still: 28800 becomes 28799, then 28800 again,
    // which is 8 hours.
    treeSeconds = std::min(treeSeconds, kTreeFullGrown - 1) + 1;
    treeHours = treeSeconds / kSecondsAnHour;
}

// A player who has not signed in yet, with LoginKind::None, gets the same slot as a guest.
WebTag XOLModel::signInTag() const {
    return loginKind == LoginKind::Account ? WebTag::Login : WebTag::AutoRegister;
}

}  // namespace game
