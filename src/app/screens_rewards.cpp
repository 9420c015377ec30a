#include "app/not_open_yet.h"
#include "core/screens.h"
#include "economy/red_packets/layer_new_year.h"

namespace game::screens {

void openTasks(Node&, Callback<int>) {
    notOpenYet();
}

void openWelfare(Node&, int, Callback<>, Callback<int>) {
    notOpenYet();
}

void openNewPlayerGifts() {
    notOpenYet();
}

void openMoneyTree() {
    notOpenYet();
}

void openCornucopia(Node&) {
    notOpenYet();
}

void openLuckDraw() {
    notOpenYet();
}

void openNewYearPackets() {
    LayerNewYear::start();
}

Own<Node> makeDailyBonus(Callback<>) {
    return nullptr;
}

Own<Node> makeNewPlayerPack() {
    return nullptr;
}

Own<Node> makeActivity() {
    return nullptr;
}

}  // namespace game::screens
