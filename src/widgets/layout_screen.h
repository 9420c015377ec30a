#pragma once

#include "engine/ui/ui.h"
#include "widgets/popup.h"

namespace game {

/// A pop-up or full screen made from a layout file. The layout and, right behind it, the screen itself listen at the
/// style's touch priority, so no touch reaches what lies beneath.
///
///     Mail::Mail() : LayoutScreen("UI/LayerMessage.json", {.depth = 0, .touchPriority = -150}) {
///         closeWith("Button_close");
///         onClick("Button_all", {this, &Mail::collectAll});
///         setPanel(layout().node("Image_bg"));  // only if a touch outside it closes the screen
///     }
class LayoutScreen : public Popup {
public:
    static constexpr int kLayoutZ = 100;

    LayoutScreen(std::string_view file, const PopupStyle& style);

    ui::Widget& layout() const { return *layout_; }

protected:
    /// A tap on that widget plays the click and calls the handler.
    void onClick(const ui::Name& name, Callback<> handler);
    /// A tap on that widget plays the closing sound and closes the screen.
    void closeWith(const ui::Name& name);

private:
    ui::Widget* layout_;
};

/// The handler, preceded by the click: `row.onTap("Button_buy", withClick([this, i] { buy(i); }))`.
Callback<> withClick(Callback<> handler);

/// Of the layout's buttons numbered from 0, the chosen one is lit and takes no touches.
void chooseTab(ui::Widget& layout, fmt::format_string<int&> pattern, int count, int chosen);

}  // namespace game
