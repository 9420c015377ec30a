#include "tables/animals/jackpot_popups.h"

#include <fmt/chrono.h>

#include "core/utils.h"
#include "widgets/avatar.h"

namespace game::animals {
namespace {

constexpr int kDepth = 90;
constexpr const char* kRing = "UI/xol/LayerLottery/touxiangkuang.png";

std::string timeOf(JsonView record) {
    return fmt::format("{:%Y%m%d %H:%M}", fmt::localtime(static_cast<std::time_t>(record["ts"].asInt64())));
}

}  // namespace

RoomAnimalsJackPot::RoomAnimalsJackPot(const JackpotNews& news)
    : LayoutScreen("UI/LayerAnimalJackPot.json", {.depth = kDepth, .dim = 100}), news_(news) {
    setPanel(layout().image("Image_bg"));
    closeWith("Button_close");
    onClick("Button_shark", [this] { openRecords(false); });
    onClick("Button_pot", [this] { openRecords(true); });
    layout().label("Label_potmoney")->setText(std::to_string(news.total));
    initUI();
    scaleIn();
}

void RoomAnimalsJackPot::initUI() {
    if (news_.potWinners < 1 || news_.potRecords.empty()) return;
    const JsonView winner = JsonView(news_.potRecords)[0];
    for (const char* shown : {"Label_getmoney", "Label_playername", "Label_time"}) {
        layout().label(shown)->setVisible(true);
    }
    layout().label("Label_getmoney")->setText(Utils::parseNums6(winner["value"].asInt()));
    layout().label("Label_playername")->setText(Utils::parseName(6, winner["name"].asString()));
    layout().label("Label_time")->setText(timeOf(winner));
    ui::ImageView& avatar = *layout().image("Image_avatar");
    avatar.setVisible(true);
    showAvatarAt(avatar, ownerOf(winner), kRing);
}

void RoomAnimalsJackPot::openRecords(bool jackpot) {
    auto* records = startPopup<RoomAnimalsPotAndShark>({.z = 150, .tag = RoomAnimalsPotAndShark::kTag}, news_, jackpot);
    if (records == nullptr) return;
    // The list lies over this panel: one close cross at a time, the list's.
    ui::Button& close = *layout().button("Button_close");
    close.setVisible(false);
    records->setOnClosed({this, [&close] { close.setVisible(true); }});
}

RoomAnimalsPotAndShark::RoomAnimalsPotAndShark(const JackpotNews& news, bool jackpot)
    : LayoutScreen("UI/LayerPotmessage.json", {.depth = kDepth + 10, .dim = 100}) {
    setPanel(layout().image("Image_bg"));
    closeWith("Button_close");
    layout().image("Image_pot")->setVisible(jackpot);
    layout().image("Image_shark")->setVisible(!jackpot);
    initUI(jackpot ? news.potRecords : news.sharkRecords);
    scaleIn();
}

void RoomAnimalsPotAndShark::initUI(JsonView records) {
    ui::ScrollView& list = *layout().scrollView("ScrollView_0");
    layout().label("Label_null")->setVisible(records.size() == 0);
    list.setVisible(records.size() > 0);
    if (records.size() == 0) return;

    list.fill("UI/AnimalPotMessageItem.json", records.size(), [&](ui::Widget& row, int i) {
        const JsonView record = records[i];
        row.label("Label_time")->setText(timeOf(record));
        row.label("Label_money")->setText(Utils::parseNums6(record["value"].asInt()));
        row.label("Label_name")->setText(Utils::parseName(6, record["name"].asString()));
        showAvatarAt(*row.node("Image_avatar"), ownerOf(record), kRing);
    });
    list.jumpToTop();
}

}  // namespace game::animals
