#pragma once

#include "economy/goods.h"
#include "economy/shop_screen.h"

namespace game {

struct RechargeTab {
    enum : int { Diamonds, Gold, Count };
};

/// Sells diamonds for real money, and gold for diamonds. Its close button reopens the screen that sent the player.
class RechargeLayer : public ShopScreen {
public:
    static constexpr int kTag = 10000;

    explicit RechargeLayer(int tab);
    static Own<RechargeLayer> create(int tab) { return make<RechargeLayer>(tab); }

private:
    void showRechargeInfo(int tab);
    void initRechargeDiamonds();
    void initRechargegolds();
    void btnBuyGoldCallback(const Goods& pack);
    void updateShop(int code);
    void returnToSender();

    bool choseLimitedPack_ = false;
};

}  // namespace game
