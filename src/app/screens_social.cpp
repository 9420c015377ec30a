/*
 * Opens the social screens: gifts, leaderboard, player card, mail, friends, sharing and help.
 * Layers that take the hall become its children at kPopupZ, while the horn bar is returned for the
 * caller to place.
 */
#include "core/model.h"
#include "core/player_record.h"
#include "core/screens.h"
#include "social/email_layer.h"
#include "social/friend_layer.h"
#include "social/gift_layers.h"
#include "social/help.h"
#include "social/marquee.h"
#include "social/share_layer.h"
#include "social/top_layer.h"
#include "social/user_info_layer.h"

namespace game::screens {

void openGiftShow(const T_GiftUser& from, const T_GiftUser& to, const T_GiftInfo& gift) {
    // Without a running scene the gift show is dropped silently.
    if (Scene* scene = director().runningScene()) scene->add<ShowGiftLayer>({.z = kPopupZ}, from, to, gift);
}

Own<Node> makeHornBar() {
    auto bar = Marquee::create();
    bar->setScale(0.8f);
    return bar;
}

void openLeaderboard(Node& hall, Callback<> onWheel) {
    hall.addChild(TopLayer::create(), kPopupZ)->setWheelSelector(std::move(onWheel));
}

void openOwnCard() {
    UserInfoLayer::open(ownRecord());
}

void openMail(Node& hall) {
    hall.addChild(EmailLayer::create(), kPopupZ);
}

void openFriends(Node& hall) {
    hall.addChild(FriendLayer::create(), kPopupZ);
}

void openShare(Node& hall) {
    hall.addChild(ShareLayer::create(ShareKind::Link, model().shareUrl), kPopupZ);
}

void openHelp(int helpFrom) {
    // Written before either help screen starts, so the origin is already in the model while that
    // screen is built. SettingsRules gets the new help, every other value the older one.
    model().helpFrom = helpFrom;
    if (helpFrom == HelpFrom::SettingsRules) {
        NewHelpScene::startNewHelp();
    } else {
        Help::startHelpLayer();
    }
}

}  // namespace game::screens
