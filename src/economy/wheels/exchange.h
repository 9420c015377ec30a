#pragma once

#include "net/web_answer.h"
#include "widgets/popup.h"
#include "widgets/tr_text_field.h"

namespace game {

/// The mall in which prize tickets buy prop cards and goods.
class ExchangeView : public Layer {
public:
    ExchangeView();

private:
    void fillRow(Node& cell, int index, const Node& list);
    void buttonCallBack(int index);
    void awaitExchange(int index);
    void listenerData(int index, const WebAnswer& answer);
};

/// Asks where to deliver a good, and sends the exchange.
class ExchangeNewDialog : public Popup {
public:
    static constexpr int kTag = 2224;

    ExchangeNewDialog();
    /// Null while a form is open already.
    static ExchangeNewDialog* startUserInfoEdit();
    static void stopAlertDialog();

    void setAwardId(int id) { awardId_ = id; }
    /// Hears 1 once the request is sent, and 0 of a cancel.
    void setSelector(Callback<int> onResult) { onResult_ = std::move(onResult); }

private:
    void onExit() override;
    TRTextField* addAddressField();
    void okCallBack();
    void finish(int result);

    int awardId_ = 0;
    TRTextField* name_;
    TRTextField* mobile_;
    TRTextField* address_;
    Callback<int> onResult_;
};

/// The player's past exchanges.
class ExchangeNewRecord : public Layer {
public:
    ExchangeNewRecord();

private:
    void initList(JsonView records);
};

}  // namespace game
