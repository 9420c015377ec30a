// The bets of the hundred-player table: the player's taps, the repeat bet, and the chips of everybody else.

#include "core/achievements.h"
#include "core/bridge.h"
#include "core/checked.h"
#include "core/model.h"
#include "core/sound.h"
#include "protocol/fields.h"
#include "tables/banker/banker_scene.h"
#include "tables/banker/spots.h"
#include "tables/kit/table_popups.h"
#include "tables/kit/table_toasts.h"

namespace game::banker {

namespace field = protocol::field;

namespace {

constexpr const char* kBetSound = "Sound/coins_fly_in_short.mp3";
// Anyone with less gold than this is offered more instead of betting, even if the chip is
// affordable: 9,000 gold and a chip of 1,000 is still turned away.
constexpr int kLeastGold = 10'000;

const Refusals kRefusals{kLongToast,
                         {
                             {BetRefusal::NotNow, "当前状态不能下注"},
                             {BetRefusal::IsBanker, "自己是庄家不能下注"},
                             {BetRefusal::TooLittleGold, "下注额超过自己的金币数"},
                             {BetRefusal::NoSuchArea, "不是下注的区域"},
                             {BetRefusal::BeyondBank, "下注总额超过庄家的金币"},
                             {BetRefusal::AreaFull, "该区域下注已达到上限，试试下注其他区域吧！！"},
                         }};

}  // namespace

// Sends one bet and locks further taps until the server has answered. The acceptance, the refusal
// and the start of the next betting time each release the lock. The column on screen is turned
// into the server's area id first, as the two may differ.
void RoomMillion2Scene::betCallback(int column) {
    if (bankerModel().betLocked) return;
    model().payKind = PayKind::Recharge;
    const int chip = buttons_->selector().selected();
    if (chip > model().money || model().money < kLeastGold) return table_popups::offerMoreGold();

    // The stake that the classic table recorded, if there is one.
    const int mark = model().myStakeMark;
    // The mark carries the stake on top of a base, so a mark at or below the base means no stake
    // and is sent as 0. With a base of 1000, a mark of 1005 would give 5.
    const int recorded = mark > XOLModel::kStakeMarkBase ? mark - XOLModel::kStakeMarkBase : 0;
    bankerModel().betLocked = true;
    client().send(
        Request::Bet,
        {{field::kSeatid, getSeatidByPos(column)}, {"my_bet", recorded}, {"my_cout", 1}, {field::kMyMoney, chip}});
}

// Both refusals return before the button is hidden, so the player can try again. Once the bets are
// sent the button goes, so that they are not sent twice.
void RoomMillion2Scene::betAgainCallback() {
    if (repeatRefused_) return showToast("下注总额超过玩家金币，下注失败！");
    if (repeat_.cost() > model().money) {
        return showToast(fmt::format("重复押注需{}您金币不足，重复下注失败！", repeat_.cost()));
    }

    repeat_.replay([this](int index, int gold) {
        // The same lock as for a tap, so the player cannot add chips by hand while the repeated
        // bets wait for an answer.
        bankerModel().betLocked = true;
        client().send(Request::Bet, {{field::kSeatid, index + 1}, {"my_cout", 1}, {field::kMyMoney, gold}});
    });
    buttons_->setRepeatBetsBtnVisable(false);
}

void RoomMillion2Scene::forgetStakes() {
    repeat_.forget();
    buttons_->setRepeatBetsBtnVisable(false);
}

void RoomMillion2Scene::showWager(const betting::Wager& wager) {
    // Area ids start at 1 and the chip display counts from 0, so area 3 is passed as 2.
    tips_->chips().showBetAnimation(wager.area - 1, wager.holder, wager.uid, wager.gold, wager.bets);
    chairs().playUserBet(wager.holder, getPlayerPos(spotsOf(wager.area).column));
}

// --- The server's messages

void RoomMillion2Scene::handler_server_bet_start_bc(const JPacket& packet) {
    RoomMillion2Model& table = bankerModel();
    table.bettingType = packet[field::kBettingType].asInt();
    // A bet from the last round may have stayed without an answer, and its lock must not block
    // this one.
    table.betLocked = false;
    table.bettingOpen = true;
    tips_->setMyBetVisible(false);
    ownPrize_ = 0;
    buttons_->board().setAllBetDesk(true);
}

void RoomMillion2Scene::handler_server_my_bet_uc(const JPacket& packet) {
    const int area = packet[field::kSeatid].asInt();
    const int hand = getPosBySeatid(area);
    const int chair = packet[field::kPuntoId].asInt();
    bankerModel().betLocked = false;
    model().piggyMoney = packet[field::kPiggyMoney].asInt();
    setOwnGold(packet[field::kMoney].asInt());
    chairs().updateSitUserMoney(chair, model().money);
    // Lock and gold are brought up to date before this check, so they are right even if the area
    // is unknown. Everything below uses the area or its place as an index.
    if (!isArea(area) || !isArea(hand)) return;

    // book decides whether this stake ends the offer to repeat. Only then does the button go and
    // the achievement count.
    if (repeat_.book(hand - 1, packet[field::kCount].asInt())) {
        buttons_->setRepeatBetsBtnVisable(false);
        achievementModel().checkplayewr(1);
    }
    // The first figure is the player's own stake, the second the total of the area.
    tips_->setMyBetValue(hand, packet[field::kCount].asInt());
    tips_->setBetValue(hand, packet[field::kBetMoney].asInt());
    if (bankerModel().bettingType == kOneAreaOnly) buttons_->hideAllBetVisbleBut(hand);

    chipCount_.addOwnChip(area);
    if (!chairs().occupant(chair)) sound().playEffect(kBetSound);
    showWager({.area = area, .holder = chair, .uid = model().uid, .bets = 1});
}

void RoomMillion2Scene::handler_server_my_bet_err_uc(const JPacket& packet) {
    bankerModel().betLocked = false;
    kRefusals.tell(packet[field::kCode].asInt());
}

void RoomMillion2Scene::handler_server_all_bet_bc(const JPacket& packet) {
    chipCount_.forEachOtherChair(packet.view(), model().uid, [this](int chair, JsonView record) {
        chairs().updateSitUserMoney(chair, record[field::kMoney].asInt());
    });

    // In 64 bits, because totals that each fit an int may not fit as a sum: three of 1,000,000,000
    // are already too many for 32 bits.
    std::int64_t onTable = 0;
    // Entries are read from index 1 up to kAreas. Each names its own area, so their order in the
    // packet does not matter.
    for (int i = 1; i <= kAreas; ++i) {
        const int total = packet[field::kBets][i][field::kBetMoney].asInt();
        tips_->setBetValue(getPosBySeatid(packet[field::kBets][i][field::kSeatid].asInt()), total);
        onTable += total;
    }
    // The bank has to cover what lies on the table and the repeat bet together. With 900,000
    // staked, a repeat of 200,000 is refused for a bank of 1,000,000. The flag is only raised
    // here, never lowered, and betAgainCallback checks it before the player's own gold.
    if (banker().money < onTable + repeat_.cost()) repeatRefused_ = true;

    const std::vector<betting::Wager> wagers = chipCount_.update(packet.view(), model().uid);
    // One sound for the whole batch, however many chips fly.
    if (!wagers.empty()) sound().playEffect(kBetSound);
    for (const betting::Wager& wager : wagers) showWager(wager);
}

void RoomMillion2Scene::handler_server_bet_stop_bc(const JPacket& packet) {
    for (const JsonView area : packet[field::kBets])
        tips_->setBetValue(getPosBySeatid(area[field::kSeatid].asInt()), area[field::kBetMoney].asInt());
    // The lock of a pending bet is left alone here; the server's answer or the next start clears
    // it.
    bankerModel().bettingOpen = false;
    tips_->countdown().stopBetTime();
    tips_->banners().showStateTip(false);
    buttons_->setRepeatBetsBtnVisable(false);
    buttons_->board().setAllBetDesk(false);
}

}  // namespace game::banker
