/*
 * Lets the player pick a gift, and plays the animation of a gift that was sent. The picker keeps
 * its own copy of the catalogue and rebuilds the rows from it at each change of tab. A tap checks
 * the price against the model's money, dismisses the picker and passes on the gift's id; no money
 * is deducted here. The announcement dismisses itself, either at the end of its frames or after a
 * fixed time.
 */
#include "social/gift_layers.h"

#include "core/bridge.h"
#include "core/gift_frames.h"
#include "core/model.h"
#include "core/utils.h"
#include "social/screen_parts.h"

namespace game {
namespace {

constexpr int kTabs = 2;
constexpr int kPickerPriority = -2000;
constexpr int kShowPriority = -2001;
constexpr float kSecondsWithoutAnimation = 1.5f;

}  // namespace

SendGiftLayer::SendGiftLayer(std::vector<T_GiftInfo> gifts)
    : LayoutScreen("UI/LayerGift.json", {.touchPriority = kPickerPriority}), gifts_(std::move(gifts)) {
    closeWith("btn_close");
    for (int tab = 0; tab < kTabs; ++tab) onClick({"btn_opt_{}", tab}, [this, tab] { showTab(tab); });
    showTab(0);
}

void SendGiftLayer::showTab(int tab) {
    chooseTab(layout(), "btn_opt_{}", kTabs, tab);
    ui::ScrollView& view = *layout().scrollView("ScrollView_gift");
    // The rows of the previous tab must go first, or the new ones would be added below them.
    view.clear();
    for (const T_GiftInfo& gift : gifts_) {
        // A gift's hotTag is the index of its tab, so one with a value other than 0 or 1 appears
        // in neither.
        if (gift.hotTag != tab) continue;
        ui::Widget& item = *view.addRow("UI/GiftItem.json");
        item.image("Image_icon")->setPicture(giftIcon(gift.id));
        item.label("Label_giftName")->setText(gift.name);
        item.label("Label_giftPrice")->setText(Utils::parseNums6(gift.price));
        item.node("Image_sub")->setVisible(gift.charmAdd < 0);
        // The handler refers to the element inside gifts_. The vector must therefore not change
        // while rows exist.
        item.onTap("Button_click", withClick([this, &gift] { choose(gift); }));
    }
    view.arrange({.columns = 4, .gap = {20, 12}, .margin = 12});
}

void SendGiftLayer::choose(const T_GiftInfo& gift) {
    // Having exactly the price is enough: 500 coins buy a gift for 500.
    if (model().money < gift.price) return showToast("金币不足，赠送失败", kShortToast);
    dismiss();
    onChosen_(gift.id);
}

ShowGiftLayer::ShowGiftLayer(const T_GiftUser& sender, const T_GiftUser& receiver, const T_GiftInfo& gift)
    : LayoutScreen("UI/LayerShowGift.json", {.touchPriority = kShowPriority, .backKey = BackKey::Ignored}) {
    layout().label("Label_text")->setText(fmt::format("{}  送  {} {}", sender.name, receiver.name, gift.name));
    showHead(*layout().node("Image_head0"), {sender.uid, sender.avatar, sender.sex});
    showHead(*layout().node("Image_head1"), {receiver.uid, receiver.avatar, receiver.sex});

    const std::vector<std::string> frames = giftFrames(gift.id);
    // Only the first frame is looked up. If it is missing, the names and heads still stay for 1.5
    // seconds.
    if (frames.empty() || !pictures::exists(frames.front())) {
        after(kSecondsWithoutAnimation, [this] { dismiss(); });
        return;
    }
    Node* stage = layout().node("Image_loader");
    stage->add<Sprite>({.at = stage->size().center()}, frames.front())
        ->run(act::sequence(act::animate(frames, kGiftFrameSeconds), act::call([this] { dismiss(); })));
}

}  // namespace game
