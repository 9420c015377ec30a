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

constexpr std::size_t kShownRounds = 10;
constexpr Vec2 kFirstMark{395, 430};
constexpr Vec2 kMarkStep{60, -86};

}  // namespace

RoomMillion2JackPotLayer::RoomMillion2JackPotLayer(JsonView jackpot)
    : LayoutScreen("UI/LayerJackPot.json", {.depth = 90}) {
    setPanel(layout().image("ImageView_bg"));
    layout().atlasLabel("AtlasLabel_gold")->setText(std::to_string(jackpot[field::kTotalPot].asInt()));
    for (int share = 0; share < kShares; ++share) {
        layout().label({"Label_rate_{}", share})->setText(fmt::format("{}%", jackpot[field::kPotRatio][share].asInt()));
    }
    if (jackpot[field::kNumber].asInt() != 0) showWinner(jackpot[field::kHistory][0]);
}

void RoomMillion2JackPotLayer::showWinner(JsonView winner) {
    layout().atlasLabel("AtlasLabel_gold_0")->setText(betting::totalText(winner[field::kValue].asInt()));
    layout().label("Label_user_name")->setText(winner[field::kName].asString());
    layout().image("Button_headframe")->setVisible(true);
    showAvatarAt(*layout().image("ImageView_head"), ownerOf(winner));
}

RoomMillion2Luzi::RoomMillion2Luzi(const betting::History& history) : Popup({.depth = 70}) {
    addPanel("ThroughField/history_bg.png", {.at = screenCenter() - Vec2{0, 20}});
    marks_ = add<Node>({.z = 2, .name = "marks"});
    setLuziLayer(history);
}

void RoomMillion2Luzi::setLuziLayer(const betting::History& history) {
    marks_->removeChildren();
    Vec2 at = kFirstMark;
    for (const betting::Round& round : betting::newest(history, kShownRounds)) {
        for (const int area : kColumns) {
            if (const int* won = lookup(round, area - 1)) {
                marks_->add<Sprite>({.at = at}, *won != 0 ? "Throughfiel_win.png" : "Throughfiel_lose.png");
            }
            at.y += kMarkStep.y;
        }
        at = {at.x + kMarkStep.x, kFirstMark.y};
    }
}

}  // namespace game::banker
