#pragma once

#include "hall/preferences.h"
#include "widgets/my_button.h"
#include "widgets/my_list_view.h"
#include "widgets/popup.h"

namespace game {

/// The hall's settings: one list of rows, each with a control whose choice is stored at once.
class SetScene : public Popup, private MyListViewListenner {
public:
    static SetScene* startSetLayer();
    SetScene();

private:
    enum Row {
        Account,
        Language,
        TextOnly,
        BlockVoice,
        GiftEffects,
        Effects,
        Music,
        Vibration,
        Help,
        Feedback,
        Update,
        kRows
    };

    void addAccountRow();
    void addLanguageRow();
    void addSwitchRows();
    void addOtherRows();

    Node& buildRow(Row row, const char* section = nullptr);
    void addTickBox(Node& row, const char* text, preferences::Field field);
    void addSwitch(Node& row, const std::string& text, preferences::Field field, void (*onSwitched)(bool));
    void addRowButton(Row row, std::string_view picture, const Callback<>& action);
    void attach(const Node& row, Node* control, Callback<> action);

    void openAccountScreen();
    void openHelp(int helpFrom);
    static void checkVersion();

    /// A tap on a row does what its control does.
    void ItemClick(int row) override;
    void hideClippedControls();

    MyListView* list_;
    std::array<Callback<>, kRows> actions_;
    std::vector<Node*> controls_;
};

}  // namespace game
