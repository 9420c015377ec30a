#pragma once

#include "core/prelude.h"
#include "economy/safe_box/safe_box_rules.h"
#include "engine/ui/slider.h"
#include "net/web_answer.h"

namespace game {

/// The safe box's first page, which switches between depositing and withdrawing.
class SafeBoxListLayer : public Layer {
public:
    SafeBoxListLayer();

private:
    void showMessage(int tab);

    Handle<Node> page_;
};

/// Picks an amount on a slider, and moves it into the box or out of it.
class SafeBoxAmountPage : public Layer {
protected:
    SafeBoxAmountPage(std::string notice, std::string fee);

    void setBounds(safe_box::Bounds bounds);
    virtual WebTag send(int amount) const = 0;
    /// What may be chosen after the balances have changed.
    virtual safe_box::Bounds nextBounds() const = 0;

private:
    void addBalances(std::string fee);
    void addSlider();
    void showBalances();
    void valueChanged();
    void listenerData(const WebAnswer& answer);

    ui::Slider* slider_;
    Label* amount_;
    Label* gold_;
    Label* box_;
};

/// Deposits.
class SafeBoxCreate : public SafeBoxAmountPage {
public:
    SafeBoxCreate();

private:
    WebTag send(int amount) const override;
    safe_box::Bounds nextBounds() const final;
};

/// Withdraws.
class SafeBoxGetMoney : public SafeBoxAmountPage {
public:
    SafeBoxGetMoney();

private:
    WebTag send(int amount) const override;
    safe_box::Bounds nextBounds() const override;
};

}  // namespace game
