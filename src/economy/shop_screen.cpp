/*
 * Runs a screen of numbered tabs, finding buttons, pages and lists in the layout by a name that
 * ends in the tab's index, counted from 0.
 */
#include "economy/shop_screen.h"

namespace game {

ShopScreen::ShopScreen(std::string_view file, const PopupStyle& style, int tabs, Callback<int> onTab)
    : LayoutScreen(file, style), tabs_(tabs) {
    for (int tab = 0; tab < tabs; ++tab) onClick({"Button_oper_{}", tab}, [onTab, tab] { onTab(tab); });
}

void ShopScreen::selectTab(int tab) {
    for (int each = 0; each < tabs_; ++each) {
        // The current tab's button is disabled.
        layout().button({"Button_oper_{}", each})->setEnabled(each != tab);
        page(each).setVisible(each == tab);
    }
}

ui::Widget& ShopScreen::page(int tab) const {
    return *layout().widget({"Layer_type_{}", tab});
}

ui::ScrollView& ShopScreen::list(int tab) const {
    return *layout().scrollView({"ScrollView_content_{}", tab});
}

}  // namespace game
