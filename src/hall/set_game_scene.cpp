#include "hall/set_game_scene.h"

#include "core/bridge.h"
#include "core/leaving.h"
#include "core/model.h"
#include "core/screens.h"
#include "hall/hall_rules.h"
#include "hall/room_loader.h"
#include "net/clients.h"
#include "net/web_agent.h"
#include "protocol/banker.h"
#include "protocol/betting.h"
#include "protocol/threecard.h"
#include "widgets/my_button.h"

namespace game {
namespace {

constexpr int kTag = 3115;
constexpr int kClassic = 1;
constexpr int kGoldTab = 1;

constexpr std::pair<int, const char*> kGames[] = {
    {kClassic, "pinsanzhang.png"},       {RoomType::Banker, "bairenchang.png"},
    {RoomType::Dice, "yanhuizhan.png"},  {RoomType::Contest, "wanrenzhengba.png"},
    {RoomType::Baccarat, "aomenpk.png"}, {RoomType::DragonTiger, "dragontigerbtn.png"},
};

constexpr float kFirstBelowTop = 100;
constexpr float kStep = 130;
/// Where all six are on offer they stand closer, to fit.
constexpr float kCloseFirstBelowTop = 75;
constexpr float kCloseStep = 114;

bool isCurrent(int game) {
    const int room = model().curRoomID;
    return game == kClassic ? room >= 1 && room <= kLastListedRoom : room == game;
}

std::optional<int> classicTarget() {
    const auto room = pickClassicRoom(model().venues, model().money);
    if (!room) {
        model().payKind = PayKind::Recharge;
        showToast("金币不足，请充值");
        screens::openRecharge(kGoldTab);
    }
    return room && web().cachedData(WebTag::XolConfig)["guide"][*room - 1].asInt() == 0 ? room : std::nullopt;
}

std::optional<int> targetOf(int game) {
    if (game == kClassic) return classicTarget();
    const XOLModel& state = model();
    const int needed = game == RoomType::Banker     ? state.duwangchangOpenPlay
                       : game == RoomType::Baccarat ? state.baccaratOpenPlay
                                                    : 0;
    if (state.totalBoard >= needed) return game;
    showToast(fmt::format("必须在拼三张玩够{}局才会解锁", needed));
    return std::nullopt;
}

/// What keeps the player at the current table: a seat at the contest table, or the bank at a table with one.
Post postAt(int room) {
    const XOLModel& state = model();
    if (room == RoomType::Contest) return state.mySeat != -1 ? Post::Seat : Post::None;
    if (RoomType::isClassic(room)) return Post::None;
    return state.isBanker == 1 ? Post::Bank : Post::None;
}

/// The command that asks a table for the queue on which to give up a post there.
int queueOf(int room) {
    if (room == RoomType::Contest) return static_cast<int>(protocol::threecard::ContestRequest::QueueList);
    if (room == RoomType::Banker) return static_cast<int>(protocol::banker::Request::Queue);
    return static_cast<int>(protocol::betting::Request::Queue);
}

/// A banker or a seated contestant cannot leave, and is shown the list on which to step down instead.
bool leaveCurrentTable() {
    const int room = model().curRoomID;
    TcpClient& client = tableClient(room);
    if (!mayLeave(postAt(room))) {
        queue_asking::ask(client, queueOf(room));
        return false;
    }
    if (room == RoomType::Contest || RoomType::isClassic(room)) model().switchingTable = 1;
    client.send(protocol::kLeave);
    if (!RoomType::isClassic(room)) client.disconnect(false);
    return true;
}

}  // namespace

SetGameScene::SetGameScene() : Popup({.depth = 120, .dim = 0}) {
    Sprite* drawer = addPanel("setscene_di.png", {.at = {0, screenCenter().y}, .anchor = anchor::kLeft});
    addButton(*drawer, {.at = {drawer->width() - 45, drawer->height() / 2}}, {"shousuojian.png"}, {38, 64},
              [this] { close(); });

    const bool crowded = std::ranges::none_of(kGames, [](const auto& entry) { return isCurrent(entry.first); });
    Vec2 at{drawer->width() / 2 - 26, drawer->height() - (crowded ? kCloseFirstBelowTop : kFirstBelowTop)};
    for (const auto& [game, picture] : kGames) {
        if (isCurrent(game)) continue;
        addButton(*drawer, {.at = at, .tag = game}, {picture}, {120, 100}, &SetGameScene::buttonCallback);
        at.y -= crowded ? kCloseStep : kStep;
    }

    const Vec2 shown = drawer->position();
    drawer->setX(-drawer->width());
    animateIn(act::moveTo(0.1f, shown), act::moveTo(0.15f, drawer->position()));
}

void SetGameScene::startSetGameScene() {
    startPopup<SetGameScene>({.tag = kTag});
}

void SetGameScene::buttonCallback(int game) {
    const auto target = targetOf(game);
    if (target && leaveCurrentTable()) newLoadTabel::enter(*target, game == kClassic);
}

}  // namespace game
