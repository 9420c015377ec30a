#pragma once

#include "widgets/layout_screen.h"

namespace game {

/// What the shop and the recharge screen have in common: numbered tabs with a page and a list each.
class ShopScreen : public LayoutScreen {
protected:
    ShopScreen(std::string_view file, const PopupStyle& style, int tabs, Callback<int> onTab);

    void selectTab(int tab);
    ui::Widget& page(int tab) const;
    ui::ScrollView& list(int tab) const;

private:
    int tabs_;
};

}  // namespace game
