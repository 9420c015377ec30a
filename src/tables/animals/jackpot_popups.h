#pragma once

#include "net/json.h"
#include "widgets/layout_screen.h"

namespace game::animals {

/// What the table's server last said of its jackpot: the total, and the records of its winners and of the shark's.
struct JackpotNews {
    int total = 0;
    Json::Value potRecords{Json::arrayValue};
    Json::Value sharkRecords{Json::arrayValue};
    int potWinners = 0;
    int sharkWinners = 0;
};

/// The jackpot's total and its last winner, with the way to both record lists.
class RoomAnimalsJackPot : public LayoutScreen {
public:
    static constexpr int kTag = 12800;

    explicit RoomAnimalsJackPot(const JackpotNews& news);

private:
    void onBack() override { dismiss(); }
    void initUI();
    void openRecords(bool jackpot);

    const JackpotNews& news_;
};

/// The winners of the jackpot, or of the golden shark, newest first.
class RoomAnimalsPotAndShark : public LayoutScreen {
public:
    static constexpr int kTag = 128000;

    RoomAnimalsPotAndShark(const JackpotNews& news, bool jackpot);

private:
    void onBack() override { dismiss(); }
    void initUI(JsonView records);
};

}  // namespace game::animals
