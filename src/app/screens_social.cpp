#include "app/not_open_yet.h"
#include "core/screens.h"

namespace game::screens {

void openGiftShow(const T_GiftUser&, const T_GiftUser&, const T_GiftInfo&) {
    notOpenYet();
}

void openLeaderboard(Node&, Callback<>) {
    notOpenYet();
}

void openOwnCard(Node&, const PlayerModel&) {
    notOpenYet();
}

void openMail(Node&) {
    notOpenYet();
}

void openFriends(Node&) {
    notOpenYet();
}

void openShare(Node&) {
    notOpenYet();
}

void openHelp(int) {
    notOpenYet();
}

Own<Node> makeHornBar() {
    return nullptr;
}

}  // namespace game::screens
