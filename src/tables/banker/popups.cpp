/*
 * Fills two popups from data handed to them: the jackpot screen, laid out in a UI file and filled
 * from a packet, and the history panel, whose win and lose marks are drawn as a grid. The jackpot
 * screen sets its page and texts once, while it is constructed. The history panel leaves its marks
 * to a child node, which can be given a new history at any time.
 */
#include "tables/banker/popups.h"

#include "core/checked.h"
#include "protocol/fields.h"
#include "tables/banker/banker_rules.h"
#include "tables/betting/chip_rules.h"
#include "widgets/avatar.h"

namespace game::banker {

namespace field = protocol::field;

namespace {

constexpr int kShares = 3;
constexpr int kPages = 2;
constexpr int kShownPageZ = 10;
constexpr int kHiddenPageZ = 1;

constexpr std::size_t kShownRounds = 10;
constexpr Vec2 kFirstMark{395, 430};
// Rounds go to the right and columns downwards: the tenth round stands at x 395 + 9 * 60 = 935,
// the fourth column at y 430 - 3 * 86 = 172.
constexpr Vec2 kMarkStep{60, -86};

}  // namespace

RoomMillion2JackPotLayer::RoomMillion2JackPotLayer(const JPacket& jackpot, int type)
    : LayoutScreen("UI/LayerJackPot.json", {.depth = 90}), jackpot_(jackpot) {
    // Only the back key and a touch beside the panel close it.
    ui::Button* close = layout().button("Button_close");
    close->setEnabled(false);
    close->setVisible(false);
    setPanel(layout().image("ImageView_bg"));
    showShopInfo(type);
}

// The other page also loses its touch and goes to the back, so that it can't take taps meant for
// the shown one. A type other than 0 or 1 shows neither. Page 0 is filled whichever is shown.
void RoomMillion2JackPotLayer::showShopInfo(int type) {
    for (int page = 0; page < kPages; ++page) {
        ui::Widget* each = layout().widget({"Layer_type_{}", page});
        each->setVisible(page == type);
        each->setTouchable(page == type);
        each->setZ(page == type ? kShownPageZ : kHiddenPageZ);
    }
    initJackPotInfoView();
}

// Adds a new winner item at each call, so it is meant to run once for a screen. With a count of 0
// it returns before it reads the history, and the item stays as loaded.
void RoomMillion2JackPotLayer::initJackPotInfoView() {
    ui::Widget& page = *layout().widget("Layer_type_0");
    page.atlasLabel("AtlasLabel_gold")->setText(std::to_string(jackpot_[field::kTotalPot].asInt()));
    for (int share = 0; share < kShares; ++share) {
        page.label({"Label_rate_{}", share})->setText(fmt::format("{}%", jackpot_[field::kPotRatio][share].asInt()));
    }

    ui::Widget& winner = *page.widget("Panel_winner")->addChild(ui::load("UI/JackPotItem.json"));
    if (jackpot_[field::kNumber].asInt() == 0) return;
    const JsonView last = jackpot_[field::kHistory][0];
    winner.atlasLabel("AtlasLabel_gold_0")->setText(betting::totalText(last[field::kValue].asInt()));
    winner.label("Label_user_name")->setText(last[field::kName].asString());
    winner.image("Button_headframe")->setVisible(true);
    showAvatarAt(*winner.image("ImageView_head"), ownerOf(last));
}

RoomMillon2LuziPlan::RoomMillon2LuziPlan() {
    setName("marks");
}

// Draws everything anew after removing the old marks. Area ids start at 1 and a round's entries at
// 0. A round without an entry for an area leaves a gap there, but the row still advances, so the
// marks below keep their columns.
void RoomMillon2LuziPlan::setLuzi(const betting::History& history) {
    removeChildren();
    Vec2 at = kFirstMark;
    for (const betting::Round& round : betting::newest(history, kShownRounds)) {
        for (const int area : kColumns) {
            if (const int* won = lookup(round, area - 1)) {
                add<Sprite>({.at = at}, *won != 0 ? "Throughfiel_win.png" : "Throughfiel_lose.png");
            }
            at.y += kMarkStep.y;
        }
        at = {at.x + kMarkStep.x, kFirstMark.y};
    }
}

RoomMillion2Luzi::RoomMillion2Luzi(const betting::History& history) : Popup({.depth = 70}) {
    addPanel("ThroughField/history_bg.png", {.at = screenCenter() - Vec2{0, 20}});
    plan_ = add<RoomMillon2LuziPlan>({.z = 2});
    setLuziLayer(history);
}

void RoomMillion2Luzi::setLuziLayer(const betting::History& history) {
    plan_->setLuzi(history);
}

}  // namespace game::banker
