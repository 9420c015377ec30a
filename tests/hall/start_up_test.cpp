/*
 * Takes the client from its launch or the loading scene to the hall, and checks what stands in the
 * way: failed requests, damaged or refused sign-ins, updates, closed services. The tests shape the
 * server's answers or the remembered credentials first, then start and wait for either a dialog or
 * the hall. Many start again within one test, so the server's accounts and the host's saved
 * sign-in carry over from one start to the next. A derived fixture swaps in the desktop's sealed
 * store to follow what is saved across starts. The later cases cover the time after sign-in: lost
 * connections, long absences and the configuration.
 */
#include "core/screens.h"
#include "engine/services/audio.h"
#include "hall/account_screens.h"
#include "hall/ann_layer.h"
#include "hall/game_hall.h"
#include "hall/game_load_scene.h"
#include "hall/valify_layer.h"
#include "host/desktop/protected_storage.h"
#include "net/clients.h"
#include "support/scenario.h"
#include "support/test_peer.h"
#include "widgets/alert_dialog.h"

namespace game {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr const char* kOk = "game_queding_a.png";
constexpr const char* kCancel = "game_quxiao_a.png";

class StartUp : public Scenario {
protected:
    /// Waits until a dialog with this text has slid in.
    bool waitForDialog(std::string_view text) {
        // Dialog and text are looked for together, so a dialog with another text does not end the
        // wait early.
        const bool shown = waitUntil([&] { return find<AlertDialog>() && findText(text); }, 3);
        // The dialog slides in, and a tap on its buttons needs them in their final place.
        advance(0.4);
        return shown;
    }

    /// Drags the piece that was cut from cell `index` into a gap.
    void placePiece(ValifyLayer& jigsaw, int index, int gap) {
        // Pieces carry their cell's index as tag. The result of the search is used unchecked, so
        // the index must belong to a piece on offer.
        const Node* piece = *std::ranges::find(jigsaw.choices(), index, &Node::tag);
        drag(piece->screenBounds().center(), jigsaw.gaps()[gap].cell->screenBounds().center());
    }

