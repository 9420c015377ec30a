#pragma once

#include "widgets/layout_screen.h"

namespace game {

/// The last step of a real-money purchase: the choice between Alipay and WeChat.
class KovPayLayer : public LayoutScreen {
public:
    /// Above every screen that sells, the relief panel included.
    static constexpr int kZ = 20000;

    KovPayLayer();

    void initData(std::string product, std::string price);
    /// Hears the method, 1 or 2, unless the chooser is closed without one.
    void setSelector(Callback<int> onChosen) { onChosen_ = std::move(onChosen); }

private:
    Callback<int> onChosen_;
};

}  // namespace game
