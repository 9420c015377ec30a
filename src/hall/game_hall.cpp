#include "hall/game_hall.h"

#include "core/bridge.h"
#include "core/model.h"
#include "core/screens.h"
#include "core/sound.h"
#include "core/utils.h"
#include "engine/services/audio.h"
#include "hall/hall_entry.h"
#include "hall/more_menu.h"
#include "hall/preferences.h"
#include "hall/scenery.h"
#include "hall/valify_layer.h"
#include "net/web_agent.h"
#include "widgets/avatar.h"
#include "widgets/layout_screen.h"
#include "widgets/widgets.h"

namespace game {
namespace {

constexpr Vec2 kHornBar{640, 582};
constexpr Vec2 kOnlineCount{10, 594};
constexpr Vec2 kVipBadge{45, 675};
constexpr Vec2 kLevelGift{320, 640};
constexpr Vec2 kMoreMenu{1198, 602};
constexpr Vec2 kBackButton{1123, 540};
constexpr Vec2 kUpdateButton{838, 144};
constexpr Vec2 kFireworks{40, 155};
constexpr Vec2 kShopNews{100, 86};

constexpr int kHornBarTag = 1000;
constexpr int kLayoutPriority = 0;
constexpr int kFrontmostZ = 10000000;
constexpr int kHighestVip = 13;

constexpr int kDiamondTab = 0;
constexpr int kGoldTab = 1;
constexpr int kShopGoldTab = 0;
constexpr int kShopVipTab = 2;
constexpr int kOnlineAwardPage = 0;
constexpr int kLuckyCardPage = 1;

Sprite* addLoop(Node& parent, const Place& where, std::string_view frames, int first, int last, float frameSeconds) {
    auto* sprite = parent.add<Sprite>(where);
    sprite->run(act::forever(Utils::getAnimate(frames, first, last, frameSeconds)));
    return sprite;
}

}  // namespace

Own<Scene> GameHall::scene() {
    return sceneOf<GameHall>(kMainLayerTag);
}

GameHall::GameHall() {
    forgetTable();
    preferences::noteHallReached();
    Level::setLevel(0);
    listenForBack();
    audio().stopAllEffects();
    if (!audio().isMusicPlaying() || sound().currentMusic() != kHallMusic) sound().PlayBgSound(kHallMusic);

    addChild(screens::makeHornBar(), {.at = kHornBar, .z = kPopupZ, .tag = kHornBarTag});
    layout_ = addChild(ui::loadTouchGroup("UI/GameHall.json", kLayoutPriority), kLayoutZ);
    tiles_ = add<TileStrip>({}, *layout_->scrollView("ScrollView_content"),
                            Callback<HallGameTile>(this, &GameHall::newBtnCallBack));
    wireTopBar();
    wireBottomBar();
    wireOffers();
    addIdentity();
    addCornerButtons();
    addBadges();

    if (model().cmgameMode != 1) model().hallListMode == HallList::Rooms ? initRoomList() : newHallGameItemList();
    updateUserInfo();
    every(1, &GameHall::updateUserInfo);
    after(0.5f, &GameHall::delayDoThings);
    model().showNewSpringInScene(this, XOLModel::kHallDecorations);
}

void GameHall::forgetTable() {
    XOLModel& state = model();
    state.taskListReload = 1;
    state.curRoomID = state.matchEntry = state.propShortcut = state.fiveCardRoom = 0;
    state.isBanker = 0;
    state.inTable = state.resumedInTable = state.exitDialogOpen = false;
}

void GameHall::wire(const char* button, bool shown, Callback<> action) {
    layout_->widget(button)->setVisible(shown);
    layout_->onTap(button, withClick(std::move(action)));
}

Sprite* GameHall::animateButton(const char* button, std::string_view frames, int first, int last, float frameSeconds) {
    ui::Widget* widget = layout_->widget(button);
    return addLoop(*widget, {.at = widget->size().center()}, frames, first, last, frameSeconds);
}

void GameHall::wireTopBar() {
    const XOLModel& state = model();
    wire("btn_avatar", true, [] { screens::openOwnCard(); });
    for (const char* gold : {"btn_money", "btn_mong_add"}) wire(gold, true, [] { screens::openRecharge(kGoldTab); });
    for (const char* diamonds : {"btn_rmb_bg", "btn_rmb_add", "btn_shop", "btn_yue_chong"}) {
        wire(diamonds, true, [] { screens::openRecharge(kDiamondTab); });
    }
    wire("btn_vip", true, [this] { screens::openShop(*this, kShopVipTab); });
    wire("btn_message", true, [this] { screens::openMail(*this); });
    wire("btn_banker", state.boxOpen && state.payShowOpen, {this, &GameHall::openSafeBox});
    wire("btn_more", true, [this] { moreMenu_->toggle(); });
    wire("btn_activity", true, [] {
        XOLModel::lastLayerTab = 0;
        screens::openEventPanel();
    });
}

void GameHall::wireBottomBar() {
    const XOLModel& state = model();
    wire("btn_shop2", true, [this] { screens::openShop(*this, kShopGoldTab); });
    wire("Button_rank", state.payShowOpen, [this] {
        screens::openLeaderboard(*this, {this, &GameHall::gotoBigWheel});
    });
    wire("btn_renwu", true, [this] { screens::openTasks(*this, {this, &GameHall::closeLayerCallback}); });
    wire("btn_fuli", true, [this] { openWelfare(kOnlineAwardPage); });
    wire("btn_friend", state.friendOpen, [this] { screens::openFriends(*this); });
    wire("btn_moneyPig", state.piggyOpen >= 1, screens::openPiggyBank);
    wire("btn_bag", state.penOpen, [this] { openCornucopia(); });
    wire("btn_bigwheel", state.payShowOpen && state.luckyDrawOpen, [this] { gotoBigWheel(); });
    wire("btn_onlineGift", state.piggyOpen >= 1, [this] { claimOnlineReward(); });
    wire("btn_bjl", true, [this] { quickStart(); });
    animateButton("btn_shop2", "showicon_%d.png", 0, 10, 0.1f)->setZ(-1);
    animateButton("btn_bjl", "quick_start%d.png", 0, 14, 0.1f);

    if (state.shopBadgeSeen == 0 && web().cachedData(WebTag::XolConfig)["shopConfig"]["new_status"].asInt() == 1) {
        add<Sprite>({.at = kShopNews, .z = kControlZ}, "Common/new.png")
            ->run(act::forever(act::sequence(act::moveBy(0.1f, {0, 10}), act::moveBy(0.3f, {0, -10}), act::delay(1))));
    }
}

void GameHall::wireOffers() {
    const XOLModel& state = model();
    wire("btn_tree", state.treeOpen, screens::openMoneyTree);
    wire("Button_activity", state.activityOpen, [this] { addChild(screens::makeActivity(), kPopupZ); });
    wire("Button_newyear", state.redPacketShow, [this] { openNewYearPackets(); });
    wire("btn_red", state.payShowOpen && state.hongbaoOpen, screens::openRedPackets);
    wire("btn_newplayer", false, screens::openNewPlayerGifts);
    wire("Button_14", state.payShowOpen && state.ticketOpen, screens::openRedeemCode);
    wire("btn_oneGetMore", state.weekOpen, [this] { openWelfare(kLuckyCardPage); });
    animateButton("Button_newyear", "dog_%d.png", 1, 11, 0.15f);
    layout_->node("Image_tree")->setVisible(state.treeOpen);
    layout_->node("Image_red_text")->setVisible(layout_->node("btn_red")->isVisible());

    // The row closes up over the buttons that are switched off.
    std::deque<float> places;
    for (const char* name : {"btn_tree", "Button_activity", "Button_newyear"}) {
        Node* button = layout_->node(name);
        places.push_back(button->position().x);
        if (!button->isVisible()) continue;
        button->setX(places.front());
        places.pop_front();
    }
}

void GameHall::addIdentity() {
    const XOLModel& state = model();
    avatar_ = add<Avatar>({.at = layout_->node("Image_avatar")->screenBounds().center(), .z = kControlZ},
                          AvatarOwner{state.uid, state.avatar, state.sex}, Size{87, 87},
                          "UI/xol/LayerHall/touxiangtupian.png");
    if (state.vlevelNew > 0) {
        add<Sprite>({.at = kVipBadge, .anchor = anchor::kBottomRight, .z = kControlZ},
                    fmt::format("newvip{}.png", std::min(state.vlevelNew, kHighestVip)));
    }
    onlineCount_ = add<Label>({.at = kOnlineCount, .anchor = anchor::kLeft, .z = kLayoutZ}, "",
                              TextStyle{.size = 22, .color = ink::kCaption});

    if (!state.levelOpen) return;
    const Vec2 levelAt = kLevelGift + Vec2{11, -10};
    giftGlow_ = addLoop(*this, {.at = levelAt + Vec2{-15, 10}, .z = kLayoutZ, .scale = 2}, "dengjilibao01_%02d.png", 1,
                        10, 0.1f);
    addButton(*this, {.at = kLevelGift, .z = kControlZ}, {"newRes/levelGift/gift_box.png"}, {55, 51},
              {this, &GameHall::levelGiftCallBack});
    giftLevel_ =
        add<Label>({.at = levelAt, .z = kControlZ}, "", TextStyle{.size = 15, .bold = true, .outline = ink::kOutline});
}

void GameHall::addCornerButtons() {
    backButton_ = addButton(*this, {.at = kBackButton, .z = kControlZ, .visible = false},
                            {"fanhui_a.png", "fanhui_b.png"}, {70, 56}, {this, &GameHall::newHallGameItemList});

    updateButton_ = addButton(*this, {.at = kUpdateButton, .z = kControlZ, .visible = model().updateAvailable != 0},
                              {"common-update01.png"}, {70, 74}, [] { model().alertUpdate(); });
    updateButton_->face()->run(act::forever(Utils::getAnimate("common-update%02d.png", 1, 4, 0.2f)));

    if (model().redPacketOpen) {
        auto* fireworks =
            addButton(*this, {.at = kFireworks, .z = kControlZ}, {"btn_bg.png"}, {88, 100}, screens::openFireworks);
        const Vec2 center = fireworks->size().center();
        fireworks->add<Sprite>({.at = center}, "fireworks.png");
        addLoop(*fireworks, {.at = center}, "TX_dianranyinxian_%02d.png", 1, 10, 0.1f);
    }

    const KeptLevel kept;
    Level::setLevel(Level::getLevel() + 1);
    moreMenu_ = add<MoreMenu>({.at = kMoreMenu, .anchor = anchor::kTop, .z = kControlZ + 1}, *this);
}

void GameHall::openWelfare(int page) {
    screens::openWelfare(*this, page, {this, &GameHall::updateMyMoney}, {this, &GameHall::closeLayerCallback});
}

void GameHall::wxCallBack(int target) {
    if (target != 0 && target != 1) return;
    const XOLModel& state = model();
    shareToWX(state.shareUrl + std::to_string(state.uid), target == 1 ? 0 : 1, state.shareTitle, state.shareContent);
}

void GameHall::startValify() {
    if (model().loginShowImg != 1) return valiyCallback();
    parent()->addChild(ValifyLayer::create(), kFrontmostZ)->setSelector({this, &GameHall::valiyCallback});
}

void GameHall::valiyCallback() {
    for (const int tag : {GreetingTag::DailyBonus, GreetingTag::Announcements, GreetingTag::NewPlayerPack}) {
        if (Node* popup = parent()->child(tag)) popup->setVisible(true);
    }
}

void GameHall::delayDoThings() {
    model().checkAddMoney(parent());
}

void GameHall::onBack() {
    XOLModel& state = model();
    ++backPresses_;
    state.backgroundTime = Utils::getCurrentSecTime();
    if (state.hallListMode == HallList::Rooms && state.cmgameMode == 0) return newHallGameItemList();
    // The first press may be the tail of the one that left a table.
    if (state.exitDialogOpen || backPresses_ <= 1) return;

    const KeptLevel kept;
    AlertDialog* dialog = AlertDialog::startAlertDialog(AlertDialogKind::Exit);
    dialog->setZ(kFrontmostZ);
    dialog->setSelector(quitCallback);
}

void GameHall::quitCallback(int answer) {
    model().exitDialogOpen = false;
    if (answer != ExitAnswer::kQuit) return;
    engine::log("toExitGame");
    XOLModel::quitGame();
}

}  // namespace game
