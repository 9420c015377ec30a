/*
 * Shows the mail box from the web agent's cached message list. The list's answer, a tap on a
 * message and a successful collection each lead to drawList(), which rebuilds the rows from that
 * cache and from the set of unfolded positions. Collecting gold changes the cached status first,
 * so the redraw shows it without asking for the list again.
 */
#include "social/email_layer.h"

#include "core/bridge.h"
#include "core/model.h"
#include "core/utils.h"
#include "net/await_answer.h"
#include "net/web_agent.h"

namespace game {
namespace {

constexpr int kTouchPriority = -150;

// A message with any other status shows neither the button nor the collected mark.
enum MailStatus { kGoldWaiting = 1, kCollected = 2 };

void fillBodyRow(ui::Widget& row, JsonView message) {
    std::string content = message["content"].asString();
    // Takes out all ASCII white space, also between words: "a b\nc" becomes "abc".
    std::erase_if(content, [](char c) { return std::string_view(" \t\n\v\f\r").find(c) != std::string_view::npos; });
    row.label("Label_title")->setText(message["title"].asString());
    row.label("Label_from")->setText(content);
}

}  // namespace

EmailLayer::EmailLayer() : LayoutScreen("UI/LayerMessage.json", {.depth = 0, .touchPriority = kTouchPriority}) {
    closeWith("Button_close");
    awaitAnswer(*this, web().doMessageList(), &EmailLayer::onList, Spinner::Show);
}

void EmailLayer::onList(const WebAnswer& answer) {
    if (!answer.ok()) return showToast(XOLModel::getStr("common_retry_Network"));
    model().hasNewMsg = 0;
    drawList();
}

void EmailLayer::drawList() {
    model().msgNt = 0;
    const JsonView messages = web().cachedData(WebTag::MessageList)["msgs"];

    ui::ScrollView& list = *layout().scrollView("ScrollView_content_0");
    list.clear();
    for (int position = 0; position < messages.size(); ++position) {
        fillMessageRow(*list.addRow("UI/MessageItem_0.json"), messages[position], position);
        // An unfolded message takes two rows, so a row's number is not its message's position.
        if (unfolded_.contains(position)) fillBodyRow(*list.addRow("UI/MessageItem_1.json"), messages[position]);
    }
    list.arrange({.margin = 6, .keepsPosition = true});
}

void EmailLayer::fillMessageRow(ui::Widget& row, JsonView message, int position) {
    row.label("Label_title")->setText(message["title"].asString());
    row.label("Label_from")->setText("来自：" + message["desc"].asString());
    row.label("Label_time")->setText(Utils::getCurTimeYMDHMS(message["date"].asInt()));
    row.node("Button_get")->setVisible(message["status"].asInt() == kGoldWaiting);
    row.node("Image_areadyGet")->setVisible(message["status"].asInt() == kCollected);
    row.node("Image_state")->setRotation(unfolded_.contains(position) ? 90 : 0);

    row.onTap("Button_get", withClick([this, position, id = message["mid"].asInt()] { collect(position, id); }));
    row.onTap("Button_item", withClick([this, position] {
                  // erase() returns 0 if the message was folded, and only then is it inserted.
                  if (!unfolded_.erase(position)) unfolded_.insert(position);
                  drawList();
              }));
}

void EmailLayer::collect(int position, int mailId) {
    const auto onAnswer = [this, position](const WebAnswer& answer) {
        if (!answer.ok()) return showToast(XOLModel::getStr("common_retry_Network"));
        // The position is an index into the same cached "msgs" that drawList() reads, so it must
        // still mean the same message when the answer comes.
        editJson(web().editCachedData(WebTag::MessageList, {"msgs"})[position], {"status"}) = kCollected;
        XOLModel::showSomeAdd(RewardKind::Gold, answer.data()["give_money"].asInt(), 0.f);
        // The answer carries the new balance itself; "give_money" is only for the display.
        model().money = answer.data()["money"].asInt();
        model().updateMoneyInRoom();
        drawList();
    };
    awaitAnswer(*this, web().doGetMessageMoney(mailId), onAnswer, Spinner::Show);
}

}  // namespace game
