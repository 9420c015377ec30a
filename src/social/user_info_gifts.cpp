// The player card's lower panel: items to throw, and gifts.

#include "core/bridge.h"
#include "core/checked.h"
#include "core/model.h"
#include "net/await_answer.h"
#include "net/web_agent.h"
#include "social/gift_layers.h"
#include "social/screen_parts.h"
#include "social/user_info_layer.h"

namespace game {
namespace {

// The values are the numbers in the names btn_magic_0 and btn_magic_1; the last one counts the
// tabs.
enum PanelTab { kMagicTab, kGiftTab, kPanelTabs };

constexpr int kPickerZ = 200;

}  // namespace

// Items can be thrown only at another player at the table. On the own card, or away from a table,
// just the gifts remain, and their tab moves into the place of the hidden one.
void UserInfoLayer::buildMagicAndGifts(const std::optional<MagicFees>& fees) {
    fillGiftStrip();
    if (own_ || !inTable_) {
        showPanelTab(kGiftTab);
        Node* magicTab = layout().node("btn_magic_0");
        layout().node("btn_magic_1")->setPosition(magicTab->position());
        magicTab->setVisible(false);
        return;
    }

    // The count comes from the type, so the items can be tapped even when no fees are given; their
    // labels then keep the layout's text. A fee of 0 reads "免费", one of 500 reads "$500".
    for (int item = 0; item < std::ssize(MagicFees{}); ++item) {
        ui::Widget& cell = *layout().widget({"magic_item_{}", item});
        if (fees) cell.label("Label_fee")->setText((*fees)[item] == 0 ? "免费" : fmt::format("${}", (*fees)[item]));
        cell.onTap("btn_magic", [this, item] {
            onMagicItem_(player_.seatId, item);
            dismiss();
        });
    }
    for (int tab = 0; tab < kPanelTabs; ++tab) onClick({"btn_magic_{}", tab}, [this, tab] { showPanelTab(tab); });
    showPanelTab(kMagicTab);
}

void UserInfoLayer::showPanelTab(int tab) {
    chooseTab(layout(), "btn_magic_{}", kPanelTabs, tab);
    layout().node("layer_magic")->setVisible(tab == kMagicTab);
    layout().node("ScrollView_gift")->setVisible(tab == kGiftTab);
}

void UserInfoLayer::fillGiftStrip() {
    // Sorts the card's own list, largest count first; gifts with equal counts keep their order, so
    // they do not swap places when the strip is refilled.
    std::ranges::stable_sort(player_.gifts, std::greater(), &T_GiftInfo::count);
    const auto fillItem = [this](ui::Widget& item, int i) {
        const T_GiftInfo& gift = player_.gifts[i];
        item.image("Image_icon")->setPicture(giftIcon(gift.id));
        item.label("Label_giftName")->setText(fmt::format("{} x{}", gift.name, gift.count));
        item.onTap("Button_click", withClick([this] { openGiftPicker(); }));
        // On the own card the gifts are only shown, as the picker would send one to the player
        // himself.
        item.widget("Button_click")->setTouchable(!own_);
    };
    layout()
        .scrollView("ScrollView_gift")
        ->fill("UI/ReceivedGiftItem.json", std::ssize(player_.gifts), fillItem, {.margin = 6});
}

void UserInfoLayer::listenBigLaBaForUpdateGiftInfo(int uid, int giftId) {
    const auto gift = std::ranges::find(player_.gifts, giftId, &T_GiftInfo::id);
    // News about another player, or about a gift that is not in this card's list, changes nothing.
    if (uid != player_.uid || gift == player_.gifts.end()) return;
    // Has to come before the refill, whose sorting may put a different gift where the iterator
    // points.
    addTo(gift->count, 1);
    fillGiftStrip();
}

void UserInfoLayer::openGiftPicker() {
    auto* picker = add<SendGiftLayer>({.z = kPickerZ}, player_.gifts);
    picker->setGiftItemSelector([this](int giftId) {
        // Away from a table the gift goes to the server by uid, and the card stays open so that
        // the answer can update its count. At the table it goes by seat, and the card closes.
        if (!inTable_) return sendGiftToOther(player_.uid, giftId);
        onGiftItem_(player_.seatId, giftId);
        dismiss();
    });
}

void UserInfoLayer::sendGiftToOther(int uid, int giftId) {
    awaitAnswer(*this, web().doSendUserGift(uid, giftId), &UserInfoLayer::onGiftSent, Spinner::Show);
}

void UserInfoLayer::onGiftSent(const WebAnswer& answer) {
    if (!answer.ok()) return showToast(answer.desc(XOLModel::getStr("common_retry_Network")));
    const JsonView sent = answer.data();
    showToast(fmt::format("豪气+{}", sent["add_rich"].asInt()), kShortToast);
    // The balances are the server's totals and replace the model's, so nothing is added up here.
    model().money = sent["cur_money"].asInt();
    model().richCount = sent["cur_rich"].asInt();
    listenBigLaBaForUpdateGiftInfo(sent["to_uid"].asInt(), sent["gift_id"].asInt());
}

}  // namespace game
