/*
 * Builds the payment chooser from its layout and passes the pressed method's index to the
 * selector.
 */
#include "economy/kov_pay_layer.h"

#include "core/model.h"

namespace game {
namespace {

constexpr std::pair<const char*, int> kMethods[] = {{"Button_alipay", 1}, {"Button_weixin", 2}};

}  // namespace

KovPayLayer::KovPayLayer() : LayoutScreen("UI/LayerPay.json", {.depth = 250, .touchPriority = -350}) {
    closeWith("Button_close");
    layout().label("Label_coustom_other")->setText(model().serviceContact);
    for (const auto& method : kMethods) {
        onClick(method.first, [this, index = method.second] {
            // The callback is a member of this screen, so it is called before the screen is
            // dismissed.
            onChosen_(index);
            dismiss();
        });
    }
}

void KovPayLayer::initData(std::string product, std::string price) {
    layout().label("Label_good")->setText(std::move(product));
    layout().label("Label_price")->setText(std::move(price));
}

}  // namespace game
