#pragma once

#include "net/json.h"
#include "widgets/my_list_view.h"
#include "widgets/popup.h"

namespace game {

/// One announcement: its title above its text.
class AnnContent : public Node {
public:
    explicit AnnContent(JsonView entry);
};

/// The announcement board, filled from the game configuration.
class AnnLayer : public Popup, private MyListViewListenner {
public:
    AnnLayer();

    void setSelector(Callback<> onClosed) { setOnClosed(std::move(onClosed)); }

private:
    void addAnnouncements(Node& panel);
    void ItemClick(int action) override;
};

}  // namespace game
