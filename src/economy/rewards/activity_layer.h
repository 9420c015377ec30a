#pragma once

#include <deque>

#include "net/web_answer.h"
#include "widgets/layout_screen.h"

namespace game {

/// The operator's activities, one downloaded poster at a time, each with its goal and its reward.
class ActivityLayer : public LayoutScreen {
public:
    ActivityLayer();
    static Own<ActivityLayer> create() { return make<ActivityLayer>(); }

    void close() override;

private:
    void startWaiting();
    void stopWaiting();
    void updateCancel();
    void onList(const WebAnswer& answer);
    void downloadNext(int slot);
    void initUI(int index);
    void updateAward(const WebAnswer& answer);

    Json::Value activities_;
    std::deque<std::string> missingPictures_;
    int busySlots_ = 0;
    int shown_ = 0;
};

}  // namespace game
