#pragma once

#include "economy/rewards/task_list.h"
#include "net/web_answer.h"
#include "widgets/layout_screen.h"

namespace game {

/// Daily tasks and achievements: their progress, their rewards, and the way to where each is done.
class NewTaskLayer : public LayoutScreen {
public:
    NewTaskLayer();
    static Own<NewTaskLayer> create() { return make<NewTaskLayer>(); }

    /// Hears 0 from the close button.
    void setSelector(Callback<int> onClosed) { onCloseButton_ = std::move(onClosed); }

private:
    void onProgress(const WebAnswer& answer);
    void showTaskInfo(int tab);
    void initTaskView(int tab);
    void fillRow(ui::Widget& row, const Task& task);
    void showBox(const std::vector<Task>& tasks);
    void showRedTips();
    void claim(int id);
    void listenServerCallBack(const WebAnswer& answer);
    void goTo(int type);

    int tab_ = 0;
    Callback<int> onCloseButton_;
};

}  // namespace game
