#pragma once

#include "net/web_answer.h"
#include "widgets/layout_screen.h"

namespace game {

/// Lists every seed, and plants the chosen one on a land.
class TreeSeed : public LayoutScreen {
public:
    /// `onPlanted` hears the land.
    TreeSeed(int land, Callback<int> onPlanted);

private:
    void fillItem(ui::Widget& item, int number);
    void itemBtnCallback(int number);

    int land_;
    Callback<int> onPlanted_;
};

/// Puts a chosen number of fertiliser units on a land's tree.
class TreeFerScene : public LayoutScreen {
public:
    /// `onFertilised` hears the land.
    TreeFerScene(int land, Callback<int> onFertilised);

private:
    void setUnits(int units);
    void addUnit();
    void chooseAll();
    void fertilise();
    void onFertilised(const WebAnswer& answer);

    int land_;
    int units_ = 1;
    Callback<int> onFertilised_;
};

class TreeHelpScene : public LayoutScreen {
public:
    TreeHelpScene();
};

}  // namespace game
