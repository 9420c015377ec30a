#pragma once

#include <set>

#include "net/web_answer.h"
#include "widgets/layout_screen.h"

namespace game {

/// The mail box: a list of messages that unfold, some with gold to collect.
class EmailLayer : public LayoutScreen {
public:
    EmailLayer();
    static Own<EmailLayer> create() { return make<EmailLayer>(); }

private:
    void onList(const WebAnswer& answer);
    void drawList();
    void fillMessageRow(ui::Widget& row, JsonView message, int position);
    void collect(int position, int mailId);

    std::set<int> unfolded_;  ///< By position in the list.
};

}  // namespace game
