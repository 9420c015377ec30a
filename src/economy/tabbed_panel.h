#pragma once

#include "widgets/popup.h"
#include "widgets/tab.h"

namespace game {

struct TabbedPanelStyle {
    int depth = 60;
    Vec2 offset;  ///< From the screen's centre.
    std::string_view title;
    std::string_view well = "Common/common_new_bg2.png";
};

/// The large pop-up with a column of tabs on its left and one page beside them. Pages use screen coordinates.
///
///     SafeBoxLayer::SafeBoxLayer() : TabbedPanel({.offset = {20, -20}, .title = "safebox_title.png"}) {
///         addTab({"cunqu_a.png", "cunqu_b.png"});
///         openTab(0);
///     }
class TabbedPanel : public Popup {
protected:
    explicit TabbedPanel(const TabbedPanelStyle& style);

    /// Tabs are numbered from the top, in the order of adding. The second face is that of the current tab.
    MyButton* addTab(const Faces& faces);
    /// Makes the tab current and shows its page.
    void openTab(int tab);
    int currentTab() const { return tabs_->current(); }

    /// The old page is gone: call `setPage`, now or later.
    virtual void showMessage(int tab) = 0;
    void setPage(Own<Node> page);
    Node* page() const { return page_; }

private:
    int depth_;
    int tabCount_ = 0;
    Tab* tabs_;
    Handle<Node> page_;
};

}  // namespace game
