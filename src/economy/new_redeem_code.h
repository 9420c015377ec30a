#pragma once

#include "net/web_answer.h"
#include "widgets/popup.h"
#include "widgets/tr_text_field.h"

namespace game {

/// Takes a gift code, and closes with the server's first answer.
class NewRedeemCode : public Popup {
public:
    static constexpr int kTag = 1112;

    NewRedeemCode();
    static NewRedeemCode* startRedeemCodeLayer() { return startPopup<NewRedeemCode>({.tag = kTag}); }

private:
    void okBtnCallback();
    void listenGiftBoxDate(const WebAnswer& answer);

    TRTextField* code_;
};

}  // namespace game
