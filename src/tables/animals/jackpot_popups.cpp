/*
 * Builds two pop-ups from one JackpotNews: a panel with the jackpot's total and its last winner,
 * and over it a list of either the jackpot's or the golden shark's records. The panel keeps a
 * reference to the news, because openRecords reads it again on a later touch, so the news must
 * outlive the panel. The list reads the news only while it is being constructed. Both fill their
 * widgets before they scale in.
 */
#include "tables/animals/jackpot_popups.h"

#include "core/sound.h"
#include "core/utils.h"
#include "protocol/fields.h"
#include "widgets/avatar.h"

namespace game::animals {

namespace field = protocol::field;

namespace {

constexpr int kDepth = 90;
constexpr const char* kRing = "UI/xol/LayerLottery/touxiangkuang.png";

// Neither pop-up closes on a touch beside it; each acts as soon as a button is touched.
PopupStyle style(int depth) {
    return {.depth = depth, .dim = 100, .closesOutside = false};
}

/// Its "Button_close" removes it at once.
void closeOnPress(LayoutScreen& screen) {
    screen.layout().onPress("Button_close", [&screen] {
        sound().playGameEffect(GameEffectId::Close);
        screen.dismiss();
    });
}

std::string timeOf(JsonView record) {
    return Utils::getTimeYMDHM(record[field::kTs].asInt64());
}

}  // namespace

RoomAnimalsJackPot::RoomAnimalsJackPot(const JackpotNews& news)
    : LayoutScreen("UI/LayerAnimalJackPot.json", style(kDepth)), news_(news) {
    setPanel(layout().image("Image_bg"));
    closeOnPress(*this);
    layout().onPress("Button_shark", [this] { openRecords(false); });
    layout().onPress("Button_pot", [this] { openRecords(true); });
    layout().label("Label_potmoney")->setText(std::to_string(news.total));
    initUI();
    scaleIn();
}

void RoomAnimalsJackPot::initUI() {
    // The count and the records are separate fields, so both are checked before record 0 is read.
    // If either says there is no winner, the labels and the avatar keep the visibility the layout
    // gave them.
    if (news_.potWinners < 1 || news_.potRecords.empty()) return;
    const JsonView winner = JsonView(news_.potRecords)[0];
    for (const char* shown : {"Label_getmoney", "Label_playername", "Label_time"}) {
        layout().label(shown)->setVisible(true);
    }
    layout().label("Label_getmoney")->setText(Utils::parseNums6(winner[field::kValue].asInt()));
    layout().label("Label_playername")->setText(Utils::parseName(6, winner[field::kName].asString()));
    layout().label("Label_time")->setText(timeOf(winner));
    ui::ImageView& avatar = *layout().image("Image_avatar");
    avatar.setVisible(true);
    showAvatarAt(avatar, ownerOf(winner), kRing);
}

void RoomAnimalsJackPot::openRecords(bool jackpot) {
    auto* records = startPopup<RoomAnimalsPotAndShark>({.z = 150, .tag = RoomAnimalsPotAndShark::kTag}, news_, jackpot);
    // Without a list there is no closing to bring the cross back, so the panel must still have it
    // here.
    if (records == nullptr) return;
    // The list lies over this panel: one close cross at a time, the list's.
    ui::Button& close = *layout().button("Button_close");
    close.setVisible(false);
    // The list can go by its own cross or by onBack; hanging the cross's return on the closing
    // covers both.
    records->setOnClosed({this, [&close] { close.setVisible(true); }});
}

RoomAnimalsPotAndShark::RoomAnimalsPotAndShark(const JackpotNews& news, bool jackpot)
    : LayoutScreen("UI/LayerPotmessage.json", style(kDepth + 10)) {
    setPanel(layout().image("Image_bg"));
    closeOnPress(*this);
    layout().image("Image_pot")->setVisible(jackpot);
    layout().image("Image_shark")->setVisible(!jackpot);
    initUI(jackpot ? news.potRecords : news.sharkRecords);
    scaleIn();
}

// Both visibilities follow from the same size, so either the "Label_null" text or the list is
// shown, not both. The view is read during this call and not kept.
void RoomAnimalsPotAndShark::initUI(JsonView records) {
    ui::ScrollView& list = *layout().scrollView("ScrollView_0");
    layout().label("Label_null")->setVisible(records.size() == 0);
    list.setVisible(records.size() > 0);
    if (records.size() == 0) return;

    list.fill("UI/AnimalPotMessageItem.json", records.size(), [&](ui::Widget& row, int i) {
        const JsonView record = records[i];
        row.label("Label_time")->setText(timeOf(record));
        row.label("Label_money")->setText(Utils::parseNums6(record[field::kValue].asInt()));
        row.label("Label_name")->setText(Utils::parseName(6, record[field::kName].asString()));
        showAvatarAt(*row.node("Image_avatar"), ownerOf(record), kRing);
    });
    list.jumpToTop();
}

}  // namespace game::animals
