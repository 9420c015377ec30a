#pragma once

#include "core/prelude.h"
#include "net/json.h"

// The catalogue that the shop and the recharge screen share, and the ways to buy from it.
namespace game {

/// A good's "p_type".
enum class Currency { Diamonds = 1, Gold = 2, Tickets = 3 };

struct Goods {
    static constexpr int kUnlimited = -1;

    int id = 0;
    std::string name;
    std::string desc;
    std::string icon;
    int price = 0;
    Currency currency = Currency::Diamonds;
    int property = 0;  ///< How much the buyer gets.
    int leftToday = kUnlimited;
    int sort = 0;

    bool isSoldOut() const { return leftToday != kUnlimited && leftToday < 1; }
};

/// Both in the order of their "sort".
std::vector<Goods> goldPacks();
std::vector<Goods> propCards();

/// The file of a good's picture; a plain one for an icon that this version does not have.
std::string goodsPicture(const std::string& icon);

/// The configuration's VIP levels, from level 1 on.
JsonView vipLevels();
/// The percentage of extra gold that a VIP level gets with each pack.
int vipBonus(int level);

/// Offers that many diamonds for as many yuan.
void buyDiamonds(int yuan, int goodsId = -1);
/// Exchanges diamonds for the pack, or offers the diamonds. `screen` waits for the answer.
void buyGoldPack(Owner& screen, const Goods& pack);
void buyProp(Owner& screen, const Goods& prop, Callback<> onBought);

/// The "pos" of an exchange: each place keeps a record of its own.
enum class GoodsSource { Shop = 1, TicketMall = 2 };

/// Hands over the "goodslogs" of that place, asking the server only if it is not the record that is cached.
void loadGoodsLog(Owner& screen, GoodsSource source, Callback<JsonView> show);

}  // namespace game
