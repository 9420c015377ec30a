/*
 * Drives the classic table's screen by taps and simulated seconds against a server whose bots,
 * wallet and messages the test controls, then compares the screen, the client's model and the
 * server's gold. Classic seats the player, ClassicMatch does so at a timed venue, and ClassicChat
 * adds a second client. botMove and ownCards are set before the play they are meant for, and
 * botMove is often swapped in mid-hand to bring the hand to an end. takeSounds hands over what has
 * gathered and clears it, so a bare call marks where listening starts.
 */
#include "core/achievements.h"
#include "economy/lottery/global_instance.h"
#include "engine/services/audio.h"
#include "engine/services/settings.h"
#include "hall/game_hall.h"
#include "net/clients.h"
#include "support/test_peer.h"
#include "support/three_card_scenario.h"
#include "tables/chat/chat_panel.h"
#include "tables/chat/chat_row.h"
#include "tables/classic/game_help.h"
#include "tables/classic/prop_dialogs.h"
#include "tables/classic/room.h"
#include "tables/kit/room_setting.h"
#include "tables/threecard/flop_machine.h"
#include "tables/threecard/pickers.h"

namespace game::classic {
namespace {

using testing::Contains;
using testing::Not;

constexpr int kRoom = 1;
// The gold checks count from this amount. An ante and a blind call cost 100 each in kRoom, so one
// of each leaves kStartGold - 200.
constexpr int kStartGold = 1'285'000;

class Classic : public ThreeCardScenario {
protected:
    // The gold is set before the room is entered, so that the table starts from a known purse. A
    // tableId other than 0 means that the server has given the player a seat. A failed ASSERT
    // leaves only this helper, and the calling test goes on.
    void sitDown(int room = kRoom) {
        enterHall();
        setGold(kStartGold);
        enterRoom(room);
        ASSERT_TRUE(waitUntil([] { return model().tableId != 0; }));
    }

    void choose(std::string_view entry) {
        // The back key opens the table's menu only while no dialog is up; otherwise it closes the
        // dialog, so tests close theirs before they call this. The pause gives the menu time to
        // appear before the tap.
        pressBack();
        advance(0.4);
        tap(entry);
    }

    // Looked up by mySeat on each call, so it still fits after a change of table. It is meaningful
    // only once the player is seated.
    PlayerModel& me() { return model().classicSeats[model().mySeat]; }

