#pragma once

#include "tables/betting/banners.h"
#include "tables/betting/chip_layer.h"
#include "tables/betting/countdown.h"

namespace game::banker {

/// All that lies on the cloth or passes above it: amounts, chips, verdicts, the countdown and the jackpot's effects.
/// Areas go by their ids.
class RoomMillion2TipLayer : public Layer {
public:
    RoomMillion2TipLayer();

    betting::ChipLayer& chips() const { return *chips_; }
    betting::Countdown& countdown() const { return *countdown_; }
    betting::Banners& banners() const { return *banners_; }
    /// The stage for short-lived effects.
    Node& stage() const { return *stage_; }

    /// Lights the four areas up three times as betting opens.
    void showShanShuoBetDes();
    /// Both hide an amount of 0, and pass over an id that is no area.
    void setBetValue(int area, int total);
    void setMyBetValue(int area, int stake);
    /// The four own stakes with their plates; a new stake shows its own again.
    void setMyBetVisible(bool visible);
    /// An area's total, or all four; a new total shows its own again.
    void setBetVisible(int area, bool visible);
    void setBetVisible(bool visible);

    void showCardTypeAndResult(int hand, int type, int result);
    /// At what multiple the area has won or lost.
    void showCardResultTimes(int area, int ratio, bool paid);
    /// Whether the area has won.
    void showCardResult(int area, bool paid);
    /// For a round in which the banker pays all four areas, or takes all four.
    void showSweep(bool bankerPays);
    /// Removes the amounts, the verdicts and the chips that still lie on the areas.
    void hideAll();

    void showJackPotToBankerAnimation();
    void showJackPotToUserAnimation(int area);
    /// The area's own light when the jackpot goes to it.
    void showPotAreaWinAnimation(int area);
    void showOpenPotAnimation();

    /// The ready marks of the classic table, whose commands this server shares.
    void showReady(int hand);
    void hideReady(int hand) { readyMarks_->removeChild(hand); }
    void hideAllReady() { readyMarks_->removeChildren(); }
    std::size_t readyCount() const { return readyMarks_->childCount(); }

    /// Where a box opens that the banker (0) or an area's player found; (0, 0) for anything else.
    static Vec2 getBigFacePos(int hand);
    /// Where chat and magic items show for a chair or a FaceSpot; (0, 0) for anything else.
    static Vec2 getChairPos(int index);

private:
    void popVerdict(const std::string& picture, Vec2 at, Action entrance);
    /// A chip that comes out of the jackpot, lands at `to` and goes on with `then`.
    void spillChip(Vec2 to, Action then);

    Node* verdicts_;
    Node* readyMarks_;
    betting::ChipLayer* chips_;
    betting::Countdown* countdown_;
    Node* stage_;
    betting::Banners* banners_;
    std::vector<TextNode*> totals_;
    std::vector<TextNode*> stakes_;
};

}  // namespace game::banker
