/*
 * Fills a scroll view from the cached configuration, one item for each entry of the level's list,
 * where element 0 names the picture and element 1 is the text.
 */
#include "widgets/vip_rights.h"

#include "core/checked.h"
#include "net/web_agent.h"

namespace game {

void fillVipRights(ui::ScrollView& view, int level, float columnGap) {
    // Levels count from 1 and the array from 0, so level 3 reads entry 2.
    const JsonView rights = level > 0 ? web().cachedData(WebTag::XolConfig)["vip"][level - 1]["vipdesc"] : JsonView();
    const auto fillItem = [&](ui::Widget& item, int i) {
        const std::string icon =
            fmt::format("UI/xol/LayerShop/vip/icon_vip_{}.png", safeFileName(rights[i][0].asString()));
        ui::ImageView* picture = item.image("ImageView_bg");
        // Without a matching file the item keeps the picture of its layout.
        if (pictures::exists(icon)) picture->setPicture(icon);
        picture->run(act::sequence(act::scaleTo(0.5f, 0, 1), act::scaleTo(0.3f, 1, 1)));
        item.label("Label_detail")->setText(rights[i][1].asString());
    };
    view.fill("UI/ShopVipItem.json", rights.size(), fillItem, {.columns = 4, .gap = {columnGap, 0}, .margin = 10});
}

}  // namespace game
