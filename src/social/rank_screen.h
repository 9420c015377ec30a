#pragma once

#include "social/rank_lists.h"
#include "widgets/layout_screen.h"

namespace game {

/// A screen that shows the leaderboards' answer, which is kept until the model's `rankListCached` is cleared.
class RankScreen : public LayoutScreen {
protected:
    explicit RankScreen(std::string_view file);

    static RankLists lists();
    /// Calls `show` once the lists are there: at once, if they are kept.
    void loadLists(const std::function<void()>& show);
    /// A row's rank: a medal for the first three, else the number.
    static void showRank(ui::Widget& row, int rank);

private:
    void onBack() override;
};

}  // namespace game