    // Starts over from the loading scene, with the model and the server kept. The step lets the
    // scene change, so that a following wait for the hall is not met by the hall being left.
    void signInAgain() {
        screens::goToLoading();
        step();
    }
};

TEST_F(StartUp, AFirstStartLeadsThroughTheJigsawAndTheAnnouncementsToTheHall) {
    // Set before the launch, because it changes the answer to the sign-in that the launch sends.
    world().answers.extend(server::Answer::SignIn, [](int, Json::Value& data) { data["login_days"] = 0; });
    launch();
    advance(1.1);
    savePicture("loading");
    ASSERT_TRUE(waitForHall(0.5));
    // The new guest's account has been saved, which is what lets a later start sign in as the same
    // player.
    EXPECT_EQ(host.credentials.account, model().user);
    EXPECT_THAT(takeSounds(), Contains("Sound/newHall.mp3"));
    expectGoldInStep();

    auto* jigsaw = find<ValifyLayer>();
    ASSERT_TRUE(jigsaw);
    savePicture("jigsaw");
    // Two back keys would raise the leave dialog in the bare hall; under the jigsaw they must not.
    pressBack();
    pressBack();
    EXPECT_FALSE(find<AlertDialog>());

    // The two pieces are swapped: the one cut from gap 0's cell goes into gap 1 and the other into
    // gap 0. Once both gaps are filled the puzzle fails, and the layer stays.
    placePiece(*jigsaw, jigsaw->gaps()[0].index, 1);
    placePiece(*jigsaw, jigsaw->gaps()[1].index, 0);
    EXPECT_TRUE(findText("拼图失败"));
    EXPECT_FALSE(find<AnnLayer>());
    // Gives the failed try time to end before the pieces are dragged again.
    advance(1.6);
    // Gap 1 is filled first this time: what counts is the piece in each gap, not the order.
    placePiece(*jigsaw, jigsaw->gaps()[1].index, 1);
    placePiece(*jigsaw, jigsaw->gaps()[0].index, 0);
    EXPECT_FALSE(find<ValifyLayer>());

    ASSERT_TRUE(find<AnnLayer>());
    savePicture("announcements");
    tap("common-close01.png");
    EXPECT_FALSE(find<AnnLayer>());
}

TEST_F(StartUp, ASecondStartSignsInWithTheRememberedAccount) {
    const support::TestPeer earlier(server);
    // The account was made by another client, so the uid below can match only if the start used
    // these credentials and did not register a new guest.
    host.credentials = {earlier.account()["user"].asString(), earlier.account()["password"].asString()};
    // An unusual amount, so that finding it as text shows that this player's purse is on screen.
    world().wallet.set(earlier.uid(), server::Asset::Gold, 4321);
    enterHall();
    EXPECT_EQ(model().uid, earlier.uid());
    EXPECT_TRUE(findText("4321"));
}

TEST_F(StartUp, EveryFailedStepOffersARetry) {
    // A sign-in without a uid or a session key, or with a "ret" of no meaning here, fails like a lost connection.
    const std::function<void()> faults[] = {
        [&] { server.stop(); },
        [&] { server->answerOnce("Update", "<html>"); },
        [&] { server->refuseOnce("AutoRegister", 7, "no"); },
        [&] { server->answerOnce("AutoRegister", R"({"ret": 0, "data": {"skey": "k", "money": 5}})"); },
        [&] { server->answerOnce("AutoRegister", R"({"ret": 0, "data": {"uid": 7, "skey": ""}})"); },
        [&] { server->failOnce("FriendsList"); },
    };
    launch();
    // The faults follow the course of a start. Each is set after the launch or the previous retry
    // and before the wait, so the next attempt runs into it.
    for (const auto& fault : faults) {
        fault();
        ASSERT_TRUE(waitForDialog(XOLModel::getStr("common_network_abnormal")));
        // The server's own words for the refusal are not shown to the player, who sees the general
        // network text.
        EXPECT_FALSE(findText("no"));
        EXPECT_FALSE(dynamic_cast<GameHall*>(mainLayer()));
        // Needed before the tap: a retry against the stopped server would fail again and spoil the
        // next round.
        if (!server.isRunning()) server.restart();
        tap(kOk);
    }
    EXPECT_TRUE(waitForHall());
    // The player sees one text for all faults, but the reports to the host tell a lost link from
    // bad data.
    EXPECT_THAT(host.calls, Contains(HasSubstr("status=1, link error")));
    EXPECT_THAT(host.calls, Contains(HasSubstr("status=2, data error")));
}

TEST_F(StartUp, TheOtherAnswersAreTakenAsTheyCome) {
    // In contrast to a missing uid or key, a missing purse reads as 0 and a refused venue list as
    // an empty one, and the start goes on.
    world().answers.extend(server::Answer::SignIn, [](int, Json::Value& data) { data.removeMember("money"); });
    server->refuseOnce("VenueList", 1, "no");
    enterHall();
    EXPECT_EQ(model().money, 0);
    EXPECT_TRUE(model().venues.empty());
}

TEST_F(StartUp, AWrongSigningKeyIsANetworkFault) {
    model().signKey = "not the server's key";
    launch();
    EXPECT_TRUE(waitForDialog(XOLModel::getStr("common_network_abnormal")));
}

TEST_F(StartUp, ABannedPlayerMaySwitchAccountsOrLeave) {
    enterHall();
    // Banned after the first entry, since the account exists only once the guest has been
    // registered.
    server.banAccounts({model().user});
    signInAgain();
    ASSERT_TRUE(waitForDialog("封停"));
    savePicture("banned");
    tap(kOk);
    EXPECT_TRUE(find<Login>());

    // The ban still holds, so a second start brings the dialog again for its other button.
    signInAgain();
    ASSERT_TRUE(waitForDialog("封停"));
    tap(kCancel);
    EXPECT_TRUE(host.exited);
}

// The cancel signs in the guest that this device has, as the dialog says, and no new one.
TEST_F(StartUp, ADamagedRememberedSignInIsSaidAndLeadsToTheAccountOrThisDevicesGuest) {
    enterHall();
    // Kept for the end, when the cancel must lead back to this very player.
    const int guest = model().uid;
    support::TestPeer owner(server);
    owner.registerAs("alice", "secret1");
    host.credentials = {.damaged = true};
    signInAgain();
    ASSERT_TRUE(waitForDialog("登录信息已损坏"));
    EXPECT_TRUE(findText("取消：以本机的游客帐号进入"));
    savePicture("damaged-sign-in");
    tap(kOk);
    // The login may be there while the dialog is still sliding away, and taps would then meet the
    // dialog.
    ASSERT_TRUE(waitUntil([&] { return find<Login>() && !find<AlertDialog>(); }, 2));
    advance(0.4);
    tap("loginScene_accountNumber");
    type("alice");
    tap("loginScene_passWord");
    type("secret1");
    tap("user-info-denglu_a.png");
    ASSERT_TRUE(waitForHall());
    EXPECT_EQ(model().uid, owner.uid());

    // Damaged anew after alice has signed in, so the cancel must find this device's guest and not
    // the last player.
    host.credentials = {.damaged = true};
    signInAgain();
    ASSERT_TRUE(waitForDialog("登录信息已损坏"));
    tap(kCancel);
    ASSERT_TRUE(waitForHall());
    EXPECT_EQ(model().uid, guest);
    // Signing in has replaced the damaged entry, so a later start would not ask again.
    EXPECT_FALSE(host.credentials.damaged);
}

/// The desktop's own store of the remembered sign-in, the sealed file in the data folder, in place of the test's.
class SealedSignIn : public StartUp {
protected:
    SealedSignIn() {
        // Keeps the test away from the keyring of whoever runs it.
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
        unsetenv("XDG_RUNTIME_DIR");
        host.signInStore = &sealed_;
    }

