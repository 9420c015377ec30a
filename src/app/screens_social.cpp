#include "app/not_open_yet.h"
#include "core/screens.h"

namespace game::screens {

void openGiftShow(const T_GiftUser&, const T_GiftUser&, const T_GiftInfo&) {
    notOpenYet();
}

}  // namespace game::screens
