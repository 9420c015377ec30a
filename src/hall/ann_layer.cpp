/*
 * Shows the announcements held by the model as a scrolling list in a popup. The constructor builds
 * the panel and has `addAnnouncements` sort the entries and make one `AnnContent` cell for each
 * usable one. A cell carries its entry's action as its tag, and `ItemClick` acts on the one action
 * it knows.
 */
#include "hall/ann_layer.h"

#include "core/model.h"
#include "core/screens.h"
#include "core/utils.h"
#include "widgets/widgets.h"

namespace game {
namespace {

constexpr Vec2 kPanel{640, 335};
constexpr Vec2 kTitleFromTop{0, -37};
// Used for the frame and for the list, so the two stay aligned.
constexpr Vec2 kFrameFromCenter{0, -30};
constexpr Vec2 kCloseFromCorner{-50, -40};
constexpr Size kColumn{900, 506};

constexpr float kIndent = 30;
// With an indent of 30 on either side this fills the column: 30 + 840 + 30 = 900.
constexpr float kBodyWidth = 840;
constexpr float kSpaceAbove = 12;
constexpr float kSpaceBelow = 10;

/// What a tap on an announcement does, by its "action". Its cell carries that number as its tag.
constexpr int kOpenPrizeWheel = 13;

}  // namespace

// Laid out from the bottom up, as the wrapped body decides the height. A body 60 high from y 10
// ends at 70, the title stands at 72, and if it is 36 high the cell measures 108 + 12 = 120.
AnnContent::AnnContent(JsonView entry) {
    const auto* body =
        add<Label>({.at = {kIndent, kSpaceBelow}, .anchor = anchor::kBottomLeft}, entry["content"].asString(),
                   TextStyle{.size = 26, .color = ink::kBody, .width = kBodyWidth, .align = Align::Left});
    const auto* title = add<Label>({.at = {kIndent, body->bounds().top() + 2}, .anchor = anchor::kBottomLeft},
                                   entry["title"].asString() + "：",
                                   TextStyle{.size = 30, .color = ink::kYellow, .fitWidth = kBodyWidth});
    setSize({kColumn.width, std::ceil(title->bounds().top() + kSpaceAbove)});
    setTag(entry["action"].asInt());
}

AnnLayer::AnnLayer() : Popup({.depth = 50, .closesOutside = false}) {
    Sprite* panel = addPanel("Common/common_new_bg.png", {.at = kPanel});
    const Size size = panel->size();
    panel->add<Sprite>({.at = size.at(anchor::kTop) + kTitleFromTop}, "Common/Ann/common-ann-Title.png");
    panel->add<Sprite>({.at = size.center() + kFrameFromCenter}, "Common/common-ann-frame.png");
    addAnnouncements(*panel);
    addButton(*panel, {.at = size.at(anchor::kTopRight) + kCloseFromCorner, .name = "close"}, kCloseFaces, {92, 92},
              {this, &AnnLayer::dismiss}, ButtonSound::Close);
}

void AnnLayer::addAnnouncements(Node& panel) {
    // A reference into the model, so the sorting changes the stored announcements themselves.
    Json::Value& entries = editJson(model().announcementConf, {"content"});
    Utils::sortJson(entries);

    auto* list = panel.add<MyListView>({.at = panel.size().center() + kFrameFromCenter, .anchor = anchor::kCenter},
                                       ListShape{.view = kColumn, .glowLength = 30});
    list->listener = this;
    for (const JsonView entry : JsonView(entries)) {
        if (entry.isObject() && !entry.value().empty()) list->addItem(make<AnnContent>(entry));
    }
    list->reflash(false);
    list->setScollPercent(1);
}

void AnnLayer::ItemClick(int action) {
    if (action != kOpenPrizeWheel || isCovered()) return;
    XOLModel::lastLayerTab = 0;
    screens::openPrizeWheel();
}

}  // namespace game
