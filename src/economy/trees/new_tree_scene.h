#pragma once

#include "economy/trees/tree_rules.h"
#include "net/web_answer.h"
#include "widgets/layout_screen.h"

namespace game {

/// The garden of planted money trees, and the treasure pot. It shows either a land's tree or the seeds on sale.
class NewTreeScene : public LayoutScreen {
public:
    NewTreeScene();
    static Own<NewTreeScene> create() { return make<NewTreeScene>(); }

private:
    void wireButtons();
    void onBack() override;
    /// The server's time: that of the tree data, and the seconds counted since.
    std::int64_t now() const;
    void upTreeTime();

    // What is shown (new_tree_view.cpp)
    void showPurse();
    void showPot();
    void initViewLand();
    void fillLand(ui::Widget& row, int land);
    void showSeedsScene(int seedNumber);
    void initViewTree(int land);
    void updataTreeData();

    // What the player does
    void btnBuySeedCallback(int land);
    void openSeedPicker();
    void plantShownSeed();
    void plantTreeCallBack(int land);
    void addFerTreeCallBack(int land);
    void shake();
    void onPicked(const Tree& before, const WebAnswer& answer);
    void water();
    void onWatered(const WebAnswer& answer);
    void onPotEmptied(const WebAnswer& answer);

    int shownLand_ = 0;     ///< 0 while the seeds are shown.
    int selectedLand_ = 0;  ///< 0 until a row is tapped.
    int shownSeed_ = 1;
    int countedSeconds_ = 0;
};

}  // namespace game