    static files::Path signInFolder() { return files::writablePath() / "sign-in"; }

    // Counts the stores that were found damaged and renamed. The folder must exist, as the
    // iterator throws otherwise, so call this after a sign-in has been saved.
    static int filesPutAside() {
        int aside = 0;
        for (const auto& file : std::filesystem::directory_iterator(signInFolder())) {
            aside += file.path().string().find(".damaged-") != std::string::npos ? 1 : 0;
        }
        return aside;
    }

    // Overwrites the sealed files in place: the store is then present but unreadable, which
    // differs from an empty one. A failed ASSERT leaves just this helper, so the caller has to
    // look for fatal failures.
    static void spoilTheStore() {
        for (const auto& file : std::filesystem::directory_iterator(signInFolder())) {
            if (file.path().extension() == ".sealed") {
                ASSERT_TRUE(files::writeAtomically(file, std::string(80, 'x')));
            }
        }
    }

    // Also closes what greets the player on arrival, which would lie over the buttons that the
    // next way taps.
    void reachHall() {
        ASSERT_TRUE(waitForHall());
        closeGreetings();
    }

    void openSettings() {
        tap("btn_more");
        tap("Hall_shezhi_a.png");
        advance(0.5);
    }

    // The tap gives the field the focus that the typed text goes to.
    void fill(std::string_view field, std::string_view text) {
        tap(field);
        type(text);
    }

    // Waits for the login with no dialog over it, whether it came by a dialog's ok, from the
    // settings or by itself.
    void logIn(std::string_view account, std::string_view password) {
        ASSERT_TRUE(waitUntil([&] { return find<Login>() && !find<AlertDialog>(); }, 2));
        advance(0.4);
        fill("loginScene_accountNumber", account);
        fill("loginScene_passWord", password);
        tap("user-info-denglu_a.png");
    }

