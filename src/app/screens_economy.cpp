#include "app/not_open_yet.h"
#include "core/screens.h"

namespace game::screens {

void openRecharge(int) {
    notOpenYet();
}

void openBankruptOffer() {
    notOpenYet();
}

void openPayChooser(const std::string&, const std::string&, Callback<int>) {
    notOpenYet();
}

void openShop(Node&, int) {
    notOpenYet();
}

void openRelief(Node&) {
    notOpenYet();
}

void openPrizeWheel() {
    notOpenYet();
}

void openEventPanel() {
    notOpenYet();
}

void closeEventPanel() {
    constexpr int kEventPanelTag = 437;
    if (Scene* scene = director().runningScene()) scene->removeChild(kEventPanelTag);
}

void openSafeBox(Node&) {
    notOpenYet();
}

void openPiggyBank() {
    notOpenYet();
}

void openRedPackets() {
    notOpenYet();
}

void openRedeemCode() {
    notOpenYet();
}

void openFireworks() {
    notOpenYet();
}

void startLottery() {}

void stockItems(JsonView) {}

}  // namespace game::screens
