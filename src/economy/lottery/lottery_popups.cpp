/*
 * Fills the lottery's two popups. The winners are read from lottery() once, on construction, so a
 * list that arrives later shows only when the popup is opened again.
 */
#include "economy/lottery/lottery_popups.h"

#include "core/utils.h"
#include "economy/lottery/global_instance.h"
#include "protocol/fields.h"
#include "widgets/avatar.h"

namespace game {

namespace field = protocol::field;

LotteryHistory::LotteryHistory() : LayoutScreen("UI/LotteryHistory.json", {.depth = 0, .touchPriority = -150}) {
    setPanel(layout().node("Image_1"));
    closeWith("Button_close");

    const JsonView winners = lottery().potWinners;
    // The count comes separately from the list, so it is held to the list's size: a count of 12
    // with 10 entries makes 10 rows, and a negative one makes none.
    const int count = std::clamp(lottery().potWinnerCount, 0, winners.size());
    layout().label("Label_nowinner")->setVisible(count == 0);
    layout().scrollView("ScrollView_0")->fill("UI/LotteryItem.json", count, [&](ui::Widget& row, int i) {
        const JsonView winner = winners[i];
        row.label("Label_time")->setText(Utils::getTimeYMDHM(winner[field::kTs].asInt64()));
        row.label("Label_value")->setText(Utils::parseNums6(winner[field::kValue].asInt()));
        row.label("Label_name")->setText(Utils::parseName(6, winner[field::kName].asString()));
        showAvatarAt(*row.node("Image_avator"), ownerOf(winner), "UI/xol/LayerLottery/touxiangkuang.png");
    });
}

LotteryHelpScene::LotteryHelpScene() : LayoutScreen("UI/LotteryHelp.json", {.depth = 0, .touchPriority = -150}) {
    closeWith("Button_2");
}

}  // namespace game