    DesktopCredentialStore sealed_;
};

// Whichever way the player came in, each later start signs in with what was saved then, and says nothing.
TEST_F(SealedSignIn, WhatEachWayInSavesIsReadBackAtTheNextStarts) {
    // Both are registered by other clients, so this device has saved neither of them.
    support::TestPeer bobby(server);
    bobby.registerAs("bobby", "secret1");
    support::TestPeer carol(server);
    carol.registerAs("carol", "secret2");
    // Filled by the first way and compared by later ones, so the lambdas share it by reference.
    int guest = 0;
    const auto damagedDialogAnswers = [&](const char* answer) {
        spoilTheStore();
        signInAgain();
        ASSERT_TRUE(waitForDialog("登录信息已损坏"));
        tap(answer);
    };
    // The order matters: a way starts in the hall where the one before it ended. The first creates
    // the guest, and the third returns to it, so that the registration after it has a guest to
    // turn into an account.
    const struct {
        const char* way;
        std::function<void()> signIn;
    } ways[] = {
        {"a guest made at the first start",
         [&] {
             enterHall();
             guest = model().uid;
         }},
        // Its answer lost, or the store emptied since: the server tells a guest's password only once.
        {"a guest made before the game saw its password",
         [&] {
             std::filesystem::remove_all(signInFolder());
             signInAgain();
             reachHall();
             EXPECT_EQ(model().uid, guest);
         }},
        {"this device's guest, by the damaged sign-in's cancel",
         [&] {
             damagedDialogAnswers(kCancel);
             reachHall();
             EXPECT_EQ(model().uid, guest);
         }},
        {"a registration",
         [&] {
             openSettings();
             tap("setting-register_a.png");
             fill("register_amount", "alice");
             fill("register_password", "secret3");
             fill("register_password2", "secret3");
             tap("user-info-zhuce_a.png");
             reachHall();
             // Registering keeps the uid: the guest becomes alice, and no second player is made.
             EXPECT_EQ(model().uid, guest);
         }},
        {"a login, by the damaged sign-in's ok",
         [&] {
             damagedDialogAnswers(kOk);
             logIn("bobby", "secret1");
             reachHall();
             EXPECT_EQ(model().uid, bobby.uid());
         }},
        {"a switch of account",
         [&] {
             openSettings();
             tap("setting-qiehuan_a.png");
             logIn("carol", "secret2");
             reachHall();
             EXPECT_EQ(model().uid, carol.uid());
         }},
        {"a login that the server asked for",
         [&] {
             // A readable store with a wrong password: the server refuses it, and the login
             // appears without the damaged dialog.
             sealed_.save({"carol", "forgotten"});
             signInAgain();
             logIn("carol", "secret2");
             reachHall();
         }},
    };
    for (const auto& [way, signIn] : ways) {
        SCOPED_TRACE(way);
        signIn();
        // The helpers' failed ASSERTs return only from themselves, so without this the loop would
        // go on from a broken state.
        ASSERT_FALSE(HasFatalFailure());
        const int player = model().uid;
        const int aside = filesPutAside();
        // The first start reads what the way saved, the second what the first one left behind. An
        // unchanged count of files put aside shows that the store could be opened both times.
        for (int start = 0; start < 2; ++start) {
            signInAgain();
            ASSERT_TRUE(waitForHall());
            EXPECT_EQ(model().uid, player);
            EXPECT_EQ(filesPutAside(), aside);
        }
        // Left until both starts are done, as a new start would bring the greetings back; the next
        // way may need the hall's buttons.
        closeGreetings();
    }
}

TEST_F(StartUp, AForcedUpdateBarsTheWayAndAnOptionalOneDoesNot) {
    enterHall();
    EXPECT_EQ(model().updateAvailable, 0);

    // An optional update sets the flag and shows its picture, but the hall is still reached.
    server.offerUpdate(server::UpdateOffer::Optional);
    signInAgain();
    ASSERT_TRUE(waitForHall());
    EXPECT_EQ(model().updateAvailable, 1);
    EXPECT_TRUE(findPicture("common-update01.png"));

    server.offerUpdate(server::UpdateOffer::Forced);
    signInAgain();
    ASSERT_TRUE(waitForDialog("小伙伴们3.2.0最新版本来咯！"));
    savePicture("forced-update");
    // Even now the back key asks whether to quit.
    pressBack();
    EXPECT_THAT(host.calls, Contains(HasSubstr("alertDialog " + XOLModel::getStr("common_enquire_exit"))));
    // Waits two seconds to show that the hall does not come by itself.
    EXPECT_FALSE(waitForHall(2));
    tap(kOk);
    EXPECT_THAT(host.calls, Contains("openURL " + world().web.origin() + "/download/index.html"));
    EXPECT_TRUE(host.exited);
}

TEST_F(StartUp, AClosedServiceOrAVersionThatMustBeReplacedEndsTheGame) {
    const std::string outage = server::textOf(world().data, "outage");
    const std::string install = server::textOf(world().data["newer_version"], "install");
    // The notice is a reference to one of the strings above, which must therefore outlive the
    // cases.
    const struct {
        server::UpdateOffer offer;
        server::Outage outage;
        const std::string& notice;
        const char* ok;
        bool opensTheDownload;
    } cases[] = {{server::UpdateOffer::None, server::Outage::UpdateCheck, outage, "common_queding_a.png", false},
                 {server::UpdateOffer::None, server::Outage::SignIn, outage, "common_queding_a.png", false},
                 {server::UpdateOffer::Install, server::Outage::None, install, kOk, true}};
    enterHall();
    for (const auto& each : cases) {
        // Reset because the previous case has ended the game, which would make the check below
        // pass on its own.
        host.exited = false;
        host.calls.clear();
        // Both the offer and the outage are set in each case, so one case also undoes the other's:
        // the third reopens the service.
        server.offerUpdate(each.offer);
        server.closeService(each.outage);
        signInAgain();
        ASSERT_TRUE(waitForDialog(each.notice)) << each.notice;
        EXPECT_FALSE(waitForHall(2));
        if (each.opensTheDownload) savePicture("must-install");
        tap(each.ok);
        EXPECT_TRUE(host.exited);
        // Counted, so that the download is opened exactly once where it is due and not at all for
        // an outage.
        EXPECT_EQ(std::ranges::count(host.calls, "openURL " + world().web.origin() + "/download/index.html"),
                  each.opensTheDownload ? 1 : 0);
    }
}

TEST_F(StartUp, TheHallSocketComesBackAfterADrop) {
    enterHall();
    drop(server::Channel::kHall);
    ASSERT_FALSE(world().hall.has(model().uid));
    ASSERT_TRUE(waitUntil([&] { return world().hall.has(model().uid); }, 5));
    // Being listed at the server is half of it; the announcement shows that the new connection
    // also delivers.
    world().hall.announce("still here");
    EXPECT_TRUE(waitUntil([] { return std::ranges::count(model().hornRing, "still here", &MsgData::str) > 0; }, 5));
}

TEST_F(StartUp, OnlyAnAbsenceOfMoreThanTenMinutesSignsInAgain) {
    enterHall();
    // The absence is measured one second after the return.
    for (const auto& [absence, starts] : {std::pair(600, 1), std::pair(601, 2)}) {
        // Puts the clock 0.3 past a whole second, so that rounding cannot shift the count. An
        // absence of 599 plus the one second until the check gives 600, which does not start
        // again; 600 plus one gives 601, which does.
        wall_clock::freezeAt(std::chrono::system_clock::from_time_t(wall_clock::seconds() + 1) +
                             std::chrono::milliseconds(300));
        beAway(absence - 1);
        advance(1.2);
        // The count includes the first start, so it stays 1 for 600 and becomes 2 for 601.
        EXPECT_EQ(model().loadingStarts, starts) << absence;
    }
    EXPECT_TRUE(waitForHall());
}

TEST_F(StartUp, TheConfigurationBuildsOnTheSignInAnswer) {
    const auto json = [](const char* text) { return *server::parseJson(text); };
    const Json::Value signIn =
        json(R"({"gifts_count": 2000000000, "gifts_2": 7, "tree_open": 0, "mm_channel_id": ""})");
    const Json::Value overrides = json(R"({"gifts_conf": [{"id": 2}, {"id": -5}], "tree_open": 1, "heartBeat": 0,
        "cmgame_mode": 1, "tree": {"info": {"stime": 1000, "systime": 8300}}, "achconf": [{"id": 9, "num": 99}]})");
    // The sign-in answer comes first and the configuration is laid over it, so both are shaped
    // before the start.
    world().answers.extend(server::Answer::SignIn, [&](int, Json::Value& data) { server::merge(data, signIn); });
    world().answers.extend(server::Answer::Config, [&](int, Json::Value& data) { server::merge(data, overrides); });
    enterHall();