    /// Gets ready when asked, until the player is dealt in.
    [[nodiscard]] bool waitForOwnDeal(double seconds = 30) {
        // The condition acts as well as looks: each check taps ready if the button is there. A
        // betting of 1 marks a player who is in the hand, so a hand that started without the
        // player is waited out within the same limit.
        return waitUntil(
            [&] {
                getReadyIfAsked();
                return me().betting == 1;
            },
            seconds);
    }
    int counted(AchievementType type) { return achievementModel().counter(type); }
};

TEST_F(Classic, AHandIsPlayedFromTheDealToTheSettlement) {
    sitDown();
    awaitPicture("newRes/GameBegin/tips.png");
    ASSERT_TRUE(waitUntil([&] { return findName("ready"); }));
    advance(2.1);
    savePicture("classic-ready");
    ASSERT_TRUE(waitForOwnDeal());
    advance(1.9);
    EXPECT_FALSE(isLive("call"));
    savePicture("classic-deal");

    play("call");
    // 100 for the ante and 100 for the blind call.
    EXPECT_EQ(serverGold(), kStartGold - 200);
    await("call");
    play("see");
    play("raise");
    advance(0.3);
    savePicture("classic-raise");
    tap("raise1000");
    step(3);
    EXPECT_EQ(serverGold(), kStartGold - 2200) << "a player who has looked pays double";
    expectGoldShown();

    await("compare");
    advance(4);
    EXPECT_TRUE(findPicture("card_type_pt2.png"));
    // Five antes and five blind calls of 100 make 1000. The raise adds 2000 from the player, who
    // has looked, and 1000 from each of the four bots, who have not: 7000.
    EXPECT_EQ(findName<Label>("totalBet")->text(), "7000");
    savePicture("classic-turn");
    tap("compare");
    savePicture("classic-compare-picker");
    tap("target2");
    // With the compare under way, the remaining bots fold at their turns, which leaves the player
    // as the winner without further compares.
    botMove = [](const rules::Play&) { return rules::Move{Action::Fold}; };
    advance(3.75);
    EXPECT_FALSE(findPicture("Room/card/card_2e.png")) << "the own cards are hidden in a compare";
    savePicture("classic-compare");

    awaitPicture("card_wintype2.png");
    advance(0.7);
    savePicture("classic-settlement");
    // Each bot put in 100, 100 and 1000, so the four lose 4800. A twentieth of that, 240, is kept
    // back, and the player's own stakes return whole.
    EXPECT_EQ(serverGold(), kStartGold + 4800 - 4800 / 20);
    expectGoldShown();
    choose("set_a.png");
    advance(0.3);
    savePicture("classic-settlement-settings");
    pressBack();
    // The settlement has to give way to the next hand even though the settings were opened over
    // it: the old cards go and the buttons come back.
    advance(2);
    EXPECT_EQ(counted(AchievementType::Wins), 0) << "only a match has a winner that counts";
    EXPECT_EQ(counted(AchievementType::Rounds), 1);
    EXPECT_FALSE(findPicture("Room/card/card_2e.png"));
    await("call");
}

TEST_F(Classic, APlayerWhoDoesNotGetReadySitsTheHandOut) {
    staysReady = false;
    // lastBot leaves one opponent to make the given move while the other three fold. With Fold the
    // hand is over as soon as the turn has gone round.
    botMove = lastBot(Action::Fold);
    sitDown();
    ASSERT_TRUE(waitUntil([&] { return findName("ready"); }));
    // These two waits only watch and never tap ready, so the hand starts without the player.
    ASSERT_TRUE(waitUntil([] { return model().tableState == 1 || model().curRound > 0; }, 30));
    EXPECT_EQ(me().betting, 0);
    // Three cards for each of the four bots; a fifth set would make 15.
    EXPECT_EQ(countShown("Room/card/card_back.png"), 12) << "four bots are dealt in";
    EXPECT_EQ(world().wallet.staked(model().uid, kRoom), 0);

    ASSERT_TRUE(waitForOwnDeal(60));
    // Either the player still waits with the ready mark shown, or the first round has begun and
    // the mark is gone. Both are right, depending on how far the deal has come.
    EXPECT_TRUE(findPicture("room_tip_ready.png") || model().curRound > 0);
    await("call");
    // The hand that was sat out cost nothing, so only this hand's ante is missing.
    EXPECT_EQ(serverGold(), kStartGold - 100);
}

TEST_F(Classic, TreasureBoxesTurnUpNowAndThen) {
    botMove = lastBot(Action::Fold);
    sitDown();
    // A box does not come in every hand, so the wait may run through many of them. Getting ready
    // keeps the player at the table, and folding at once keeps the hands short enough for the
    // limit.
    ASSERT_TRUE(waitUntil(
        [&] {
            getReadyIfAsked();
            if (isLive("fold")) tap("fold");
            return findPicture("Room/box/box.png");
        },
        400));
    advance(1.6);
    savePicture("classic-treasure-box");
    EXPECT_TRUE(findPicture("Room/box/boxopen.png"));
}

TEST_F(Classic, TheBlindMovesAreCountedUntilTheCardsAreSeen) {
    botMove = lastBot(Action::Call);
    sitDown();
    // The opponent only calls, so the hand lasts until the player's turn has come round often
    // enough. Looking sets the count from 2 to 0, and the call after it must leave it there.
    play("call");
    await("call");
    play("call");
    EXPECT_EQ(lottery().blindActions, 2);
    play("see");
    EXPECT_EQ(lottery().blindActions, 0);
    play("call");
    EXPECT_EQ(lottery().blindActions, 0) << "a move made after looking";
}

TEST_F(Classic, TheLotteryCountdownReadsInMinutesAndSeconds) {
    sitDown();
    ASSERT_TRUE(waitUntil([&] { return lottery().secondsLeft() > 0; }, 30));
    advance(0.5);
    // The countdown has no name of its own, so it is found as the first label among the lottery
    // button's children. The half second before lets the text be written at least once.
    const std::vector<Node*> parts = findName("lottery")->children();
    const auto countdown = std::ranges::find_if(parts, [](Node* part) { return dynamic_cast<Label*>(part); });
    ASSERT_NE(countdown, parts.end());
    EXPECT_THAT(dynamic_cast<Label*>(*countdown)->text(), testing::MatchesRegex("[0-5][0-9]:[0-5][0-9]"));
}

TEST_F(Classic, AFoldedHandCountsOnceAndTheNextBringsTheButtonsBack) {
    botMove = lastBot(Action::Fold);
    sitDown();
    play("fold");
    EXPECT_FALSE(findName("call"));
    EXPECT_NE(findName<Label>("tip")->text(), "");
    savePicture("classic-folded");
    // Faces can still be sent after folding.
    tap("gameface2_1.png");
    awaitPicture("Room/face/game_face23.png", 1);

    await("call");
    EXPECT_EQ(counted(AchievementType::Rounds), 1);
    EXPECT_EQ(counted(AchievementType::Wins), 0);
    // Two antes: the folded hand's and that of the hand now being played. Folding itself costs
    // nothing. Rounds is still 1 because the second hand has not ended.
    EXPECT_EQ(serverGold(), kStartGold - 200);
    expectGoldShown();
}

TEST_F(Classic, AnOwnCallThrowsItsChipsOnceAndEveryHandEndsToTheTablesMusic) {
    botMove = lastBot(Action::Call);
    sitDown();
    await("call");
    // The antes may already lie on the table as chips of the same picture, so only the difference
    // counts.
    const int before = countShown("game_chip100.png");
    play("call");
    EXPECT_EQ(countShown("game_chip100.png"), before + 1);
    // Even a call that the server says it made was the player's own, whose chips flew at the tap.
    inject(4011, {{"seatid", model().mySeat},
                  {"action", 2001},
                  {"cur_bet", 100},
                  {"bet_ratio", 1},
                  {"auto_call", 1},
                  {"money", me().money},
                  {"bet", me().bet}});
    EXPECT_EQ(countShown("game_chip100.png"), before + 1);

    // A volume that the end of the hand has to replace. Without it the last check could pass
    // although nothing had touched the music.
    audio().setMusicVolume(1);
    takeSounds();
    botMove = [](const rules::Play&) { return rules::Move{Action::Fold}; };
    play("fold");
    std::vector<std::string> sounds;
    ASSERT_TRUE(waitUntil(
        [&] {
            // Each take empties the list, so the sounds of all polls are collected. Searching only
            // the latest take would work too, but the whole list shows what was played if the wait
            // fails.
            std::ranges::move(takeSounds(), std::back_inserter(sounds));
            return std::ranges::find(sounds, "Sound/newShake.mp3") != sounds.end();
        },
        10))
        << "with no all-in in the hand";
    EXPECT_DOUBLE_EQ(audio().musicVolume(), model().musicVolume - 0.06);
}

TEST_F(Classic, CallAllCallsUntilTheLastRoundWhereOnlyACompareIsLeft) {
    botMove = lastBot(Action::Call);
    // A hand that loses the compare at the end, which the lose tip and the last gold check rely
    // on.
    ownCards = {0x02, 0x13, 0x27};
    sitDown();
    play("callAll");
    // The round alone is not enough: the opponent may be to move first, and the buttons are live
    // only in the player's turn.
    ASSERT_TRUE(waitUntil([&] { return model().curRound == 20 && isLive("compare"); }, 200));
    advance(1);
    EXPECT_FALSE(isLive("call") || isLive("raise") || isLive("allin"));
    tap("compare");
    EXPECT_FALSE(find<threecard::RoomCompare>()) << "one opponent needs no picker";
    awaitPicture("room-tip-lose.png");
    awaitPicture("card_wintype6.png");
    // The ante, a call in each of rounds 1 to 19 and the compare in round 20 make 21 payments of
    // 100.
    EXPECT_EQ(serverGold(), kStartGold - 21 * 100);
    expectGoldShown();
    EXPECT_TRUE(findPicture("room-callall01.png"));
}

TEST_F(Classic, AnAllInIsAnsweredAndPaid) {
    botMove = lastBot(Action::Call);
    sitDown();
    callUpToCompare();
    // Read before the tap, because the stake is worked out from the purse as it stood then and
    // later measured as the difference.
    const int before = serverGold();
    const auto& seats = model().classicSeats;
    const auto opponent =
        std::ranges::find_if(seats, [](const auto& seat) { return seat.betting == 1 && seat.uid != model().uid; });
    ASSERT_NE(opponent, seats.end());
    // The least of the two purses and forty of the largest chip, asked for by its half.
    const int whole = std::min({before, world().wallet.gold(opponent->uid), 40 * model().chipValues.back()});
    play("allin");
    const int staked = before - serverGold();
    // Halving and doubling loses an odd coin: of 101, half is 50 and the stake is 100.
    EXPECT_EQ(staked, whole - whole % 2);
    advance(0.5);
    EXPECT_FALSE(isLive("fold"));
    savePicture("classic-all-in");
    awaitPicture("card_wintype2.png");
    EXPECT_FALSE(findName("allInGlow"));
    // The opponent's stake comes back less the part that is kept. Nine tenths is a lower bound
    // that leaves room for that part, while the folded players' antes only add to the win.
    EXPECT_GT(serverGold(), kStartGold + staked * 9 / 10);
    expectGoldShown();
}

TEST_F(Classic, ADropWhileFacingAnAllInStillOffersTheAnswer) {
    botMove = lastBot(Action::Call);
    sitDown();
    callUpToCompare();
    play("see");
    // Set before the player's call, so that the opponent's next turn answers it with the all-in.
    botMove = lastBot(Action::AllIn);
    play("call");
    await("allin");
    // Breaks the connection at the moment of choice. The snapshot that follows has to restore the
    // pending answer, the cards already seen and the marks of the three bots that folded, none of
    // which the client can take from later messages.
    drop(kRoom);
    advance(1);
    await("allin");
    EXPECT_FALSE(isLive("call"));
    EXPECT_TRUE(findPicture("Room/card/card_2e.png"));
    EXPECT_EQ(countShown("room-tip-fold.png"), 3);
    tap("allin");
    awaitPicture("card_wintype2.png");
    expectGoldShown();
}

TEST_F(Classic, TwentySecondsAwayEndInACorrectTable) {
    sitDown();
    play("call");
    beAway(20);
    advance(2.5);
    await("call");
    EXPECT_EQ(model().curRound, 2);
    // Five antes and five calls of 100. The 15 card backs are three for each of the five players,
    // because nobody has looked, the player included.
    EXPECT_EQ(findName<Label>("totalBet")->text(), "1000");
    EXPECT_EQ(countShown("Room/card/card_back.png"), 15);
    play("call");
    expectGoldShown();
}

TEST_F(Classic, ASnapshotDuringTheDealDoesNotHoldUpTheTurn) {
    sitDown();
    // Stops right after the cards are given out, while they are still being dealt on the screen,
    // so that the snapshot cuts into the deal.
    ASSERT_TRUE(waitForOwnDeal());
    drop(kRoom);
    await("call");
    // Still the first round, so the turn was offered in time and did not first run out.
    EXPECT_EQ(model().curRound, 1);
}

TEST_F(Classic, AnIdlePlayerIsHurriedFoldedAndAtLastSentAway) {
    botMove = lastBot(Action::Fold);
    sitDown();
    model().vibrateOn = 1;
    // Opens the picker and leaves the amount unchosen. The turn then runs out with the picker up,
    // which has to close along with it.
    play("raise");
    takeSounds();
    // Long enough for the turn to run out. The sounds before it were taken above, so the counts
    // cover this one turn.
    advance(19.5);
    const auto sounds = takeSounds();
    EXPECT_THAT(sounds, Contains("Sound/sound_miaozhen.mp3").Times(14));
    EXPECT_THAT(sounds, Contains("Sound/sound_tishichupai.mp3").Times(1));
    EXPECT_THAT(host.calls, Contains("setVibrate"));
    EXPECT_FALSE(find<threecard::RoomRaise>());
    // Only the hands that the player is dealt into count: ready, and letting each turn run out.
    ASSERT_TRUE(waitUntil(
        [&] {
            getReadyIfAsked();
            // The hall has to be the main layer with the transition finished; during the change
            // both screens may exist.
            return dynamic_cast<GameHall*>(mainLayer()) && !director().inTransition();
        },
        200));
    EXPECT_THAT(host.toasts, Contains(XOLModel::getStr("room_be_logout")));
}

TEST_F(Classic, FiveCardsAreDealtOpenInTwoHelpings) {
    botMove = lastBot(Action::Call);
    // The pictures are named after these values: 0x1D is card_1d.png. The third card is in the
    // first helping, and the last one, 0x36, comes only later.
    ownCards = {0x33, 0x27, 0x1D, 0x04, 0x36};
    sitDown(501);
    await("call");
    EXPECT_FALSE(findName("see"));
    advance(0.5);
    EXPECT_TRUE(findPicture("Room/card/card_1d.png"));
    EXPECT_FALSE(findPicture("Room/card/card_36.png"));
    callUpToCompare();
    // Rebuilds the table from a snapshot once the second helping is out, so the checks below show
    // that all five cards and their type survive a reconnection.
    drop(501);
    advance(5);
    EXPECT_TRUE(findPicture("Room/card/card_33.png") && findPicture("Room/card/card_36.png"));
    EXPECT_TRUE(findPicture("Room/douniu/card_type10.png"));
    savePicture("classic-five-cards");
    play("compare");
    awaitPicture("card_wintype20.png");
    expectGoldShown();
    choose("cards_a.png");
    advance(0.6);
    savePicture("classic-five-card-help");
}

TEST_F(Classic, PropCardsArePlayedOnTheHand) {
    botMove = lastBot(Action::Call);
    sitDown();
    takeSounds();
    play("see");
    // Three cards, three flips. This take also clears them, so the check after the changes hears
    // only what the changes play.
    EXPECT_THAT(takeSounds(), Contains("Sound/g_flop.mp3").Times(3)) << "each card that the player looks at flips";
    play("huanpai");
    advance(0.4);
    savePicture("classic-change-card");
    // One more tap than a hand allows: three changes go through, and the fourth only brings the
    // toast.
    for (int change = 0; change < 4; ++change) {
        tap("change0");
        step(3);
    }
    EXPECT_EQ(me().isChange, 3);
    EXPECT_THAT(takeSounds(), Not(Contains("Sound/g_flop.mp3"))) << "a changed card turns up in silence";
    EXPECT_EQ(host.lastToast(), XOLModel::getStr("roomchangecard_tip9"));
    EXPECT_EQ(model().changeCard, 2);
    pressBack();
    advance(0.4);

    for (const char* prop : {"jinbi", "fanbei"}) {
        play(prop);
        advance(0.4);
        savePicture(fmt::format("classic-{}", prop));
        // Sends the refresh that also follows a purchase, although nothing was bought. The dialog
        // must tell the two apart, or it would close and play a card that nobody asked for.
        model().updateMoneyInRoom();
        step(3);
        EXPECT_TRUE(find<PropDialog>() && !find<PropDialog>()->isClosing()) << "a mere refresh plays no card";
        tap("useCard");
        advance(0.5);
        EXPECT_FALSE(find<PropDialog>());
    }
    EXPECT_EQ(me().isForbidden, 6);
    EXPECT_TRUE(findPicture("Room/room_forbidden_flag.png") && findPicture("Room/room_double_flag.png"));
    savePicture("classic-prop-marks");

    botMove = [](const rules::Play&) { return rules::Move{Action::Fold}; };
    play("call");
    ASSERT_TRUE(waitUntil([] { return model().money > kStartGold; }));
    // The four bots lose their antes of 100, and the double card makes 800 of the 400. A twentieth
    // of that, 40, is kept back.
    EXPECT_EQ(serverGold(), kStartGold + 2 * 400 - 40);
}

// A card can still be changed after a compare that the player won, but not once somebody has compared against him.
TEST_F(Classic, TheChangeCardStaysOpenThroughTheOwnCompareAndClosesWhenCompared) {
    botMove = lastBot(Action::Call);
    sitDown();
    play("see");
    play("huanpai");
    advance(0.4);
    // Looks for the first seat with somebody else in it. The bots are seated by now, so the search
    // ends inside the five seats.
    const int mine = model().mySeat;
    int other = 0;
    while (other == mine || model().classicSeats[other].uid <= 0) ++other;
    // A dialog on its way out may still be found in the tree, so one that is closing counts as
    // shut.
    const auto open = [&] { return find<RoomChangeCard>() && !find<RoomChangeCard>()->isClosing(); };
    ASSERT_TRUE(open());

    const auto compare = [&](int actor, int target) {
        // Goes to the client as a message from the server, while the server's own hand stays as it
        // was. A target_status of 2 means that the target lost and 1 that it held, so the player
        // comes out ahead both times.
        inject(4011, {{"seatid", actor},
                      {"action", 2003},
                      {"target_seatid", target},
                      {"target_status", actor == mine ? 2 : 1},
                      {"cur_bet", 100},
                      {"bet_ratio", 1}});
    };
    compare(mine, other);
    EXPECT_TRUE(open()) << "the player's own compare, won";
    compare(other, mine);
    EXPECT_FALSE(open()) << "compared by another, and winning";
}

TEST_F(Classic, ChangeCardsInStockArePlayedBeforeAnyIsBought) {
    botMove = lastBot(Action::Call);
    enterHall();
    // Put in the wallet before the room is entered, so that the table starts with a stock of
    // exactly two.
    world().wallet.set(model().uid, server::Asset::ChangeCard, 2);
    const int diamonds = world().wallet.balance(model().uid, server::Asset::Diamonds);
    enterRoom(kRoom);
    play("see");
    play("huanpai");
    advance(0.4);
    for (int change = 0; change < 2; ++change) {
        tap("change0");
        step(5);
    }
    EXPECT_EQ(me().isChange, 2);
    EXPECT_EQ(model().changeCard, 0);
    EXPECT_EQ(world().wallet.balance(model().uid, server::Asset::Diamonds), diamonds) << "both came from the stock";
    pressBack();
    advance(0.4);

    // Ends this hand quickly. The wait for betting to become 0 must come before the bots call
    // again, or the old hand would simply go on.
    botMove = [](const rules::Play&) { return rules::Move{Action::Fold}; };
    play("call");
    ASSERT_TRUE(waitUntil([&] { return me().betting == 0; }, 30));
    botMove = lastBot(Action::Call);
    await("see");
    play("see");
    play("huanpai");
    advance(0.4);
    tap("change1");
    advance(1);
    // The count starts anew with each hand: after two changes in the last one it reads 1, not 3.
    EXPECT_EQ(me().isChange, 1) << "the next hand's change is bought";
    EXPECT_LT(world().wallet.balance(model().uid, server::Asset::Diamonds), diamonds);
}

TEST_F(Classic, AMissingCardIsBoughtEvenAfterAFailureOrALostRefresh) {
    enterHall();
    world().wallet.set(model().uid, server::Asset::DoubleCard, 0);
    enterRoom(kRoom);
    play("fanbei");
    advance(0.4);
    // The first purchase fails once on the server. The dialog has to stay open after the toast,
    // because the next tap uses the same button.
    server->failOnce("ExchangeMoney");
    tap("useCard");
    step(3);
    EXPECT_EQ(host.lastToast(), XOLModel::getStr("cardDouble_buy_failed"));

    bool losesRefresh = true;
    world().events.on<server::PacketSent>([&](const auto& sent) {
        // Changing the command to 0 keeps the client from recognising the refresh after the
        // purchase. The handler reads the flag by reference, so clearing it later lets the refresh
        // through again.
        if (losesRefresh && sent.packet["cmd"] == 4020) sent.packet["cmd"] = 0;
    });
    tap("useCard");
    // The waiting sign is still up after 9 seconds and gone after 10.5, so a lost refresh ends by
    // a time limit and does not lock the table.
    advance(9);
    EXPECT_TRUE(find<Loading>());
    advance(1.5);
    EXPECT_FALSE(find<Loading>());

    losesRefresh = false;
    // Empties the stock on the server and in the client together, because the card bought by the
    // last attempt may have arrived. Only with none left does the next tap have to pay diamonds.
    world().wallet.set(model().uid, server::Asset::DoubleCard, model().doubleCard = 0);
    const int diamonds = model().rmb;
    tap("useCard");
    advance(0.6);
    EXPECT_EQ(me().isDouble, 2);
    EXPECT_LT(model().rmb, diamonds);
}

TEST_F(Classic, TheFlopMachineKeepsItsLastThreeResultsUntilTheDeal) {
    sitDown();
    // The machine is played while the player is out of the hand, so the hand's own stakes do not
    // mix with its gold.
    play("fold");
    play("flop");
    advance(0.3);
    savePicture("classic-flop");
    for (int round = 0; round < 6; ++round) {
        tap("red_img.png");
        // Within this time the result is shown and the choice is hidden; the 0.8 seconds below
        // bring the button back for the next tap.
        advance(1.2);
        if (round == 5) savePicture("classic-flop-result");
        EXPECT_FALSE(findPicture("red_img.png"));
        advance(0.8);
        expectGoldInStep();
    }
    const auto shown = texts();
    // Whether a round wins is left to chance, so the texts for a win and a loss are added up. Six
    // rounds were played, but only three results may remain.
    EXPECT_EQ(std::ranges::count(shown, "恭喜翻中") + std::ranges::count(shown, "再接再厉,翻中对子就中奖!"), 3);

    botMove = lastBot(Action::Fold);
    ASSERT_TRUE(waitForOwnDeal(60));
    EXPECT_FALSE(find<threecard::FanpaijiLayer>());
}

TEST_F(Classic, TheMenuShowsHelpAndSettingsChangesTableAndLeaves) {
    sitDown();
    await("call");
    tap("back");
    advance(0.4);
    savePicture("classic-menu");
    tap("cards_a.png");
    advance(0.4);
    savePicture("classic-help");
    // Tries to open the settings while the help is still up; nothing may be added beside it.
    RoomSetting::startRoomSetting();
    EXPECT_FALSE(find<RoomSetting>()) << "the two share a tag";
    pressBack();
    advance(0.4);

    choose("set_a.png");
    advance(0.4);
    tap("vibrate");
    advance(0.2);
    savePicture("classic-settings");
    EXPECT_FALSE(findName("voice")) << "scrolled out of the list, it takes no touch";
    // Moves the list by 320. The rows at its top go out of reach and those at its end come in,
    // which turns round what can be found: first vibrate and not voice, then voice and not
    // vibrate.
    drag({420, 200}, {420, 520});
    advance(2);
    EXPECT_FALSE(findName("vibrate"));
    tap("voice");
    advance(0.2);
    savePicture("classic-settings-scrolled");
    EXPECT_EQ(settings().getInt("vibrate"), 1);
    EXPECT_EQ(model().blockVoice, 1);
    pressBack();
    advance(0.4);

    const int table = model().tableId;
    choose("change_a.png");
    // While the player moves, tableId passes through 0, which also differs from the old table.
    // Both conditions are needed to know that the new seat is there.
    ASSERT_TRUE(waitUntil([&] { return model().tableId != 0 && model().tableId != table; }));
    await("call");
    // An ante at the old table and one at the new. Leaving in mid-hand gives the first one back to
    // nobody.
    EXPECT_EQ(serverGold(), kStartGold - 200);
    choose("return_a.png");
    ASSERT_TRUE(waitForHall());
    expectGoldInStep();
    // Nothing may stay behind as a stake once the player is in the hall.
    EXPECT_EQ(world().wallet.staked(model().uid, kRoom), 0);
}

TEST_F(Classic, TheSettingsApplyAndKeepEachChangeAtOnce) {
    sitDown();
    choose("set_a.png");
    advance(0.4);
    const Rect track = findName("bgMusic")->screenBounds();
    // Pulls 40 past the right end of the track, where the value stops at 0.99 and not at 1. The
    // music then plays at 0.06 less, 0.93.
    drag(track.center(), {track.right() + 40, track.center().y});
    EXPECT_DOUBLE_EQ(settings().getDouble("bgMusic"), 0.99);
    EXPECT_DOUBLE_EQ(audio().musicVolume(), 0.93);

    tap("musicon");
    advance(0.2);
    EXPECT_TRUE(audio().isMusicPaused());
    takeSounds();
    // The second tap resumes the music. Had it been started afresh, its file would be among the
    // sounds taken after the pause.
    tap("musicon");
    advance(0.2);
    EXPECT_THAT(takeSounds(), Not(Contains("Sound/newShake.mp3"))) << "the table's music goes on where it stopped";
    EXPECT_FALSE(audio().isMusicPaused());
    EXPECT_EQ(settings().getInt("musicon"), 1);

    drag({420, 200}, {420, 520});
    advance(2);
    const Rect sichuanese = findText("四川话")->screenBounds();
    // Touches 30 to the left of the words, so the choice must react beside its text too.
    tap(Vec2{sichuanese.x - 30, sichuanese.center().y});
    EXPECT_EQ(settings().getInt("languagetype"), 3);
    EXPECT_THAT(host.calls, Contains("setLanguage 3"));

    RoomSetting::stopRoomSetting();
    advance(0.4);
    EXPECT_FALSE(find<RoomSetting>());
}

TEST_F(Classic, TheSwitcherLeadsToAnotherGameAndToAnotherClassicRoom) {
    // The number has to match the 50 in the toast below. It is set before sitting down, so that
    // the table already knows the limit.
    config()["baccarat_open_play"] = 50;
    config()["guide"] = server::arrayOf(std::vector{0, 0, 0, 0, 0});
    sitDown(201);
    tap("switcher");
    advance(0.2);
    tap("pinsanzhang.png");
    // Being on the server's list is not enough: the switch must also have ended in the client
    // before the new table can be played.
    ASSERT_TRUE(waitUntil([&] { return world().channel(3)->has(model().uid) && model().switchingTable == 0; }));
    await("call");
    expectGoldShown();

    tap("switcher");
    advance(0.2);
    savePicture("classic-switcher");
    // From a classic table the switcher does not offer the classic game itself.
    EXPECT_FALSE(findPicture("pinsanzhang.png"));
    tap("aomenpk.png");
    EXPECT_EQ(host.lastToast(), "必须在拼三张玩够50局才会解锁");
    tap("dragontigerbtn.png");
    // Waits until the classic table is gone and the change has finished. The hall must not show up
    // on the way, since the switch leads straight from table to table.
    ASSERT_TRUE(waitUntil([&] { return !find<Room>() && !director().inTransition(); }));
    EXPECT_FALSE(find<GameHall>());
    EXPECT_TRUE(world().channel(RoomType::DragonTiger)->has(model().uid));
}

TEST_F(Classic, ATableThatFadesOutForAnotherGameLeavesItsConnectionAlone) {
    // The classic table still runs while the next game fades in; what it read then came from a table the player
    // had left, and once led back to the hall or into this room again.
    sitDown();
    tap("switcher");
    advance(0.2);
    tap("bairenchang.png");
    // Catches the short time in which the table is no longer found but the transition still runs.
    // Breaking the old room's connection then is the case under test; a moment later it would
    // prove nothing.
    ASSERT_TRUE(waitUntil([this] { return !find<Room>() && director().inTransition(); }, 10));
    drop(kRoom);
    ASSERT_TRUE(waitUntil([] { return !director().inTransition(); }));
    advance(1);
    EXPECT_FALSE(find<GameHall>());
    EXPECT_EQ(model().curRoomID, RoomType::Banker);
    EXPECT_FALSE(world().channel(kRoom)->has(model().uid));
}

TEST_F(Classic, NonsenseFromTheServerDoesNoHarm) {
    sitDown();
    await("call");
    for (int command = 4000; command < 4080; ++command) {
        // The five seats are 0 to 4, so these lie below, just above and far above them.
        for (const int seat : {-2, 5, 2'000'000'000}) {
            // This command tells a client its own seat. It comes last, by itself, because the call
            // below still needs a valid mySeat.
            if (command != 4006)
                inject(command, {{"seatid", seat}, {"target_seatid", seat}, {"action", 2003}, {"players", 3}});
        }
    }
    inject(4011,
           {{"seatid", (model().mySeat + 1) % 5}, {"action", 2001}, {"cur_bet", 100}, {"bet_ratio", 2'000'000'000}});
    // A call of 100 at this ratio would ask for an enormous number of chips; the table has to
    // limit how many it draws.
    EXPECT_LE(countShown("game_chip100.png"), 200);
    inject(4006, {{"seatid", 9}, {"state", 1}, {"cur_seat", 7}, {"total_bet", 2'000'000'000}});
    advance(5);
    EXPECT_FALSE(isLive("call"));
}

// --- At a match venue, which opens for a part of each day

class ClassicMatch : public Classic {
protected:
    static constexpr int kMatchRoom = 6;

    // Refers to the server's own data, so a change counts for the next visit. The tests write to
    // it before they sit down. Times are in minutes of the day: 12 * 60 is noon.
    Json::Value& venue() { return world().data["venue_lists"]["venue_playoffs"][0]; }
};

TEST_F(ClassicMatch, AMatchIsPlayedForItsOwnChipsToAChampion) {
    // From the first minute of the day, so the venue is already open when the player arrives.
    venue()["start_time"] = 0;
    botMove = lastBot(Action::Fold);
    sitDown(kMatchRoom);
    ASSERT_TRUE(waitUntil([&] { return findName("ready"); }));
    EXPECT_FALSE(findName("lottery") || findName("huanpai")) << "no lottery and no props in a match";
    EXPECT_TRUE(findText("0:5"));
    tap("ready");
    step(3);
    EXPECT_TRUE(findPicture("room_tip_ready.png"));
    awaitPicture("Room/room-bisai-begin.png", 20);
    advance(0.5);
    savePicture("classic-match-begins");
    EXPECT_TRUE(findText("1:5"));
    EXPECT_EQ(me().matchStake, 49'000);
    EXPECT_TRUE(findText("4.90万"));
    // Read after the match has begun, so anything paid for entering is already gone, and what
    // changes from here on is the reward.
    const int gold = serverGold();

    for (int hand = 1; hand <= 5; ++hand) {
        play("call");
        // A round of 0 means that the hand is over. Without this wait the next call could fall
        // into the same hand, and the five hands would be miscounted.
        ASSERT_TRUE(waitUntil([&] { return model().curRound == 0; }, 30)) << hand;
        if (hand == 1) {
            awaitPicture("timeCount.png", 10);
            savePicture("classic-match-countdown");
        }
    }
    ASSERT_TRUE(waitUntil([] { return model().matchStarted == 0; }, 30));
    // The five hands were played for the match's own chips, so the gold moves only by the reward.
    // The match counts as one win but its hands as five rounds.
    EXPECT_EQ(serverGold(), gold + 100'000) << "the champion's reward";
    EXPECT_EQ(counted(AchievementType::Wins), 1);
    EXPECT_EQ(counted(AchievementType::Rounds), 5);
    ASSERT_TRUE(waitUntil([&] { return findText("1:5"); }, 30)) << "the next match begins by itself";
}

TEST_F(ClassicMatch, AClosedVenueRefusesToGetReadyAndAFinishedOneSaysSo) {
    venue()["start_time"] = 12 * 60;
    sitDown(kMatchRoom);
    ASSERT_TRUE(waitUntil([&] { return findName("ready"); }));
    tap("ready");
    EXPECT_TRUE(waitUntil([&] { return findName("ready"); }, 1)) << "refused before the venue opens";
    EXPECT_FALSE(findPicture("room_tip_ready.png"));
    // Time enough for a hand to start if the bots were playing without the player.
    advance(15);
    EXPECT_EQ(model().curRound, 0) << "nobody plays while it is closed";

    pressBack();
    advance(0.4);
    tap("return_a.png");
    ASSERT_TRUE(waitForHall());
    // Changed only in the client's model and before the room is entered again. The refusal comes
    // at the tap, without waiting for an answer from the server.
    model().venues[kMatchRoom].endTime = 9 * 60;
    enterRoom(kMatchRoom);
    ASSERT_TRUE(waitUntil([&] { return findName("ready"); }));
    tap("ready");
    EXPECT_EQ(host.lastToast(), XOLModel::getStr("room_match_over"));
}

// --- With a second player

class ClassicChat : public Classic {
protected:
    // The player sits down first and the other client joins the same room afterwards. Its seat is
    // read from the message that answers the joining, and the last steps let the player's table
    // show the newcomer.
    void SetUp() override {
        sitDown();
        await("call");
        peer.emplace(server);
        peer->join(kRoom);
        peerSeat = server::intOf(peer->await(4006), "seatid");
        step(5);
    }

    // Empty until SetUp has seated the player, because it can be made only when there is a server
    // to connect to.
    std::optional<support::TestPeer> peer;
    int peerSeat = 0;
};

TEST_F(ClassicChat, TextPhrasesAndFacesReachTheOtherPlayerMasked) {
    tap("chat");
    tap("chat_mode");
    advance(0.2);
    tap("chat_input");
    type("你是傻逼吧");
    tap("chat_send1.png");
    // The two masked characters become a single star.
    EXPECT_EQ(peer->await(4016)["text"], "你是*吧");
    peer->send(1005, server::object({{"text", "大家好，今天手气怎么样？我已经连赢了好几把了"}}));
    peer->send(1006, server::object({{"faceid", 7}}));
    step(5);
    savePicture("classic-chat-history");

    tap("chat_text1.png");
    savePicture("classic-chat-phrases");
    // The phrases differ with the player's sex, so the text to tap is looked up the same way. What
    // travels is the number 2 and not the words.
    const std::string phrase = XOLModel::getConfigStr(model().sex == kMale ? "g_roomChat_2" : "f_roomChat_2");
    tap(phrase);
    // Too soon after the last message, so it is refused with a toast. The five seconds below let
    // the pause pass before the same phrase is tried again.
    EXPECT_EQ(host.lastToast(), XOLModel::getStr("roomuserinfo_tip"));
    savePicture("classic-chat-bubble");
    advance(5);
    // Throws away what the other client has received so far. Otherwise the next await could find
    // an old text message in place of the phrase.
    peer->takeAll();
    tap("chat");
    tap("chat_text1.png");
    tap(phrase);
    EXPECT_EQ(peer->await(4016)["chatid"], 2);

    advance(5);
    tap("chat");
    tap("chat_face1.png");
    savePicture("classic-chat-faces");
    tap("Room/face/game_face06.png");
    EXPECT_EQ(peer->await(4017)["faceid"], 6);
}

TEST_F(ClassicChat, AVoiceIsSentAndPlayedPastAnAddressThatIsRefused) {
    host.recording = "#!AMR\n recording";
    tap("chat");
    // Speaking lasts as long as the button is held. The message that reaches the other client
    // carries both the recognised words and the address of the recording.
    hold(findPicture("click_speak1.png")->screenBounds().center(), 2);
    advance(1);
    const Json::Value said = peer->await(4016);
    EXPECT_EQ(said["text"], host.recognisedText);
    const std::string address = said["voice"].asString();
    ASSERT_NE(address, "");
    savePicture("classic-chat-voice");

    takeSounds();
    // The refused voice goes first. If it stayed at the head of the queue, the valid one behind it
    // would never play and pendingVoices would not become empty.
    peer->send(1005, server::object({{"text", "一"}, {"voice", "http://elsewhere.invalid/a.amr"}}));
    peer->send(1005, server::object({{"text", "二"}, {"voice", address}}));
    advance(1);
    EXPECT_THAT(takeSounds(), Contains(Utils::getVoice(address)));
    EXPECT_THAT(model().pendingVoices, testing::IsEmpty());
}

TEST_F(ClassicChat, RowsStandTheirBubblesBesideTheSpeaker) {
    struct Parts {
        const Node* bubble = nullptr;
        const Node* avatar = nullptr;
        const Label* text = nullptr;
    };
    // A row gives no names to its parts, so they are told apart by type: the stretched picture is
    // the bubble, and the first label inside it is the text. A row without a bubble or label
    // leaves null, which the checks below rely on.
    const auto partsOf = [](const Node& row) {
        Parts parts;
        for (const Node* child : row.children()) {
            if (dynamic_cast<const NineSlice*>(child)) parts.bubble = child;
            if (dynamic_cast<const Avatar*>(child)) parts.avatar = child;
        }
        for (const Node* inside : parts.bubble ? parts.bubble->children() : std::vector<Node*>{}) {
            if (!parts.text) parts.text = dynamic_cast<const Label*>(inside);
        }
        return parts;
    };

    // Three words of 30 wide letters are too long for one line, and the spaces give the text
    // places to break.
    const std::string wrapped = std::string(30, 'w') + " " + std::string(30, 'w') + " " + std::string(30, 'w');
    struct Case {
        MsgData message;
        float height;                  ///< 0: taller than a row of one line.
        float bubbleWidth;             ///< 0: as wide as the text and its padding.
        float bubbleEdge, avatarEdge;  ///< Near edges: the bubble's right and the avatar's left for the own messages.
    };
    const int own = model().uid;
    // The first message carries faceid 33 and still has to show its text, while face 5 at the end
    // of the test hides it.
    const Case cases[] = {
        {{.name = "甲", .str = "你好", .uid = 5, .faceid = 33}, 95, 0, 92, 80},
        {{.name = "我", .str = "你好", .uid = own}, 95, 0, 330, 343},
        {{.name = "甲", .str = wrapped, .uid = 5}, 0, 315, 92, 80},
        {{.name = "系统", .str = "开局了", .uid = 0}, 95, 0, 92, 80},
    };
    for (const Case& c : cases) {
        const chat::RoomChatRecordItem row(c.message, model().curRoomID);
        const auto [bubble, avatar, text] = partsOf(row);
        ASSERT_TRUE(bubble && avatar && text) << c.message.str;
        // The table's own announcements, with uid 0, have 5 more padding than a player's words.
        const float padding = c.message.uid == 0 ? 20 : 15;
        EXPECT_FLOAT_EQ(bubble->width(), c.bubbleWidth ? c.bubbleWidth : text->width() + padding) << c.message.str;
        EXPECT_FLOAT_EQ(bubble->height(), text->height() + 20);
        EXPECT_TRUE(c.height ? row.height() == c.height : row.height() > 95) << row.height() << " " << c.message.str;
        const bool mine = c.message.uid == own;
        // The sides are mirrored. For others the avatar ends at 80 and the bubble starts at 92;
        // for the player the bubble ends at 330 and the avatar starts at 343.
        EXPECT_FLOAT_EQ(mine ? bubble->bounds().right() : bubble->bounds().x, c.bubbleEdge) << c.message.str;
        EXPECT_FLOAT_EQ(mine ? avatar->bounds().x : avatar->bounds().right(), c.avatarEdge) << c.message.str;
    }

    const chat::RoomChatRecordItem face({.name = "甲", .str = "看不见", .uid = 5, .faceid = 5}, model().curRoomID);
    EXPECT_FALSE(partsOf(face).text) << "a face shows no text";
}

TEST_F(ClassicChat, AVoiceRowPlaysWhenItsBubbleIsTappedAndTheLongestTextStandsWhole) {
    host.recording = "#!AMR\n recording";
    tap("chat");
    hold(findPicture("click_speak1.png")->screenBounds().center(), 2);
    advance(1);
    // The player's own recording supplies an address that the server has really given out, which
    // the other client then sends again.
    const std::string address = peer->await(4016)["voice"].asString();
    pressBack();
    advance(0.5);
    const std::string text = "这一局我一定要赢回来，大家都小心点，我的牌可是非常非常好的，不信就来比一比吧";
    peer->send(1005, server::object({{"text", "听我说"}, {"voice", address}}));
    peer->send(1005, server::object({{"text", text}}));
    step(5);
    EXPECT_TRUE(findText(text)) << "the bubble holds the whole text";
    savePicture("classic-long-bubble");

    advance(5);
    tap("chat");
    advance(0.5);
    std::vector<Sprite*> speakers;
    // Returning false makes the search go on after each hit, so it visits all the sprites and
    // collects the speakers on the way.
    find<Sprite>([&](Sprite& sprite) {
        if (sprite.pictureName() == "voice3.png") speakers.push_back(&sprite);
        return false;
    });
    ASSERT_EQ(speakers.size(), 2u) << "the own recording and the other's";
    // The last speaker found belongs to the later row, the other player's. Its place is kept,
    // because the taps below go by position.
    const Rect bubble = speakers.back()->parent()->screenBounds();
    takeSounds();
    tap(Vec2{bubble.x - 30, bubble.y + bubble.height / 2});
    EXPECT_THAT(takeSounds(), testing::Not(Contains(Utils::getVoice(address)))) << "beside the bubble";
    tap(Vec2{bubble.x + bubble.width / 2, bubble.y + bubble.height / 2});
    EXPECT_THAT(takeSounds(), Contains(Utils::getVoice(address)));
    savePicture("classic-chat-voice-rows");

    // Removes the two oldest messages, the player's recording and the other's voice. The row is
    // still drawn at the same place, but a tap on it finds no message to play.
    model().chatHistory(1).pop_front();
    model().chatHistory(1).pop_front();
    tap(Vec2{bubble.x + bubble.width / 2, bubble.y + bubble.height / 2});
    EXPECT_THAT(takeSounds(), testing::Not(Contains(Utils::getVoice(address)))) << "gone from the table's history";
}

TEST_F(ClassicChat, GiftsCostTheirSenderAndMagicItemsAreAsFreeAsTheCardShows) {
    peer->send(1032, server::object({{"target_seatid", model().mySeat}, {"gift_id", 1}}));
    step(5);
    EXPECT_GT(model().charmCount, 0);
    expectGoldShown();

    // Seats are named by their place on the screen as seen from the player, so the server's seat
    // number has to be converted first.
    tap(fmt::format("seat{}", threecard::positionOf(peerSeat, model().mySeat)));
    advance(0.5);
    EXPECT_TRUE(findText(std::to_string(peer->uid())));
    savePicture("classic-player-card");
    // Taken after the gift, so only the magic item could change it. The card calls the item free,
    // and the server must charge nothing either.
    const int before = serverGold();
    ASSERT_TRUE(findText("免费"));
    tap("magic_item_5");
    awaitPicture("Room/bigface/bomb/bomb1.png", 1);
    step(3);
    EXPECT_EQ(serverGold(), before);
    expectGoldShown();
}

}  // namespace
}  // namespace game::classic
