#pragma once

#include "economy/tabbed_panel.h"

namespace game {

/// The safe box: deposits and withdrawals, transfers and their record, and the change of its password.
class SafeBoxLayer : public TabbedPanel {
public:
    static constexpr int kTag = 1122;

    SafeBoxLayer();
    static SafeBoxLayer* startSafeLayer() { return startPopup<SafeBoxLayer>({.tag = kTag}); }

private:
    void showMessage(int tab) override;
    void changePwdBtnCallback();
    void setContentVisible(bool visible);

    MyButton* lock_;
};

}  // namespace game