    const XOLModel& state = model();
    // The configuration names the gifts and the sign-in gives their counts: id 2 takes 7 from
    // gifts_2, id -5 has no count and reads 0. The huge gifts_count does not size the list.
    EXPECT_THAT(state.myGifts,
                testing::ElementsAre(testing::Field(&T_GiftInfo::count, 7), testing::Field(&T_GiftInfo::count, 0)));
    // The argument is not the entry's id: 1 finds the entry whose id is 9.
    EXPECT_EQ(state.getAchievementNeedNums(1), 99);
    EXPECT_EQ(state.mmChannelId, "00000000");
    // The configured 0 is not taken as an interval; 50 stands in its place.
    EXPECT_EQ(state.heartBeat, 50);
    // 8300 - 1000 = 7300 seconds, which is cut down to 2 whole hours.
    EXPECT_EQ(state.treeHours, 2);
    // Here cmgame_mode is 1, and the tree stays closed although the configuration sets tree_open
    // to 1.
    EXPECT_EQ(state.treeOpen + state.hornOpen + state.lotteryOpen + state.duwangchangOpen, 0);
    EXPECT_EQ(state.venues.at(6).maxMoney, -1);
}

TEST_F(StartUp, TheLogoFadesIntoAFreshSignIn) {
    enterHall();
    screens::goToLogo();
    advance(2);
    // Checked before the wait below, as the hall that follows may start music of its own.
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_TRUE(waitForHall(2));
}

}  // namespace
}  // namespace game
