/*
 * Runs the draw screen: it shows pot, price and recent winners from the shared model, asks the
 * server for a draw and lets the wheel play out the answer. Diamonds and free draws are written to
 * the model as soon as the answer comes, but the money and the pot wait in win_ until the first
 * firework, so the pot label does not change early. bookWin hands them over once, from the shown
 * win, from the screen's exit or where no spin starts. The draw button is off from the request
 * until a failure, a shown win or a prize the wheel lacks.
 */
#include "economy/wheels/luck_draw.h"

#include "core/bridge.h"
#include "core/model.h"
#include "core/screens.h"
#include "core/sound.h"
#include "core/utils.h"
#include "economy/recharge_layer.h"
#include "economy/reward_parts.h"
#include "net/await_answer.h"
#include "net/web_agent.h"

namespace game {
namespace {

constexpr int kTouchPriority = -20;
constexpr int kWinnersShown = 20;
constexpr float kJackpotSeconds = 3;

JsonView prizes() {
    return gameConfig()["lucky_draw"]["list"];
}

int price() {
    return JsonView(model().luckyDrawRecord)["need_rmb"].asInt();
}

void fillWinner(ui::Widget& row, JsonView winner) {
    // Each x below is measured from the label before it, so the name has to be set first;
    // "Label_get" then starts 1 past its right edge.
    row.label("Label_uname")->setText(Utils::parseName(4, winner["uname"].asString()));
    row.label("Label_get")->setX(row.label("Label_uname")->bounds().right() + 1);
    row.label("Label_nums")->setX(row.label("Label_get")->bounds().right() + 1);
    row.label("Label_nums")->setText(Utils::parseNums6(winner["money"].asInt64()));
    row.label("Label_time")->setText(Utils::getCurTimeYMDHMS(winner["create_time"].asInt()));
}

}  // namespace

// Cuts digits off the text, so nothing is rounded: "123456789" becomes "1/234" in Yi, "12345678"
// becomes "1234/56" in Wan, and "1234" stays whole. Expects plain digits, as the length alone
// picks the unit. An empty text gives "0".
PotDisplay displayOfPot(std::string_view pot) {
    const auto inUnits = [pot](std::size_t zeros, std::size_t decimals) {
        const std::size_t whole = pot.size() - zeros;
        return fmt::format("{}/{}", pot.substr(0, whole), pot.substr(whole, decimals));
    };
    if (pot.size() > 8) return {inUnits(8, 3), PotDisplay::Unit::Yi};
    if (pot.size() > 4) return {inUnits(4, 2), PotDisplay::Unit::Wan};
    return {pot.empty() ? "0" : std::string(pot)};
}

LuckDraw::LuckDraw()
    : LayoutScreen("UI/LayerLuckDraw.json", {.depth = 0, .dim = 100, .touchPriority = kTouchPriority}) {
    layout().onPress("Button_close", [this] {
        sound().playGameEffect(GameEffectId::Close);
        close();
    });
    layout().onPress("Button_charge", [] { screens::openRecharge(RechargeTab::Diamonds); });
    layout().onPress("Button_btn", {this, &LuckDraw::startDraw});
    layout().label("Label_price")->setText(std::to_string(price()));
    for (int i = 0; i < std::min(prizes().size(), SpinMotion::kSectors); ++i) {
        layout().image({"Image_icon{}", i + 1})->setPicture(prizePicture(prizes()[i]));
        layout().label({"Label_reward_{}", i + 1})->setText(prizes()[i]["name"].asString());
    }
    drive_ = add<WheelDrive>({}, *layout().node("Image_draw"), [this](int burst) {
        if (burst == 1) showWin();
    });
    layout().scrollView("ScrollView_history")->setTouchable(false);
    showWinners();
    refresh();
    everyFrame(&LuckDraw::refresh);
}

void LuckDraw::refresh() {
    const XOLModel& state = model();
    layout().label("Label_drawnums")->setText(std::to_string(state.freeTimes));
    layout().node("Image_rmb")->setVisible(state.freeTimes < 1);
    layout().node("Label_price")->setVisible(state.freeTimes < 1);
    layout().node("Label_free")->setVisible(state.freeTimes >= 1);

    const PotDisplay pot = displayOfPot(state.luckyDrawPond);
    ui::ImageView& unit = *layout().image("Image_jackpot");
    layout().atlasLabel("AtlasLabel_pot")->setText(pot.digits);
    unit.setPicture(pot.unit == PotDisplay::Unit::Yi ? "UI/xol/LayerLuckDraw/yi.png" : "UI/xol/LayerLuckDraw/wan.png");
    unit.setVisible(pot.unit != PotDisplay::Unit::None);
}

void LuckDraw::showWinners() {
    const JsonView winners = JsonView(model().luckyDrawRecord)["data"];
    layout()
        .scrollView("ScrollView_history")
        ->fill("UI/LuckDrawItem.json", std::min(winners.size(), kWinnersShown),
               [&](ui::Widget& row, int i) { fillWinner(row, winners[i]); });
}

void LuckDraw::startDraw() {
    XOLModel& state = model();
    if (state.freeTimes < 1) {
        state.payKind = PayKind::Recharge;
        if (state.rmb < price()) {
            showToast("您的钻石不足～～");
            return screens::openRecharge(RechargeTab::Diamonds);
        }
    }
    // Off before the request goes out, so a second press cannot start another draw while this one
    // runs.
    layout().button("Button_btn")->setTouchable(false);
    awaitAnswer(*this, web().doLuckyDrawStart(state.uid), &LuckDraw::listenServerCallBack);
}

void LuckDraw::listenServerCallBack(const WebAnswer& answer) {
    ui::Button& button = *layout().button("Button_btn");
    if (!answer.ok()) {
        button.setTouchable(true);
        return showToast(answer.desc(kRequestFailed), kShortToast);
    }
    model().rmb = answer.data()["cur_rmb"].asInt();
    model().freeTimes = answer.data()["free_times"].asInt();
    win_ = answer.data().value();
    if (drive_->spinTo(prizes(), answer.data()["id"].asInt(),
                       [this](JsonView prize) { prizeKind_ = prize["type"].asInt(); }))
        return;
    // No sector holds the prize, so no firework will come to call showWin; the win is handed over
    // now.
    bookWin();
    button.setTouchable(true);
}

/// Hands over what the answer held, if it has not been yet.
void LuckDraw::bookWin() {
    // The reset below makes a second call do nothing, so the exit after a shown win does not book
    // it twice.
    if (!win_) return;
    model().money = JsonView(*win_)["cur_money"].asInt();
    model().luckyDrawPond = JsonView(*win_)["pond"].asString();
    win_.reset();
}

// Runs 0.3 seconds after the wheel's rest, when prizeKind_ is already set. The amount and the new
// winner's row are read from win_, so bookWin, which empties it, must come after them.
void LuckDraw::showWin() {
    const int amount = JsonView(*win_)["property"].asInt();
    Json::Value& winners = editJson(model().luckyDrawRecord, {"data"});
    if (!winners.isArray()) winners = Json::arrayValue;
    winners.insert(0, makeJson({{"uname", model().name},
                                {"money", std::to_string(amount)},
                                {"create_time", JsonView(*win_)["time"].asString()}}));
    showWinners();
    bookWin();

    sound().playEffect("Sound/luckdraw.mp3");
    XOLModel::showSomeAdd(prizeKind_, amount, 0);
    if (prizeKind_ == RewardKind::Jackpot) playJackpot();
    layout().button("Button_btn")->setTouchable(true);
}

void LuckDraw::playJackpot() {
    pictures::addSheet("newRes/luckdraw/luckdraw_effect");
    Node& pot = *layout().node("Image_pot2");
    auto* lights = pot.add<Sprite>({.at = pot.size().center()}, "newRes/luckdraw/luck_draw05.png");
    lights->run(act::forever(Utils::getAnimate("newRes/luckdraw/luck_draw%02d.png", 5, 6, 0.1f)));
    // The animation above never ends by itself; this second action, running beside it, takes the
    // sprite away after 3 seconds.
    lights->run(act::sequence(act::delay(kJackpotSeconds), act::removeSelf()));
}

// Leaving while the wheel still turns would otherwise lose the local update of money and pot.
void LuckDraw::onExit() {
    bookWin();
}

}  // namespace game
