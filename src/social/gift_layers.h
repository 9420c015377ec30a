#pragma once

#include "core/records.h"
#include "widgets/layout_screen.h"

namespace game {

/// The gift picker: the catalogue in two tabs, with prices.
class SendGiftLayer : public LayoutScreen {
public:
    explicit SendGiftLayer(std::vector<T_GiftInfo> gifts);

    /// Hears the id of a chosen gift that the player can afford, after the picker has closed.
    void setGiftItemSelector(Callback<int> onChosen) { onChosen_ = std::move(onChosen); }

private:
    void showTab(int tab);
    void choose(const T_GiftInfo& gift);

    std::vector<T_GiftInfo> gifts_;
    Callback<int> onChosen_;
};

/// Announces a gift over the whole screen, for as long as its animation lasts.
class ShowGiftLayer : public LayoutScreen {
public:
    ShowGiftLayer(const T_GiftUser& sender, const T_GiftUser& receiver, const T_GiftInfo& gift);
};

}  // namespace game
