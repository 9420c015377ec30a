#pragma once

#include "economy/shop_screen.h"
#include "net/json.h"

namespace game {

struct ShopTab {
    enum : int { Gold, Props, Vip, Record, Count };
};

/// The shop: gold packs, prop cards, the VIP levels and the record of purchases.
class NewShopLayer : public ShopScreen {
public:
    explicit NewShopLayer(int tab);
    static Own<NewShopLayer> create(int tab) { return make<NewShopLayer>(tab); }

private:
    void showShopInfo(int tab);
    void initGoldView();
    void showVipNotes();
    void initPropView();
    void judgeRightLeftStatus(int wantedPage);
    void setVipViewContent();
    void btnVipItemCallback();
    void initRecordView(JsonView records);
    void updateMyMoney();
    void onBack() override;

    int vipPage_ = 0;  ///< Describes VIP level vipPage_ + 1.
};

}  // namespace game
