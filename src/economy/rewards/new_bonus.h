#pragma once

#include "economy/rewards/daily_bonus_rules.h"
#include "net/web_answer.h"
#include "widgets/my_button.h"
#include "widgets/popup.h"

namespace game {

/// The daily sign-in bonus: what today pays and why, and the button that claims it.
class NewBonus : public Popup {
public:
    NewBonus();
    static Own<NewBonus> startBonus() { return make<NewBonus>(); }

private:
    void addParts(const DailyBonusTerms& terms, int day);
    void addColumn(float x, std::string heading, std::string_view picture, std::string note);
    void showNewBonusDay(const DailyBonusTerms& terms, int day);
    void getCallBack();
    void onClaimed(const WebAnswer& answer);

    int total_ = 0;
    MyButton* claim_;
};

}  // namespace game
