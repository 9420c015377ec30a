#pragma once

#include "net/web_answer.h"
#include "widgets/my_button.h"
#include "widgets/tr_text_field.h"

namespace game {

/// The safe box's transfer page. The amount is asked for only while the id in the field is one that was looked up.
class SafeBoxGiveOut : public Layer {
public:
    SafeBoxGiveOut();

private:
    void addTexts();
    void lookUp();
    void listenerSearchData(const WebAnswer& answer);
    void listenerInputData();
    void transfer();
    void listenerData(const WebAnswer& answer);
    /// Back to the first step.
    void updateLayer();
    void showAmountStep(bool shown);

    std::string lookedUpId_;
    Label* gold_;
    Label* name_;
    Label* question_;
    TRTextField* id_;
    Node* amountBox_;
    TRTextField* amount_;
    MyButton* lookUpButton_;
    MyButton* transferButton_;
};

/// The transfers since the record was last cleared.
class SafeBoxGiveOutRecord : public Layer {
public:
    SafeBoxGiveOutRecord();

private:
    void listenerDataTranferList(const WebAnswer& answer);
    void initView(JsonView transfers);
    void showEmpty();
};

}  // namespace game
