/*
 * Plays through registration, sign-in and settings as a player would, by taps and typed text,
 * against a server that lives inside the test. Outcomes are read from the shared model, from the
 * host, which holds the stored credentials and the toasts, and from the audio. A request needs a
 * few steps before its answer shows, so checks follow a step, an advance or a wait. The last test
 * needs no game: it calls the registration rules directly.
 */
#include "core/screens.h"
#include "core/sound.h"
#include "engine/services/audio.h"
#include "engine/services/settings.h"
#include "hall/account_screens.h"
#include "hall/hall_rules.h"
#include "hall/scenery.h"
#include "hall/set_scene.h"
#include "social/help.h"
#include "social/user_info_scene.h"
#include "support/scenario.h"
#include "support/test_peer.h"

namespace game {
namespace {

using testing::Contains;
using testing::Not;

class Account : public Scenario {
protected:
    void openSettings() {
        tap("btn_more");
        tap("Hall_shezhi_a.png");
    }

    // Typing adds to what the field already holds: filling "alice" and later "2" leaves "alice2".
    void fill(std::string_view field, std::string_view text) {
        tap(field);
        type(text);
    }

    // The finger moves up the screen, which brings lower rows into view; the second that follows
    // lets the list come to rest.
    void scrollDown() {
        drag({500, 80}, {500, 540}, 60);
        advance(1);
    }
};

TEST_F(Account, AGuestRegistersAndComesBackAsTheSamePlayer) {
    // Another player takes the name first, so the guest's first attempt is refused.
    support::TestPeer(server).registerAs("alice", "secret1");
    enterHall();
    const int uid = model().uid;
    openSettings();
    tap("setting-register_a.png");
    fill("register_amount", "alice");
    fill("register_password", "secret2");
    fill("register_password2", "secret2");
    savePicture("registration");
    EXPECT_FALSE(findText("secret2"));

    tap("user-info-zhuce_a.png");
    step(2);
    EXPECT_EQ(host.lastToast(), XOLModel::getStr("register_tip5"));

    // The refused form keeps its entries, so one more character makes a free name and both
    // passwords still match.
    fill("register_amount", "2");
    tap("user-info-zhuce_a.png");
    step(3);
    EXPECT_EQ(host.credentials, (Credentials{"alice2", "secret2"}));
    ASSERT_TRUE(waitForHall());
    EXPECT_EQ(model().uid, uid);
    EXPECT_EQ(model().autoRegister, 0);
}

TEST_F(Account, TheRegistrationClosesBackToTheScreenThatTheModelSaysItCameFrom) {
    enterHall();
    struct Case {
        int registerFrom;
        int loginType;
        bool toProfile;
        bool toSettings;
    };
    // With registerFrom at 0 the loginType decides: 1 leads to the settings, 0 to neither screen.
    for (const auto& [registerFrom, loginType, toProfile, toSettings] :
         {Case{3, 1, true, false}, {1, 0, false, true}, {0, 1, false, true}, {0, 0, false, false}}) {
        Register::startRegisterLayer(RegisterOrigin::Settings);
        advance(0.5);
        // Set once the form is open, so that the closing is judged by the model and not by the
        // origin passed above.
        model().registerFrom = registerFrom;
        model().loginType = loginType;
        tap("common-close01.png");
        advance(1);
        EXPECT_EQ(find<UserInfoScene>() != nullptr, toProfile) << registerFrom << " " << loginType;
        EXPECT_EQ(find<SetScene>() != nullptr, toSettings) << registerFrom << " " << loginType;
        // A screen left open would be found again in the next row and spoil its result.
        for (Popup* opened : {static_cast<Popup*>(find<UserInfoScene>()), static_cast<Popup*>(find<SetScene>())}) {
            if (opened) opened->dismiss();
        }
        advance(1);
    }

    openSettings();
    tap("setting-register_a.png");
    EXPECT_EQ(model().registerFrom, 1);
}

TEST_F(Account, AStaleAccountOpensTheLoginAndOnlyAGoodOneIsRemembered) {
    support::TestPeer owner(server);
    owner.registerAs("alice", "secret1");
    // The name exists but the password is wrong, so the sign-in at launch fails and the login
    // opens.
    host.credentials = {"alice", "forgotten"};
    launch();
    ASSERT_TRUE(waitUntil([&] { return find<Login>(); }, 3));

    fill("loginScene_accountNumber", "alice");
    // One character short of the real password; the "1" added further down completes it.
    fill("loginScene_passWord", "secret");
    type("\n");
    step(2);
    EXPECT_TRUE(host.toasts.empty()) << "only the button signs in";
    savePicture("login");
    tap("user-info-denglu_a.png");
    step(2);
    EXPECT_EQ(host.lastToast(), "帐号或密码错误");
    // A refused sign-in must leave the stored credentials as they were.
    EXPECT_EQ(host.credentials.password, "forgotten");

    fill("loginScene_passWord", "1");
    tap("user-info-denglu_a.png");
    ASSERT_TRUE(waitForHall());
    EXPECT_EQ(model().uid, owner.uid());
}

// The server's own words say how long a player who has guessed wrong too often must wait.
TEST_F(Account, GuessesPastTheLimitAreTurnedDownWithTheWait) {
    support::TestPeer owner(server);
    owner.registerAs("alice", "secret1");
    host.credentials = {"alice", "forgotten"};
    launch();
    ASSERT_TRUE(waitUntil([&] { return find<Login>(); }, 3));
    fill("loginScene_accountNumber", "alice");
    // Clears the field first, since typing appends; ten backspaces are enough for the seven
    // characters of each password used here.
    const auto signIn = [&](std::string_view password) {
        tap("loginScene_passWord");
        for (int typed = 0; typed < 10; ++typed) input().pressBackspace();
        type(password);
        tap("user-info-denglu_a.png");
        step(2);
        return host.lastToast();
    };

    // The launch with the stored password was the first wrong guess, so these are the second to
    // fourth, and the next one is the fifth, which starts the wait.
    for (int wrong = 2; wrong <= 4; ++wrong) EXPECT_EQ(signIn("guess00"), "帐号或密码错误");
    EXPECT_EQ(signIn("guess00"), "帐号或密码错误，请30秒后再试");
    // During the wait even the right password is turned down, with a text of its own.
    EXPECT_EQ(signIn("secret1"), "密码错误次数过多，请30秒后再试");
    savePicture("login-wait");
    advance(30);
    signIn("secret1");
    ASSERT_TRUE(waitForHall());
}

// Somebody else's wrong guesses at the guest's name make only strangers wait: the owner's game signs in as ever.
TEST_F(Account, StrangersGuessesDoNotShutTheOwnerOut) {
    enterHall();
    const int uid = model().uid;
    support::TestPeer stranger(server);
    for (int wrong = 0; wrong < 5; ++wrong) stranger.login(model().user, "guess00");
    // Proves that the limit is in force: the right password fails for the stranger too. Without
    // this the owner's sign-in below would show nothing.
    ASSERT_EQ(stranger.login(model().user, host.credentials.password)["ret"], 105);

    screens::goToLoading();
    step();
    ASSERT_TRUE(waitForHall());
    EXPECT_EQ(model().uid, uid);
}

TEST_F(Account, SettingsActAtOnceAndSurviveARestart) {
    enterHall();
    openSettings();
    savePicture("settings");
    tap(findText("英语")->screenBounds().center() - Vec2{60, 0});
    tap("屏蔽语音");
    advance(0.2);
    EXPECT_THAT(host.calls, Contains("setLanguage 4"));

    scrollDown();
    savePicture("settings-scrolled");
    tap(XOLModel::getStr("setscene_music"));
    advance(0.2);
    EXPECT_TRUE(audio().isMusicPaused());
    scrollDown();
    tap(XOLModel::getStr("setscene_update"));
    EXPECT_EQ(host.lastToast(), "当前已经是最新版本 v3.1.0");
    tap(XOLModel::getStr("setscene_help"));
    EXPECT_TRUE(find<Help>() && !find<SetScene>()) << "the help pages";
    pressBack();
    EXPECT_TRUE(find<SetScene>());

    // Overwrites just the settings part of the model, with music on although the player switched
    // it off. The values expected after loading can then come only from what was saved: music is 0
    // again, and language 4 and blocked voice 1 return.
    static_cast<SettingValues&>(model()) = {.musicOn = 1};
    screens::goToLoading();
    step();
    EXPECT_EQ(std::tuple(model().asrLanguage, model().blockVoice, model().musicOn, model().effectsOn),
              std::tuple(4, 1, 0, 1));
}

TEST_F(Account, MusicSwitchedOnInTheHallIsTheHallsOwn) {
    enterHall();
    openSettings();
    scrollDown();
    const auto switchMusic = [&] {
        tap(XOLModel::getStr("setscene_music"));
        advance(0.2);
    };
    switchMusic();
    ASSERT_TRUE(audio().isMusicPaused());
    // Discards the sounds so far, so that the next call reports only what the switch itself
    // starts.
    takeSounds();
    switchMusic();
    EXPECT_THAT(takeSounds(), Not(Contains(kHallMusic))) << "the hall's own goes on where it stopped";

    // As a table leaves it when the player switches the music off there and comes back to the hall.
    sound().PlayBgSound("Sound/newShake.mp3");
    switchMusic();
    ASSERT_TRUE(audio().isMusicPaused());
    takeSounds();
    // The paused track is no longer the hall's, so switching on must start the hall's music
    // instead of resuming.
    switchMusic();
    EXPECT_THAT(takeSounds(), Contains(kHallMusic));
    EXPECT_FALSE(audio().isMusicPaused());
}

TEST(Registration, NamesTheFirstFault) {
    struct Case {
        const char *account, *password, *repeat;
        std::optional<std::string_view> fault;
    };
    // The rows also fix the order of the checks: "abc" is too short, yet with "pa!s" the
    // password's bad character is named first, and only with "pass" does the account's length come
    // up. Four characters are enough for either field, an account may not begin with a digit, and
    // the repeat is compared with regard to case.
    const Case cases[] = {
        {"", "pass", "pass", "register_tip1"},     {"1abc", "pass", "pass", "register_tip1"},
        {"ab_c", "pass", "pass", "register_tip1"}, {"a玩家", "pass", "pass", "register_tip1"},
        {"abc", "pa!s", "pa!s", "register_tip2"},  {"abc", "pass", "pass", "register_tip1"},
        {"abcd", "pas", "pas", "register_tip2"},   {"abcd", "pass", "Pass", "register_tip4"},
        {"abc1", "1234", "1234", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(registrationFault(c.account, c.password, c.repeat), c.fault) << c.account;
}

}  // namespace
}  // namespace game
