/*
 * Builds a drawer of buttons for the games that can be switched to, leaving out the one being
 * played, and carries out the switch on a tap. The tap is first turned into a room to enter, which
 * can fail for lack of money or of rounds played. Only then is the current table left, which is
 * refused to a player who is held there, and only after that does the room loader start. This
 * order keeps a tap that leads nowhere from costing the player the table.
 */
#include "hall/set_game_scene.h"

#include <ranges>

#include "core/bridge.h"
#include "core/leaving.h"
#include "core/model.h"
#include "core/screens.h"
#include "core/table_kinds.h"
#include "hall/hall_rules.h"
#include "hall/room_loader.h"
#include "net/web_agent.h"
#include "widgets/my_button.h"

namespace game {
namespace {

constexpr int kTag = 3115;
constexpr int kClassic = 1;
constexpr int kGoldTab = 1;

constexpr float kFirstBelowTop = 100;
constexpr float kStep = 130;
/// Where all six are on offer they stand closer, to fit.
constexpr float kCloseFirstBelowTop = 75;
constexpr float kCloseStep = 114;

// The classic rooms share one button, so every room from 1 to kLastListedRoom counts as game 1,
// while other games match by their own room number.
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
    // An empty room is tested first, so it is never dereferenced. Rooms count from 1 and the guide
    // list from 0: room 3 reads entry 2, and is returned only if that entry is 0.
    return room && web().cachedData(WebTag::XolConfig)["guide"][*room - 1].asInt() == 0 ? room : std::nullopt;
}

std::optional<int> targetOf(int game) {
    if (game == kClassic) return classicTarget();
    const auto unlockRounds = tableKind(game).tile.unlockRounds;
    // unlockRounds points to the model field that holds the requirement, and a table without one
    // needs 0. With 20 needed, a totalBoard of 19 gets the toast and 20 gets in.
    const int needed = unlockRounds ? model().*unlockRounds : 0;
    if (model().totalBoard >= needed) return game;
    showToast(fmt::format("必须在拼三张玩够{}局才会解锁", needed));
    return std::nullopt;
}

/// What keeps the player at the current table: a seat at the contest table, or the bank at a table with one.
Post postAt(const TableKind& table) {
    const XOLModel& state = model();
    const bool holds = table.post == Post::Seat ? state.mySeat != -1 : table.post == Post::Bank && state.isBanker == 1;
    return holds ? table.post : Post::None;
}

/// A banker or a seated contestant cannot leave, and is shown the list on which to step down instead.
bool leaveCurrentTable() {
    const TableKind& table = tableKind(model().curRoomID);
    TcpClient& client = table.client();
    if (!mayLeave(postAt(table))) {
        queue_asking::ask(client, table.queueCommand);
        return false;
    }
    if (table.switchWaitsForLeave) model().switchingTable = 1;
    client.send(protocol::kLeave);
    if (!table.keepsConnection) client.disconnect(false);
    return true;
}

}  // namespace

SetGameScene::SetGameScene() : Popup({.depth = 120, .dim = 0}) {
    Sprite* drawer = addPanel("setscene_di.png", {.at = {0, screenCenter().y}, .anchor = anchor::kLeft});
    addButton(*drawer, {.at = {drawer->width() - 45, drawer->height() / 2}}, {"shousuojian.png"}, {38, 64},
              &SetGameScene::stopSetGameScene);

    const auto offered = [](const TableKind& kind) { return kind.switcherPicture != nullptr; };
    // True when no offered game is the current one, so that none is skipped below. Six buttons
    // then end 75 + 5 * 114 = 645 below the top, while five at the wider step end at 100 + 4 * 130
    // = 620.
    const bool crowded = std::ranges::none_of(tableKinds() | std::views::filter(offered),
                                              [](const TableKind& kind) { return isCurrent(kind.roomType); });
    Vec2 at{drawer->width() / 2 - 26, drawer->height() - (crowded ? kCloseFirstBelowTop : kFirstBelowTop)};
    for (const TableKind& kind : tableKinds() | std::views::filter(offered)) {
        if (isCurrent(kind.roomType)) continue;
        addButton(*drawer, {.at = at, .tag = kind.roomType}, {kind.switcherPicture}, {120, 100},
                  &SetGameScene::buttonCallback);
        at.y -= crowded ? kCloseStep : kStep;
    }

    // The resting place must be read before the drawer is shifted left by its own width, out of
    // sight. That hidden place is then where the closing slide ends.
    const Vec2 shown = drawer->position();
    drawer->setX(-drawer->width());
    animateIn(act::moveTo(0.1f, shown), act::moveTo(0.15f, drawer->position()));
}

void SetGameScene::startSetGameScene() {
    startPopup<SetGameScene>({.tag = kTag});
}

void SetGameScene::stopSetGameScene() {
    Scene* scene = director().runningScene();
    if (auto* drawer = scene ? dynamic_cast<SetGameScene*>(scene->child(kTag)) : nullptr) drawer->close();
}

void SetGameScene::buttonCallback(int game) {
    const auto target = targetOf(game);
    if (target && leaveCurrentTable()) newLoadTabel::enter(*target, game == kClassic);
}

}  // namespace game
