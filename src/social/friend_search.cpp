// The friends screen's second page: recommended players, and the search by uid.

#include <charconv>

#include "core/bridge.h"
#include "core/model.h"
#include "net/await_answer.h"
#include "net/web_agent.h"
#include "social/friend_layer.h"
#include "social/screen_parts.h"

namespace game {
namespace {

constexpr int kCards = 5;

// Shows the first `count` cards and hides the rest: a count of 3 leaves cards 3 and 4 hidden. A
// count above five simply shows all five.
void showCards(ui::Widget& page, int count) {
    for (int card = 0; card < kCards; ++card) page.node({"image_friend_{}", card})->setVisible(card < count);
}

}  // namespace

void FriendLayer::buildAddPage() {
    onClick("btn_change", [this] { flushRecommendFriend(); });
    onClick("Button_find", [this] { findFriend(); });
    layout().textField("TextField_search")->onReturn([this] { findFriend(); });
}

void FriendLayer::initAddFriendView() {
    // Draws from the cached answer, so after a refresh this must run once the new list has
    // arrived, as flushRecommendFriend does. Here the uid is under "fuid", while a search answer
    // has it under "uid". That is why showCandidate takes the uid separately.
    const JsonView players = web().cachedData(WebTag::FriendsReferred);
    showCards(layout(), players.size());
    for (int card = 0; card < std::min(players.size(), kCards); ++card) {
        showCandidate(card, players[card], players[card]["fuid"].asInt());
    }
}

void FriendLayer::flushRecommendFriend() {
    const auto onAnswer = [this](const WebAnswer& answer) {
        if (!answer.ok()) return showToast(XOLModel::getStr("common_retry_Network"));
        initAddFriendView();
    };
    awaitAnswer(*this, web().doFlushRecommendList(), onAnswer, Spinner::Show);
}

void FriendLayer::findFriend() {
    ui::TextField& field = *layout().textField("TextField_search");
    const std::string digits = field.text();
    if (digits.find_first_not_of("0123456789") != std::string::npos)
        return showToast("温馨提示，请输入数字不包含其他字符!");
    int uid = 0;
    // from_chars leaves uid at 0 if the field was empty or the number does not fit an int, so such
    // a search asks for uid 0.
    std::from_chars(digits.data(), digits.data() + digits.size(), uid);
    field.setText("");

    const auto onAnswer = [this](const WebAnswer& answer) {
        // Without a received answer the cards stay as they were, and no toast comes from here.
        if (!answer.received()) return;
        if (!answer.ok()) return showToast(answer.desc());
        // The player found takes over card 0, and the other cards are hidden. The recommendations
        // come back when initAddFriendView draws them again.
        showCards(layout(), 1);
        showCandidate(0, answer.data(), answer.data()["uid"].asInt());
    };
    awaitAnswer(*this, web().doNewUserInfo(uid), onAnswer, Spinner::Show);
}

void FriendLayer::showCandidate(int card, JsonView player, int uid) {
    ui::Widget& cell = *layout().widget({"image_friend_{}", card});
    const int sex = player["sex"].asInt();
    showHead(*cell.node("Image_headBg"), {uid, player["avatar"].asString(), sex});
    cell.image("Image_sex")->setPicture(friendSexPicture(sex));
    cell.label("Label_name")->setText(player["name"].asString());
    cell.label("Label_gold")->setText(std::to_string(player["money"].asInt()));
    cell.label("Label_vip")->setText(fmt::format("VIP {}", player["vlevel_new"].asInt()));
    cell.label("Label_level")->setText(fmt::format("LV.{}", XOLModel::getLevel(player["exp"].asInt())));
    // The handler keeps the uid by value, so a later tap does not need the JSON that filled the
    // card.
    cell.onTap("Button_add", withClick([this, uid] {
                   addFriend(uid);
                   // The answer itself goes to onFriendAdded; the spinner waits for it.
                   awaitAnswer(
                       *this, WebTag::FriendsAdd, [](const WebAnswer&) {}, Spinner::Show);
               }));
}

}  // namespace game
