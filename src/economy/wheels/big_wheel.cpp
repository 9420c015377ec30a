/*
 * Builds the wheel screen and takes a spin from the tap to the prize. A tap checks that the wheel
 * is open and the gold suffices, locks the button and asks the server; the answer updates the
 * balances and names the prize, and drive_ turns the disc to it. spinState_ follows this from
 * Asking through Turning to Idle, and while isSpinning() holds, the multiplier is fixed and
 * leaving needs a confirmation. The surrounding panel swaps the wheel for the exchange or its
 * records by tab.
 */
#include "economy/wheels/big_wheel.h"

#include "core/bridge.h"
#include "core/checked.h"
#include "core/model.h"
#include "core/screens.h"
#include "core/sound.h"
#include "economy/reward_parts.h"
#include "economy/wheels/exchange.h"
#include "net/await_answer.h"
#include "net/web_agent.h"
#include "protocol/web.h"
#include "widgets/alert_dialog.h"

namespace game {
namespace {

constexpr Vec2 kWheel{750, 376};
constexpr float kWheelScale = 0.84f;
constexpr Size kSector{176.6f, 225};
// This and kSectorName are measured within a sector, not on the screen; 88.3 is half the sector's
// width, which centres both.
constexpr Vec2 kSectorIcon{88.3f, 148};
constexpr Vec2 kSectorName{88.3f, 198};
constexpr Vec2 kHint{750, 148};
// Each stake multiplier with the place of its button; the number also picks the picture, as in
// "bigwheel_time5_a.png".
constexpr std::pair<int, Vec2> kMultipliers[] = {{1, {530, 95}}, {2, {750, 95}}, {5, {970, 95}}};

constexpr int kTopUpYuan = 5;
/// The server found too little gold after all: the player may press again.
using protocol::web::kSpinRefused;

// In the order in which the constructor adds the tabs; showMessage tells the pages apart by these
// numbers.
enum WheelTab { kWheelTab, kMallTab, kRecordTab };

JsonView prizes() {
    return gameConfig()["roulette"]["list"];
}

// Runs while the base class's argument is being worked out, so the sheet is added before
// TabbedPanel is built.
TabbedPanelStyle loadedStyle() {
    pictures::addSheet("BigWheel/bigwheel");
    return {.offset = {0, -10}, .title = "title.png"};
}

}  // namespace

WheelView::WheelView() {
    add<Sprite>({.scale = 4}, "zhuanpanbeijing.png");
    disc_ = add<Sprite>({}, "bigwheel_zp_2.png");
    add<Sprite>({}, "bigwheel_zp_1.png");
    // Prizes beyond the wheel's sectors are not drawn, and a shorter list leaves the remaining
    // sectors bare.
    for (int i = 0; i < std::min(prizes().size(), SpinMotion::kSectors); ++i) {
        // Each sector stands with its bottom middle on the disc's centre, so its rotation swings
        // it around the hub. As a child of the disc it turns along with it.
        auto* sector = disc_->add<Node>(
            {.at = disc_->size().center(), .anchor = anchor::kBottom, .rotation = SpinMotion::angleOf(i)});
        sector->setSize(kSector);
        sector->add<Sprite>({.at = kSectorIcon, .scale = 0.8f}, prizePicture(prizes()[i]));
        sector->add<Label>({.at = kSectorName}, prizes()[i]["name"].asString(),
                           TextStyle{.size = 24, .color = kBlack, .bold = true, .fitWidth = 130});
    }
}

// --- The wheel tab

BigWheelNewModel::BigWheelNewModel() {
    Node& disc = add<WheelView>({.at = kWheel, .scale = kWheelScale})->disc();
    drive_ = add<WheelDrive>({}, disc, [](int) { sound().playGameEffect(GameEffectId::Celebration); });
    start_ = addButton(*this, {.at = kWheel}, {"bigwheel_start_a.png", "bigwheel_start_b.png", "bigwheel_start_c.png"},
                       {130, 130}, {this, &BigWheelNewModel::ScollToolCallBack});
    add<Sprite>({.at = kHint}, "heng_bg3.png");
    addText(*this, kHint, "选择加倍，消耗翻倍回报也加倍！", 22, ink::kCaption);

    multipliers_ = add<Tab>({.anchor = anchor::kBottomLeft}, screenSize());
    for (const auto& [times, at] : kMultipliers) {
        const std::string picture = fmt::format("bigwheel_time{}", times);
        multipliers_->addItem({picture + "_a.png", picture + "_b.png"}, at, times);
    }
    multipliers_->setCur(multiplier_);
    multipliers_->setSelector({this, &BigWheelNewModel::tabCallBack});
}

void BigWheelNewModel::tabCallBack(int multiplier) {
    // Puts the mark back on the old multiplier. The prize is multiplied by multiplier_ only when
    // the spin is over, so a change on the way would announce an amount that was not staked.
    if (isSpinning()) return multipliers_->setCur(multiplier_);
    multiplier_ = multiplier;
}

void BigWheelNewModel::ScollToolCallBack() {
    XOLModel& state = model();
    if (!state.rouletteOpen) return showToast(XOLModel::getStr("common_without_opening"));
    state.payKind = PayKind::Recharge;
    // The stake grows with the multiplier: a minimum bet of 1000 at 5 needs 5000 gold. The product
    // is taken in 64 bits.
    if (state.checkNoMoney(std::int64_t{state.rouletteMinBet} * multiplier_, kTopUpYuan)) return;
    // Locked before the request goes out, so that one tap asks for one spin.
    start_->setEnabled(false);
    spinState_ = SpinState::Asking;
    awaitAnswer(*this, web().doBigWheelStart(multiplier_), &BigWheelNewModel::listenServerCallBack);
}

void BigWheelNewModel::listenServerCallBack(const WebAnswer& answer) {
    // Unlocked first so that the early returns leave a working button; a spin that does start
    // locks it again below.
    start_->setEnabled(true);
    if (answer.ret() == kSpinRefused) return;
    if (!answer.ok()) {
        // Any other refusal, or none at all, names no prize: the wheel would turn for ever, and nothing said why.
        spinState_ = SpinState::Idle;
        return showToast(answer.desc(kRequestFailed));
    }
    const JsonView data = answer.data();
    XOLModel& state = model();
    // The answer carries whole balances, which replace the local ones; nothing is added up here.
    state.money = data["cur_money"].asInt();
    state.rmb = data["cur_rmb"].asInt();
    state.coin = data["cur_coin"].asInt();
    state.doubleCard = data["double_card"].asInt();
    state.forbiddenCard = data["forbidden_card"].asInt();
    state.changeCard = data["change_card"].asInt();

    const bool spins = drive_->spinTo(prizes(), data["id"].asInt(), [this](JsonView prize) {
        start_->setEnabled(true);
        spinState_ = SpinState::Idle;
        // A prize of 200 at multiplier 5 is announced as 1000. Only the display is reckoned here,
        // as the balances were already taken from the answer.
        const int amount = saturate(std::int64_t{prize["property"].asInt()} * multiplier_);
        XOLModel::showSomeAdd(prize["type"].asInt(), amount, WheelDrive::kBurstGapSeconds);
    });
    // A prize that no sector shows would keep the wheel turning for ever, with the start locked.
    start_->setEnabled(!spins);
    spinState_ = spins ? SpinState::Turning : SpinState::Idle;
}

// --- The screen

BigWheelNewScene::BigWheelNewScene() : TabbedPanel(loadedStyle()) {
    for (const std::string tab : {"bigwheel_dbdzp", "bigwheel_dhsc", "bigwheel_dhjl"})
        addTab({tab + "_a.png", tab + "_b.png"});
    openTab(kWheelTab);
}

void BigWheelNewScene::showMessage(int tab) {
    if (tab == kWheelTab) setPage(make<BigWheelNewModel>());
    if (tab == kMallTab) setPage(make<ExchangeView>());
    if (tab == kRecordTab) {
        // Reset before the page is made, so that the records do not start from the count of an
        // earlier visit.
        model().shopRecordLoaded = 0;
        setPage(make<ExchangeNewRecord>());
    }
}

// On the other two tabs this just closes the panel. From an idle wheel it goes to the hall; during
// a spin it asks first, and any answer but kOk stays. The dialog's callback captures nothing, so
// it does not depend on this screen still being there.
void BigWheelNewScene::onBack() {
    const auto* wheel = dynamic_cast<BigWheelNewModel*>(page());
    if (!wheel) return close();
    if (!wheel->isSpinning()) return screens::goToHall();
    AlertDialog::startAlertDialog(AlertDialogKind::Question, XOLModel::getStr("bigWheel_quitLabel"), [](int answer) {
        if (answer == AlertDialog::kOk) screens::goToHall();
    });
}

}  // namespace game
