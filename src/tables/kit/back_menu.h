#pragma once

#include "widgets/widgets.h"

namespace game {

/// The codes that a back menu reports to its table's `actionCallBack`.
struct MenuAction {
    enum : int { ChangeTable = 2100, Leave = 2101, StandUp = 2102, Settings = 2103, Rules = 2104 };
};

/// The menu that drops from a table's top left corner. A choice is reported, and removes it at once.
class BackMenu : public Popup {
public:
    struct Entry {
        int action;
        Faces faces;
    };

    /// Three entries or four, from the top.
    using Entries = std::vector<Entry>;

    BackMenu(const Entries& entries, Callback<int> onAction);

    /// The menu of a table with a crowd: leave, settings, the rules if the table has them there, and stand up.
    static Entries crowdEntries(bool withRules);

    static BackMenu* startRoomBack(const Entries& entries, Callback<int> onAction);
    /// Slides the open one out; nothing when none is open.
    static void stopRoomBack();

private:
    void buttonCallback(int action);

    Callback<int> onAction_;
};

}  // namespace game
