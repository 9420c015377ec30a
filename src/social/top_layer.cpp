/*
 * Draws the leaderboards and leads on from them to a game, the shop, the wheel or yesterday's
 * reward. Once the lists are loaded, each tap on a category or sub-list runs showTopInfo, which
 * redraws the tabs, rows, standing, bottom buttons and reward marks for one RankItem. The texts
 * come from RankLists, read anew from the cached answer, so a claim made in RewardScene shows as
 * soon as the marks are redrawn.
 */
#include "social/top_layer.h"

#include "core/model.h"
#include "core/screens.h"
#include "core/utils.h"
#include "social/reward_scene.h"
#include "social/screen_parts.h"
#include "social/user_info_layer.h"

namespace game {
namespace {

constexpr int kPodiumPlaces = 3;
constexpr int kNameLength = 6;
constexpr int kRewardZ = 1000;
constexpr int kShopGoldTab = 0;
constexpr float kQuickPurchaseYuan = 10;

}  // namespace

TopLayer::TopLayer() : RankScreen("UI/LayerTopNew.json") {
    closeWith("Button_close");
    onClick("Button_startGame", [this] { quickPlay(); });
    onClick("Button_pay", [this] { openShop(); });
    onClick("Button_gotoGet", [this] { openWheel(); });
    onClick("Button_chakanjiangli", [this] { openReward(); });
    for (int category = 0; category < kRankCategories; ++category) {
        onClick({"Button_oper_{}", category}, [this, category] { showTopInfo(openingItem(RankCategory{category})); });
    }
    for (int item = 0; item < kRankItems; ++item) {
        onClick({"btn_item_{}", item}, [this, item] { showTopInfo(RankItem{item}); });
    }
    showPurse();
    loadLists([this] { showTopInfo(RankItem::Level); });
}

// Clears the flag so that the next leaderboard screen asks the server again. The ways out that
// call dismiss() directly leave the flag alone, and with it the kept lists.
void TopLayer::close() {
    model().rankListCached = 0;
    dismiss();
}

// --- Drawing

void TopLayer::showPurse() {
    layout().label("Label_my_gold")->setText(std::to_string(model().money));
    layout().label("Label_my_diamon")->setText(std::to_string(model().rmb));
}

void TopLayer::showTopInfo(RankItem item) {
    initRankItemBtn(item);
    initRankView(item);
    showStanding(item);
    showBottomButtons(item);
    checkRewardShow(item);
}

void TopLayer::initRankItemBtn(RankItem shown) {
    const RankCategory category = getOpeIndexByItem(shown);
    chooseTab(layout(), "Button_oper_{}", kRankCategories, static_cast<int>(category));
    chooseTab(layout(), "btn_item_{}", kRankItems, static_cast<int>(shown));
    for (int item = 0; item < kRankItems; ++item) {
        // No sub-list belongs to the Level category, so for the level list all ten buttons are
        // hidden. For Charm, the buttons 4, 5 and 6 remain.
        layout().node({"btn_item_{}", item})->setVisible(getOpeIndexByItem(RankItem{item}) == category);
    }
}

void TopLayer::initRankView(RankItem item) {
    const auto titles = RankLists::titles(item);
    layout().label("Label_title_level")->setText(titles.middle);
    layout().label("Label_title_value")->setText(titles.last);

    const JsonView entries = lists().entries(item);
    showPodium(entries);
    // The list holds every entry, including the three that also stand on the podium.
    layout().scrollView("ScrollView_content")->fill("UI/TopNewItem.json", entries.size(), [&](ui::Widget& row, int i) {
        const AvatarOwner player = ownerOf(entries[i]);
        const auto values = lists().row(item, i);
        showRank(row, i + 1);
        showHead(*row.node("ImageView_head"), player);
        row.label("Label_name")->setText(Utils::parseName(kNameLength, entries[i]["name"].asString()));
        row.label("Label_level")->setText(values.middle);
        row.label("Label_gold")->setText(values.last);
        // Relies on the order of RankCategory: Level and Wins, the first two, are the categories
        // whose last column is an amount of gold.
        row.node("ImageView_goldico")->setVisible(getOpeIndexByItem(item) <= RankCategory::Wins);
        // The uid is copied, because the tap comes long after `player` has gone.
        row.onTap("Button_headframe_0_0", [this, uid = player.uid] { UserInfoLayer::openFor(uid, *this); });
    });
}

void TopLayer::showPodium(JsonView entries) {
    for (int i = 0; i < kPodiumPlaces; ++i) {
        ui::Widget& place = *layout().widget({"Image_topBg_{}", i});
        place.setVisible(i < entries.size());
        // With fewer than three entries the spare places are hidden, and no entry past the end is
        // read.
        if (!place.isVisible()) continue;
        place.label("Label_topName")->setText(Utils::parseName(kNameLength, entries[i]["name"].asString()));
        showHead(*place.node("Image_topHead"), ownerOf(entries[i]), "UI/xol/LayerTop/xiaotouciangkuang.png");
    }
}

// Fills both strips whichever list is shown, and makes just one of them visible.
void TopLayer::showStanding(RankItem item) {
    layout().node("Layer_standing")->setVisible(item != RankItem::RechargeToday);
    layout().node("Layer_recharge")->setVisible(item == RankItem::RechargeToday);

    const auto own = lists().standing(item);
    layout().label("Label_mypaiming")->setText(own.rankCaption);
    layout().label("Label_shangpai")->setText(own.rank);
    layout().label("Label_yingqu")->setText(own.valueCaption);
    layout().label("Label_mymoney")->setText(own.value);

    const auto recharge = lists().rechargeStanding();
    layout().label("Label_no")->setText(recharge.rank);
    Node* before = nullptr;
    // Sets the three words side by side, 8 apart. Each text has to be set before the next word is
    // placed, because the right edge depends on it. The first word keeps its place from the
    // layout; for the leader the other two are empty.
    for (const auto& [name, text] :
         {std::pair{"Label_need", recharge.caption},
          {"Label_needvalue", recharge.missingYuan ? std::to_string(*recharge.missingYuan) : ""},
          {"Label_yuan", recharge.missingYuan ? "元" : ""}}) {
        Label* word = layout().label(name);
        word->setText(text);
        if (before) word->setX(before->bounds().right() + 8);
        before = word;
    }
}

void TopLayer::showBottomButtons(RankItem item) {
    const bool recharge = getOpeIndexByItem(item) == RankCategory::Recharge;
    layout().node("Button_startGame")->setVisible(!recharge);
    layout().node("Button_pay")->setVisible(item == RankItem::RechargeToday);
    layout().node("Button_chakanjiangli")->setVisible(item == RankItem::WinsYesterday && model().yeswinOpen != 0);

    Node* draw = layout().node("Button_gotoGet");
    // Yesterday's recharge list offers the draw even to a player who won none; the other lists
    // offer it only after a win.
    draw->setVisible(item == RankItem::RechargeYesterday || lists().hasWonDraws(item));
    // The draw button borrows a place that is free whenever it shows: Button_pay is visible only
    // for today's recharge list, and Button_chakanjiangli only for yesterday's wins, and neither
    // of these two pays draws.
    draw->setPosition(layout().node(recharge ? "Button_pay" : "Button_chakanjiangli")->position());
}

void TopLayer::checkRewardShow(RankItem shown) {
    const bool claimable = lists().winClaim() == RankLists::Claim::Open;
    layout().node("Image_isReward2")->setVisible(claimable && shown == RankItem::WinsYesterday);

    std::array<bool, kRankCategories> inCategory{};
    for (int number = 0; number < kRankItems; ++number) {
        const RankItem item{number};
        // Free draws are pointed out only until the player signs in a second time.
        const bool waits =
            item == RankItem::WinsYesterday ? claimable : model().loadingStarts <= 1 && lists().hasWonDraws(item);
        layout().widget({"btn_item_{}", number})->node("Image_isReward")->setVisible(waits);
        // A category is marked if any of its sub-lists is. Draws won on last week's charm list,
        // item 5, mark btn_item_5 and also Button_oper_3.
        inCategory[static_cast<int>(getOpeIndexByItem(item))] |= waits;
    }
    for (int category = 0; category < kRankCategories; ++category) {
        layout().widget({"Button_oper_{}", category})->node("Image_isReward")->setVisible(inCategory[category]);
    }
}

// --- Leading on

void TopLayer::quickPlay() {
    // The purchase is only the fallback for when no suitable room could be entered.
    if (screens::enterSuitableRoom()) return;
    model().payKind = PayKind::Recharge;
    model().requestCZ(1, -1, kQuickPurchaseYuan);
    dismiss();
}

void TopLayer::openShop() {
    // The shop is opened on the parent, not on this screen, which is dismissed right after.
    screens::openShop(*parent(), kShopGoldTab);
    dismiss();
}

void TopLayer::openWheel() {
    // Without a selector the button does nothing and the leaderboard stays open.
    if (!onWheel_) return;
    dismiss();
    onWheel_();
}

void TopLayer::openReward() {
    // A claim changes the money and the claim state, so both are redrawn on closing. The list
    // underneath must be yesterday's wins, as the button that leads here is visible only there.
    add<RewardScene>({.z = kRewardZ})->setOnClosed([this] {
        showPurse();
        checkRewardShow(RankItem::WinsYesterday);
    });
}

}  // namespace game
