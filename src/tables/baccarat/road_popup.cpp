/*
 * Shows the history of rounds in a popup with two tabs, one for the road maps with their counts
 * and one for a help picture. The road page is a set of sprites placed by the column and row of
 * each mark. Turning to a tab builds its page anew from the stored history, so a change to that
 * history does not touch the page on screen.
 */
#include "tables/baccarat/road_popup.h"

#include "core/checked.h"
#include "tables/baccarat/baccarat_rules.h"
#include "widgets/tab.h"

namespace game::baccarat {
namespace {

enum Page { kRecord, kLegend };

constexpr int kTag = 1371;
constexpr Vec2 kPageAt{640, 300};

constexpr int kBeadRows = 4;
constexpr Vec2 kFirstBead{64, 134};
constexpr Vec2 kBeadStep{58.5, -38};
constexpr Vec2 kFirstRing{47.5, 322.5};
constexpr Vec2 kRingStep{29, -25};

struct AreaMarks {
    const char* bead;
    Vec2 beadShift;
    const char* ring;
    Vec2 countAt;  ///< From the page's top left.
};

// Indexed by area id, so the order of the rows has to follow the ids. The pairs have no ring, and
// their empty names are not used, since bigRoad yields main results only.
constexpr std::array<AreaMarks, kAreas> kMarks{{
    {"luzi-zhuangdz.png", {-10, 10}, "", {420, -94}},
    {"luzi-zhuang.png", {}, "luzi-zhuangframe.png", {580, -60}},
    {"luzi-he.png", {}, "luzi-heframe.png", {342, -60}},
    {"luzi-xian.png", {}, "luzi-xianframe.png", {100, -60}},
    {"luzi-xiandz.png", {10, -10}, "", {135, -94}},
}};

// Rows count downwards while y grows upwards, hence the negative y steps. A bead in column 2, row
// 1 stands at 64 + 117 = 181 and 134 - 38 = 96.
Vec2 placeOf(const betting::Mark& mark, Vec2 first, Vec2 step) {
    return first + Vec2{step.x * static_cast<float>(mark.column), step.y * static_cast<float>(mark.row)};
}

}  // namespace

RoomBaccaratLuziPlan::RoomBaccaratLuziPlan(const betting::History& history) : Sprite("Room/baccarat/luzi-bg.png") {
    const std::vector<betting::Mark> beads = betting::beadPlate(history, kBeadRows);
    for (const betting::Mark& bead : beads) {
        // An id outside the table is passed over here. The rings below need no such check, because
        // bigRoad lets through only ids that have a row.
        if (const AreaMarks* marks = lookup(kMarks, bead.id)) {
            add<Sprite>(
                {.at = placeOf(bead, kFirstBead, kBeadStep) + marks->beadShift, .z = isMainResult(bead.id) ? 1 : 2},
                marks->bead);
        }
    }
    for (const betting::Mark& ring : bigRoad(history)) {
        add<Sprite>({.at = placeOf(ring, kFirstRing, kRingStep)}, kMarks[ring.id].ring);
    }
    addCounts(beads);
}

void RoomBaccaratLuziPlan::addCounts(const std::vector<betting::Mark>& beads) {
    for (int id = 0; id < kAreas; ++id) {
        // The places are measured from the top left, but children are placed from the bottom, so
        // the height is added: on a page 400 high, -60 becomes 340. The numbers count the beads
        // passed in, so they agree with the plate.
        add<Label>({.at = kMarks[id].countAt + Vec2{0, height()}, .anchor = anchor::kLeft},
                   std::to_string(std::ranges::count(beads, id, &betting::Mark::id)),
                   TextStyle{26, isMainResult(id) ? ink::kYellow : kWhite});
    }
}

RoomBaccaratLuzi::RoomBaccaratLuzi(betting::History history)
    : Popup({.depth = 70, .closesOutside = false}), history_(std::move(history)) {
    Sprite* ground = addPanel("Common/common_luzibg.png");
    const Size size = ground->size();
    ground->add<Sprite>({.at = {size.width / 2, size.height - 40}}, "luzi_title.png");
    addButton(*ground, {.at = {size.width - 50, size.height - 35}}, kCloseFaces, {82, 82}, [this] { close(); });

    auto* tabs =
        ground->add<Tab>({.at = {size.width / 2, size.height - 150}, .anchor = anchor::kBottom}, Size{size.width, 100});
    tabs->addItem({"record_btn1.png", "record_btn2.png"}, {360, 35}, kRecord);
    tabs->addItem({"help_btn1.png", "help_btn2.png"}, {564, 35}, kLegend);
    tabs->setSelector({this, &RoomBaccaratLuzi::showMessage});
    tabs->setCur(kRecord);
    showMessage(kRecord);
}

void RoomBaccaratLuzi::startLuziLayer(const betting::History& history) {
    // The assignment matters for a popup that is already open, which was built with an older
    // history.
    startPopup<RoomBaccaratLuzi>({.tag = kTag}, history)->history_ = history;
}

void RoomBaccaratLuzi::showMessage(int tab) {
    // The old page goes first, so that there is only one page at a time and page_ always refers to
    // it.
    if (page_) page_->remove();
    page_ = tab == kRecord ? add<RoomBaccaratLuziPlan>({.at = kPageAt}, history_)
                           : add<Sprite>({.at = kPageAt}, "Room/baccarat/help.png");
}

}  // namespace game::baccarat
