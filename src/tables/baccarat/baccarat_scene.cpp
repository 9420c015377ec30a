/*
 * Plays a baccarat round on the hooks of the betting scene: preparation shows the shoe and its
 * count, the deal fades the board out and fills two HandViews, the result brings the board back,
 * and the history redraws the strip of dots. One deal packet schedules the whole show, from the
 * first card to the winner's banner, as delays counted from its arrival. Snapshot, preparation and
 * deal each start with hideAllCards, which clears what the round before has left on the table.
 */
#include "tables/baccarat/baccarat_scene.h"

#include "core/checked.h"
#include "core/sound.h"
#include "protocol/fields.h"
#include "tables/baccarat/road_popup.h"

namespace game::baccarat {

namespace field = protocol::field;

namespace {

constexpr Vec2 kBoardAt{640, 353};
constexpr Vec2 kStripAt{380, 640};
constexpr Vec2 kPlayerPlateAt{450, 580};
constexpr Vec2 kBankerPlateAt{830, 580};
constexpr Vec2 kShoeAt{870, 600};
constexpr Vec2 kShoePlateAt{930, 560};
constexpr Vec2 kCardsLeftAt{960, 560};
constexpr Vec2 kWinnerAt{640, 290};
constexpr int kWinnerZ = 10000;

constexpr int kFullShoe = 416;
constexpr int kSpentShoe = 5;
constexpr std::size_t kStripRounds = 9;

// Seconds after the deal arrives. A third card for the player puts off all that follows.
constexpr float kThirdCardTime = 12.9f;
constexpr float kWinnerTime = 14.8f;
// Worked through: if the player draws, his card comes at 12.9, the banker's third at 15.1 and the
// banner at 17.0. If only the banker draws, his card takes the 12.9 slot and the banner stays at
// 14.8.
constexpr float kThirdCardLag = 2.2f;

struct MainResult {
    const char* dot;
    const char* words;
    GameEffectId sound;
};

// Keyed by area id, with main results only. Loops over a round look ids up here and pass over
// those without an entry, so a pair brings neither a dot nor a sound.
const std::map<int, MainResult> kMainResults = {
    {kBanker, {"red.png", "zhuang-win.png", GameEffectId::BankerWins}},
    {kTie, {"green.png", "he-win.png", GameEffectId::Tie}},
    {kPlayer, {"blue.png", "xian-win.png", GameEffectId::PlayerWins}},
};

}  // namespace

RoomBaccaratScene::RoomBaccaratScene(int roomType)
    : BettingScene(tablePlan(roomType)),
      boardPicture_(add<Sprite>({.at = kBoardAt}, "Room/baccarat/baccarat_table.png")),
      handPlates_(add<Node>({.visible = false})),
      strip_(overlay().add<Sprite>({.at = kStripAt}, "luzi.png")) {
    model().chatHistory(roomType).clear();
    add<Sprite>({.at = screenCenter(), .z = kGroundZ}, "Room/baccarat/baccarat_bg.jpg");
    handPlates_->add<Sprite>({.at = kPlayerPlateAt}, "Room/baccarat/baccarat_bg_table_xian.png");
    handPlates_->add<Sprite>({.at = kBankerPlateAt}, "Room/baccarat/baccarat_bg_table_zhuang.png");
    addShoe();
}

void RoomBaccaratScene::addShoe() {
    shoe_ = overlay().add<Node>({.visible = false});
    shoe_->add<Sprite>({.at = kShoeAt}, "send_carder.png");
    shoe_->add<Sprite>({.at = kShoePlateAt}, "baccarat_table_fpq_b.png");
    cardsLeft_ = shoe_->add<Label>({.at = kCardsLeftAt, .anchor = anchor::kLeft}, "", TextStyle{22, betting::kGoldInk});
}

// --- The round

// A snapshot has no cards, so whatever a deal has hidden comes back.
void RoomBaccaratScene::onSnapshot(const JPacket& snapshot) {
    hideAllCards();
    setAllBetShow(true);
    showCardsSender(false);
    if (snapshot[field::kState].asInt() == betting::RoundState::Betting && model().isBanker != 1) {
        board().showStartBettingAnim();
    }
}

void RoomBaccaratScene::onPreparation(const JPacket& packet) {
    hideAllCards();
    const int cards = packet[field::kCardsAmount].asInt();
    // A count of 5 or less is shown as a full shoe of 416, while 6 is still shown as 6.
    upDataLeftCards(cards > kSpentShoe ? cards : kFullShoe);
    showCardsSender(true);
}

void RoomBaccaratScene::showCardsSender(bool shown) {
    shoe_->setVisible(shown);
}

void RoomBaccaratScene::upDataLeftCards(int cards) {
    cardsLeft_->setText(std::to_string(cards));
}

void RoomBaccaratScene::onDeal(const JPacket& deal) {
    hideAllCards();
    showCardsSender(false);
    setAllBetShow(false);
    // Has to follow hideAllCards, which hides these same plates and brings the queue's button
    // back.
    showHandPlates(true);
    dealCards(deal.view());
}

void RoomBaccaratScene::onResult(const JPacket& result) {
    setAllBetShow(true);
    // There are no hands if this client has not had a deal, for example when it came in by a
    // snapshot.
    for (HandView* hand : {playerHand_.get(), bankerHand_.get()}) {
        if (hand) hand->moveAllShow();
    }
    // The sound follows the ids that the server names as winners, whereas the banner follows the
    // points in the deal packet. A round won by banker and banker pair plays the banker's sound
    // alone.
    for (const int area : betting::readRound(result[field::kSeatidWin])) {
        if (const MainResult* main = lookup(kMainResults, area)) sound().playGameEffect(main->sound);
    }
}

// The losers' share grows with the square of their number, the winners' share evenly, and the sum
// is cut to whole seconds. Three losing and two winning areas give 0.6 + 1.8 = 2.4, so 2 seconds.
// With one loser or none the first term is zero.
float RoomBaccaratScene::winBlinkDelay(const JPacket& result) const {
    const auto losers = static_cast<float>(result[field::kSeatidLose].size());
    const auto winners = static_cast<float>(result[field::kSeatidWin].size());
    return std::floor(0.1f * losers * (losers - 1) + 0.6f * (winners + 1));
}

void RoomBaccaratScene::setAllBetShow(bool shown) {
    board().setAllBetDesk(shown);
    for (Node* part : std::array<Node*, 3>{boardPicture_, &numbers(), &chips()}) {
        // An opposite fade may still be waiting or running, for instance when a deal comes right
        // after a snapshot. Left alone, it would pull the opacity the other way.
        part->stopActions();
        part->run(act::sequence(act::delay(0.2f), act::fadeTo(0.2f, shown ? 255 : 0)));
    }
}

// The player's plate takes the place of the queue's button.
void RoomBaccaratScene::showHandPlates(bool shown) {
    handPlates_->setVisible(shown);
    showUpTableBtn(!shown);
}

void RoomBaccaratScene::showUpTableBtn(bool shown) {
    button(betting::TableAction::Queue)->setVisible(shown);
}

// --- The cards

void RoomBaccaratScene::dealCards(JsonView deal) {
    const JsonView playerCards = deal["punto_cards"];
    const JsonView bankerCards = deal["banker_cards"];
    const int playerPoints = deal["punto_point"].asInt();
    const int bankerPoints = deal["banker_point"].asInt();
    // Only the player's third card causes the lag, and it moves both the banker's third card and
    // the banner. The banker's own third card fits into the time before the banner.
    const float lag = playerCards.size() > 2 ? kThirdCardLag : 0;

    playerHand_ = add<HandView>({.z = kCardsZ}, HandView::kPlayerSide);
    bankerHand_ = add<HandView>({.z = kCardsZ}, HandView::kBankerSide);
    // The first two cards show the points they make by themselves. The final points replace them
    // only if playThird runs, so a hand of two cards keeps its first count.
    playerHand_->playFirstTwo(playerCards, deal["punto_prepoint"].asInt());
    bankerHand_->playFirstTwo(bankerCards, deal["banker_prepoint"].asInt());
    if (playerCards.size() > 2) playerHand_->playThird(playerCards[2].asInt(), playerPoints, kThirdCardTime);
    if (bankerCards.size() > 2) bankerHand_->playThird(bankerCards[2].asInt(), bankerPoints, kThirdCardTime + lag);

    // Uses the final points, third cards included: 7 against 7 is a tie, 6 against 8 goes to the
    // banker. The three possible ids all have an entry in kMainResults, which at() relies on.
    const int winner = playerPoints == bankerPoints ? kTie : bankerPoints > playerPoints ? kBanker : kPlayer;
    newShowWinPlayer(kMainResults.at(winner).words, kWinnerTime + lag);
}

void RoomBaccaratScene::newShowWinPlayer(const char* words, float delay) {
    // Starts hidden at scale 0 and waits out the delay. Then four steps of 0.2 seconds overshoot
    // and settle, so a banner due at 14.8 stands still at 15.6.
    winner_ =
        overlay().add<Sprite>({.at = kWinnerAt, .z = kWinnerZ, .scale = 0, .visible = false}, "baccarat_tres_bg.png");
    winner_->add<Sprite>({.at = winner_->size().center() + Vec2{0, 10}}, words);
    const auto swell = [](float scale, float rate) { return act::easeIn(act::scaleTo(0.2f, scale), rate); };
    winner_->run(act::sequence(act::delay(delay), act::show(), swell(1.1f, 0.5f), swell(0.9f, 0.6f), swell(1.05f, 0.6f),
                               swell(1, 0.3f)));
}

void RoomBaccaratScene::newHideWinPlayer() {
    if (winner_) winner_->remove();
}

// Works before the first deal too, when the handles are empty. Hiding the plates also returns the
// queue's button, so a caller that needs the plates must show them afterwards.
void RoomBaccaratScene::hideAllCards() {
    for (Node* hand : std::array<Node*, 2>{playerHand_, bankerHand_}) {
        if (hand) hand->remove();
    }
    newHideWinPlayer();
    showHandPlates(false);
}

// --- Road maps

void RoomBaccaratScene::onHistory(HistoryCause cause) {
    setSimpleLuzi();
    // Every cause redraws the strip, but only an answer opens the popup; history that comes for
    // another cause must not cover the table.
    if (cause == HistoryCause::Answer) RoomBaccaratLuzi::startLuziLayer(history());
}

// The newest round stands rightmost.
void RoomBaccaratScene::setSimpleLuzi() {
    strip_->removeChildren();
    const betting::History rounds = betting::newest(history(), kStripRounds);
    Vec2 at{strip_->width() - 18, strip_->height() / 2 + 5};
    for (auto round = rounds.rbegin(); round != rounds.rend(); ++round) {
        // Steps left before drawing, so even the newest dot stands one step in from the start. On
        // a strip 400 wide the start is 382 and the step 38: the newest dot lands at 344 and the
        // ninth at 40. The ids of one round share one place.
        at.x -= strip_->width() / 10 - 2;
        for (const int id : *round) {
            if (const MainResult* main = lookup(kMainResults, id)) strip_->add<Sprite>({.at = at}, main->dot);
        }
    }
}

}  // namespace game::baccarat
