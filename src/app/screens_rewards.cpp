#include "app/not_open_yet.h"
#include "core/screens.h"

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
    notOpenYet();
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
