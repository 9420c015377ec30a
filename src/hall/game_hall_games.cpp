/*
 * Switches the hall between its strip of game tiles and a horizontal list of classic rooms, and
 * takes the player from a tap to a table. The Classic tile builds the list; a tap on one of its
 * cells is then checked against the room's status and gold limits. The outcome is entry, a move to
 * a suitable room, or an offer whose answer comes back through czCallBack. Gold, venues and the
 * list's last position are kept in the shared model, so they outlast the list view.
 */
#include "core/bridge.h"
#include "core/checked.h"
#include "core/deployment.h"
#include "core/model.h"
#include "core/screens.h"
#include "core/sound.h"
#include "core/utils.h"
#include "hall/game_hall.h"
#include "hall/hall_rules.h"
#include "hall/room_loader.h"
#include "net/web_agent.h"
#include "widgets/widgets.h"

namespace game {
namespace {

constexpr Vec2 kRoomList{700, 286};
constexpr Size kRoomListView{1160, 380};
constexpr Size kRoomCell{300, 300};
constexpr Vec2 kRoomPicture{150, 150};
constexpr Vec2 kRoomTerms{150, 0};

void openGoldRecharge() {
    constexpr int kGoldTab = 1;
    model().payKind = PayKind::Recharge;
    screens::openRecharge(kGoldTab);
}

void sendToRecharge() {
    showToast("金币不足，请充值");
    openGoldRecharge();
}

/// "底注 100 入场 2000 起", with the amounts in yellow.
void addTerms(Node& cell, const RoomModel& room) {
    struct Word {
        std::string text;
        Color color;
        float gapBefore;
    };
    const Word words[] = {{"底注", kWhite, 0},
                          {Utils::parseNums2(room.baseMoney), ink::kYellow, 3},
                          {"入场", kWhite, 8},
                          {Utils::parseNums2(room.minMoney), ink::kYellow, 3},
                          {"起", kWhite, 3}};

    auto* plate = cell.add<Sprite>({.at = kRoomTerms}, "Hall/hall_room_infobg.png");
    auto* line = plate->add<Node>({});
    float x = 0;
    for (const auto& [text, color, gapBefore] : words) {
        const TextStyle style{.size = 20, .color = color};
        x = line->add<Label>({.at = {x + gapBefore, 0}, .anchor = anchor::kLeft}, text, style)->bounds().right();
    }
    line->setPosition(plate->size().center() - Vec2{x / 2, 0});
}

}  // namespace

// Removes any room list first, so initRoomList can build a new one without leaving the old one on
// screen. The back button belongs to the rooms; the update button and the offers belong to the
// tiles and also need their flags in the model.
void GameHall::showListChrome(bool forTiles) {
    const XOLModel& state = model();
    Level::setLevel(0);
    if (roomList_) roomList_->remove();
    backButton_->setVisible(!forTiles);
    updateButton_->setVisible(forTiles && state.updateAvailable);

    const bool monthlyOffer = state.payShowOpen && state.newGiftOpen && state.monthPayCount == 0;
    layout_->node("Image_yue_bg")->setVisible(forTiles && monthlyOffer);
    layout_->node("btn_yue_chong")->setVisible(forTiles && monthlyOffer);
    layout_->node("btn_oneGetMore")->setVisible(forTiles && state.weekOpen);
    layout_->node("Button_14")->setVisible(forTiles && state.payShowOpen && state.ticketOpen);
    layout_->node("btn_friend")->setVisible(forTiles && state.friendOpen);
}

void GameHall::newHallGameItemList() {
    model().hallListMode = HallList::Tiles;
    showListChrome(true);
    tiles_->show();
}

void GameHall::initRoomList() {
    XOLModel& state = model();
    state.hallListMode = HallList::Rooms;
    showListChrome(false);
    tiles_->hide();

    // Missing and hidden rooms are left out, so a cell's index is not its room id. With rooms 1, 2
    // and 4 shown, index 2 stands for room 4, which is why setItemId stores the id for ItemClick.
    std::vector<int> shown;
    for (int id = 1; id <= kLastListedRoom; ++id) {
        const RoomModel* room = lookup(state.venues, id);
        if (room && room->status != VenueStatus::Hidden) shown.push_back(id);
    }

    const int count = static_cast<int>(shown.size());
    roomList_ = add<MyListView>(
        {.at = kRoomList, .anchor = anchor::kCenter, .z = kLayoutZ},
        ListShape{.view = kRoomListView, .cell = kRoomCell, .columns = count, .axis = ListAxis::Horizontal});
    roomList_->listener = this;
    for (int index = 0; index < count; ++index) {
        Node* cell = roomList_->getItem(index);
        roomList_->setItemId(index, shown[index]);
        cell->add<Sprite>({.at = kRoomPicture}, fmt::format("Hall/hall-room{}.png", shown[index]));
        addTerms(*cell, state.venues[shown[index]]);
    }
    // The lowest x that still fills the view: five rooms give 1160 - 1500 = -340, three fit and
    // give 0. A position saved at -340 is pulled to -40 if just four rooms are listed now.
    const float farthest = std::min(0.0f, kRoomListView.width - count * kRoomCell.width);
    roomList_->initPositionX(std::max(state.roomListPosition, farthest));
}

// A tile stays locked while totalBoard is below its number of rounds; reaching exactly that number
// opens it.
void GameHall::newBtnCallBack(HallGameTile tile) {
    sound().playGameEffect(GameEffectId::Click);
    if (tile == HallGameTile::Classic) {
        initRoomList();
        model().matchEntry = 1;
    } else if (const int needed = roundsToUnlock(tile); model().totalBoard < needed) {
        showToast(fmt::format("必须在拼三张玩够{}局才会解锁", needed));
    } else {
        newLoadTabel::enter(roomTypeOf(tile), propShortcutOf(tile));
    }
}

void GameHall::ItemClick(int index) {
    XOLModel& state = model();
    // Saved before any of the exits below, so that initRoomList can bring the list back to the
    // same place.
    state.roomListPosition = roomList_->getCurPositionX();
    const int id = roomList_->getItemId(index);
    const RoomModel& room = state.venues[id];

    if (room.status == VenueStatus::Closed) return showToast(XOLModel::getStr("gameHall_waitfor_open"));
    if (state.money < room.minMoney) return offerCheaperRoom(id, room.minMoney);
    // A maxMoney of -1 means no upper limit. Without that test every player with gold would count
    // as too rich for such a room.
    if (room.maxMoney != -1 && state.money >= room.maxMoney) {
        showToast(XOLModel::getStr("gameHall_hasTurnTo_suitableRoom"));
        return fastEnterGame();
    }
    newLoadTabel::enter(id, true);
}

// Room 1 serves as the measure of the cheapest. If the player cannot afford even that, there is no
// cheaper room to offer and the recharge screen opens at once. Otherwise the price follows the
// room tapped: room 3 suggests 10 yuan for 100000 gold, room 4 suggests 30 for 300000.
void GameHall::offerCheaperRoom(int roomId, int minMoney) {
    constexpr int kGoldForYuan = 10000;
    const RoomModel* cheapest = lookup(model().venues, 1);
    if (!cheapest || model().money < cheapest->minMoney) return sendToRecharge();

    const int yuan = roomId <= 3 ? 10 : 30;
    AlertDialog* dialog = AlertDialog::startAlertDialog(AlertDialogKind::CheaperRoom);
    dialog->setCZTip1Str(fmt::format("您的金币不足该场最低限制{}", minMoney),
                         XOLModel::getStr("gameHall_getGold_first"),
                         fmt::format("是否花费{}元购买{}金币？如有问题请联系官方QQ群:{}", yuan, yuan * kGoldForYuan,
                                     deployment().supportGroup));
    dialog->setSelector({this, &GameHall::czCallBack});
}

void GameHall::fastEnterGame() {
    if (const auto room = pickClassicRoom(model().venues, model().money)) return newLoadTabel::enter(*room, true);

    AlertDialog* dialog = AlertDialog::startAlertDialog(AlertDialogKind::BuyOffer);
    dialog->setCZTip2Str({}, XOLModel::getStr("gameHall_enquire_buyGold_label"));
    dialog->setSelector({this, &GameHall::czCallBack});
}

// Unlike fastEnterGame, it goes to the recharge screen without asking when no room suits.
void GameHall::quickStart() {
    const auto room = pickClassicRoom(model().venues, model().money);
    if (!room) return sendToRecharge();
    // Rooms count from 1 and the guide array from 0, so room 3 reads entry 2. If that entry is 1,
    // quickStartRoom turns room 3 into 203.
    const int guide = web().cachedData(WebTag::XolConfig)["guide"][*room - 1].asInt();
    newLoadTabel::enter(quickStartRoom(*room, guide), true);
}

void GameHall::czCallBack(int answer) {
    // The dialogs of offerCheaperRoom and fastEnterGame both answer here, but the code compares
    // with CheaperRoomAnswer alone. Should the two values drift apart, the build stops instead of
    // a purchase answer being misread.
    static_assert(CheaperRoomAnswer::kRecharge == BuyOfferAnswer::kBuy, "both offers share this answer");
    if (answer == CheaperRoomAnswer::kPlayCheaper) fastEnterGame();
    if (answer == CheaperRoomAnswer::kRecharge) openGoldRecharge();
}

}  // namespace game
