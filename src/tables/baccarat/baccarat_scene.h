#pragma once

#include "tables/baccarat/baccarat_rules.h"
#include "tables/baccarat/hand_view.h"
#include "tables/betting/betting_scene.h"

namespace game::baccarat {

betting::TablePlan tablePlan(int roomType);

/// Two hands from a shoe. The board fades away for the deal and comes back for the result.
class RoomBaccaratScene : public betting::BettingScene {
public:
    explicit RoomBaccaratScene(int roomType);

private:
    void onReconnect() override { showStopTipAgain(); }
    void onSnapshot(const JPacket& snapshot) override;
    void onPreparation(const JPacket& packet) override;
    void onDeal(const JPacket& deal) override;
    void onResult(const JPacket& result) override;
    void onHistory(HistoryCause cause) override;
    float winBlinkDelay(const JPacket& result) const override;

    void addShoe();
    void showCardsSender(bool shown);
    void upDataLeftCards(int cards);
    void setAllBetShow(bool shown);
    void showHandPlates(bool shown);
    /// The button of the queue for the bank, whose place the player's plate takes during a deal.
    void showUpTableBtn(bool shown);
    void dealCards(JsonView deal);
    void newShowWinPlayer(const char* words, float delay);
    void newHideWinPlayer();
    void hideAllCards();
    void setSimpleLuzi();

    Sprite* boardPicture_;
    Node* handPlates_;
    Sprite* strip_;
    Node* shoe_ = nullptr;
    Label* cardsLeft_ = nullptr;
    Handle<HandView> playerHand_;
    Handle<HandView> bankerHand_;
    Handle<Sprite> winner_;
};

}  // namespace game::baccarat
