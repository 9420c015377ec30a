/*
 * Drives the desktop host through the functions the game itself calls, and checks what reaches the
 * screen, the disk, the clipboard and other programs. The fixture points PATH at a scratch
 * directory, so a small script written there stands in for a file picker or a browser. Answers
 * from such programs arrive later, so tests make the request and then step the game until the
 * outcome shows. Stored files, the identity and sign-ins among them, depend on the writable path
 * or the deployment in force, and tests switch these to show what is kept apart.
 */
#include "host/desktop/desktop_host.h"

#include <SDL_clipboard.h>

#include "core/deployment.h"
#include "core/model.h"
#include "support/driver.h"
#include "support/loopback_listener.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// A desktop with no session bus, and no programs but those that a test installs.
class DesktopHostTest : public Driver {
protected:
    // The host member is built before this body runs, so these settings govern what the host does
    // later, not its construction.
    DesktopHostTest() {
        // The scripts inherit this PATH too, so they can use only what the shell has built in,
        // such as echo and exit.
        setenv("PATH", scratch().c_str(), 1);
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
        unsetenv("XDG_RUNTIME_DIR");
        // A plain background whose green, 0x8A, is looked for again in the stored avatar.
        scene().add<ColorLayer>({}, rgb(0x1E8A5A));
    }

    // A second call with the same name replaces the script. The permissions make it executable,
    // without which it could not be started.
    void install(const char* program, const std::string& script) {
        ASSERT_TRUE(files::writeAtomically(scratch() / program, "#!/bin/sh\n" + script));
        fs::permissions(scratch() / program, fs::perms::owner_all);
    }

    /// Other processes and devices take real time.
    bool stepUntil(const std::function<bool()>& condition) {
        // Each try steps the game before it looks, so that an answer from outside can be taken up
        // by the game's own loop.
        return eventually([&] {
            step();
            return condition();
        });
    }

    int pickAvatar() {
        // Set before the dialog opens, so that any other value afterwards must be the picker's
        // answer.
        MiscValue::avatar = kPickerOpen;
        showAvatarDialog(7);
        EXPECT_TRUE(stepUntil([] { return MiscValue::avatar != kPickerOpen; }));
        return MiscValue::avatar;
    }

    DesktopHost host;
};

TEST_F(DesktopHostTest, ToastsStackOutliveTheSceneAndFade) {
    for (const char* text : {"一", "登录成功", "金币不足，请充值", "登录成功"}) showToast(text);
    std::string rambling;
    // Fifty times two characters makes a toast of a hundred, far longer than a usual message.
    for (int i = 0; i < 50; ++i) rambling += "很长";
    showToast(rambling, kShortToast);
    advance(0.5);
    savePicture("toasts");
    // The toasts must not belong to the scene, or they would vanish with it here.
    director().replaceScene(make<Scene>());
    advance(2);
    // At 2.5 seconds the short toast is gone and two of the longer ones are left; at 3.5 seconds
    // none is.
    EXPECT_THAT(texts(), ElementsAre("金币不足，请充值", "登录成功"));
    advance(1);
    EXPECT_THAT(texts(), IsEmpty());
}

TEST_F(DesktopHostTest, OnlyAYesToTheExitQuestionEndsTheGame) {
    alertDialog("确定要退出游戏吗？", kExitQuestion);
    // Asked twice, the question must still be gone after a single tap on cancel.
    alertDialog("确定要退出游戏吗？", kExitQuestion);
    savePicture("exit-question");
    tap("取消");
    EXPECT_THAT(texts(), IsEmpty());
    alertDialog("?", kExitQuestion);
    pressBack();
    EXPECT_THAT(texts(), IsEmpty());
    EXPECT_FALSE(director().hasEnded());

    alertDialog("?", kExitQuestion);
    tap("确定");
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(DesktopHostTest, EachInstallationKeepsARandomIdentity) {
    const std::string id = getPhoneIMEI();
    // A first byte of 02 marks a locally administered address, which cannot be mistaken for one
    // given to real hardware.
    EXPECT_THAT(getPhoneMAC(), testing::MatchesRegex("02(:[0-9]{2}){5}"));
    EXPECT_EQ(DesktopHost().getPhoneIMEI(), id);
    // The identity is kept under the writable path, so another path counts as another
    // installation.
    files::setWritablePath(scratch() / "another");
    EXPECT_NE(DesktopHost().getPhoneIMEI(), id);
}

TEST_F(DesktopHostTest, AChosenPictureIsScaledDownAndStored) {
    EXPECT_EQ(pickAvatar(), kPickerCancelled);
    EXPECT_TRUE(findText("没有找到文件选择器"));
    // A picker that ends with a failure status is taken for a cancelled one.
    install("kdialog", "exit 1");
    EXPECT_EQ(pickAvatar(), kPickerCancelled);
    // The script prints its own path: a file that exists but is no picture. Its answer counts
    // although kdialog is still installed.
    install("zenity", "echo $0");
    EXPECT_EQ(pickAvatar(), kPickerCancelled);
    EXPECT_TRUE(findText("无法读取这张图片"));
    EXPECT_EQ(getAvatarFile(7), kNoFile);

    // The space in the name shows that the picker's line is taken whole.
    const files::Path photo = scratch() / "my photo.png";
    ASSERT_TRUE(capture().savePng(photo));
    install("zenity", fmt::format("echo '{}'", photo.string()));
    EXPECT_EQ(pickAvatar(), kPickerChosen);
    const Image avatar = Image::decode(files::read(getAvatarFile(7)).value()).value();
    // The proportions are kept: a picture of 1280 by 720, for instance, is divided by 5.
    EXPECT_EQ(std::pair(avatar.width, avatar.height), std::pair(256, 144));
    // The margin of 4 allows for what scaling and encoding do to the colour.
    EXPECT_NEAR(avatar.colorAt(10, 10).g, 0x8A, 4);
}

TEST_F(DesktopHostTest, OnlyWebLinksReachTheBrowserAndNeverThroughAShell) {
    const std::string opened = scratch() / "opened";
    // The script appends, so a refused link that was passed on after all would leave a line and
    // spoil the exact comparison below.
    install("xdg-open", fmt::format("echo \"$@\" >> '{}'", opened));
    openURL("file:///etc/passwd");
    EXPECT_TRUE(findText("无法打开"));
    // A shell would run the part in brackets and end the command at the semicolon; the address has
    // to arrive as it is.
    openURL("https://host.test/?a=$(id);b");
    EXPECT_TRUE(stepUntil([&] { return files::read(opened) == "https://host.test/?a=$(id);b\n"; }));
}

TEST_F(DesktopHostTest, SharingCopiesTheLink) {
    shareToUmeng("https://host.test/", 2, 1, "快来玩");
    // SDL hands over a copy that the caller must release with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> clipboard(SDL_GetClipboardText(), SDL_free);
    EXPECT_STREQ(clipboard.get(), "快来玩 https://host.test/");
    EXPECT_TRUE(findText("剪贴板"));
}

TEST_F(DesktopHostTest, RecordsAWavFileOrSaysThatThereIsNoMicrophone) {
    {
        const Microphone microphone;
        std::optional<std::string> recording;
        ASSERT_TRUE(eventually([&] { return (recording = microphone.takeRecording()).has_value(); }));
        // The comparison starts at byte 8 because the four bytes before it hold a size that varies
        // with the recording. The length 28 is given because the text contains zeros, at which it
        // would otherwise end.
        EXPECT_EQ(recording->substr(8, 28),
                  std::string("WAVEfmt \x10\0\0\0\1\0\1\0\x80\x3e\0\0\0\x7d\0\0\2\0\x10\0", 28));
    }
    // SDL reads this name when it starts its audio, so it is set only once the block above has let
    // its microphone go.
    setenv("SDL_AUDIODRIVER", "none", 1);
    startVoiceRecognition();
    stopVoiceRecognition();
    EXPECT_TRUE(findText("麦克风"));
    EXPECT_EQ(model().asrText, "");
}

TEST_F(DesktopHostTest, TheSignInIsSealedAndKeptForItsOwnServerOnly) {
    const Credentials ann{"ann", "密码 hunter2"};
    setDeployment({.apiUrl = "http://one.test/api.php?"});
    saveCredentials(ann);
    EXPECT_EQ(loadCredentials(), ann);
    // A guest whose password the server never told reads back as saved, and the start takes it for no account.
    const Credentials guest{"guest_100001", ""};
    saveCredentials(guest);
    EXPECT_EQ(loadCredentials(), guest);
    saveCredentials(ann);
    setDeployment({.apiUrl = "http://two.test/api.php?"});
    // A server without a saved sign-in gives an empty one, not a damaged one.
    EXPECT_EQ(loadCredentials(), Credentials());
    setDeployment({.apiUrl = "http://one.test/api.php?"});

    EXPECT_EQ(fs::status(scratch() / "sign-in").permissions(), fs::perms::owner_all);
    for (const auto& file : fs::directory_iterator(scratch() / "sign-in")) {
        std::string bytes = files::read(file.path().string()).value();
        EXPECT_THAT(bytes, Not(HasSubstr("hunter2")));
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write);
        if (file.path().extension() != ".sealed") continue;
        // One flipped bit must be enough for the whole sign-in to be refused.
        bytes.back() ^= 1;
        ASSERT_TRUE(files::writeAtomically(file, bytes));
    }
    EXPECT_EQ(loadCredentials(), Credentials{.damaged = true});

    // A bus that cannot be reached is as good as none.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
    saveCredentials(ann);
    EXPECT_EQ(loadCredentials(), ann);
}

// Whatever has happened to them, the files are kept aside, and the next save starts afresh.
TEST_F(DesktopHostTest, ADamagedSignInIsSaidAndPutAside) {
    const Credentials ann{"ann", "hunter22"};
    // The name is worked out at each call from the deployment then in force, so the same extension
    // means another file after a switch.
    const auto fileOf = [&](const char* extension) {
        return scratch() / "sign-in" / (deployment().serverId() + extension);
    };
    const auto replace = [](const fs::path& file, const std::string& bytes) {
        ASSERT_TRUE(files::writeAtomically(file, bytes));
    };
    // Each damage starts from a freshly saved pair of files, and all of them must lead to the same
    // answer.
    const std::function<void()> damages[] = {
        [&] { replace(fileOf(".key"), ""); },
        [&] { replace(fileOf(".sealed"), ""); },
        [&] { replace(fileOf(".sealed"), files::read(fileOf(".sealed").string())->substr(0, 30)); },
        [&] { replace(fileOf(".sealed"), std::string(80, 'x')); },
        [&] { fs::remove(fileOf(".key")); },
        [&] {
            // Another server's key.
            const std::string sealed = files::read(fileOf(".sealed").string()).value();
            setDeployment({.apiUrl = "http://two.test/api.php?"});
            saveCredentials(ann);
            const std::string key = files::read(fileOf(".key").string()).value();
            // The switch back has to come before the replacement, or the key would be written to
            // its own server's file.
            setDeployment({.apiUrl = "http://one.test/api.php?"});
            replace(fileOf(".key"), key);
        },
    };
    setDeployment({.apiUrl = "http://one.test/api.php?"});
    for (std::size_t damage = 0; damage < std::size(damages); ++damage) {
        SCOPED_TRACE(damage);
        saveCredentials(ann);
        damages[damage]();
        EXPECT_EQ(loadCredentials(), Credentials{.damaged = true});
        EXPECT_FALSE(fs::exists(fileOf(".sealed")));
        EXPECT_FALSE(fs::exists(fileOf(".key")));
        // The damage is reported once; with the files moved away, the next load finds simply
        // nothing.
        EXPECT_EQ(loadCredentials(), Credentials());
        saveCredentials(ann);
        EXPECT_EQ(loadCredentials(), ann);
    }
    int aside = 0;
    EXPECT_EQ(fs::status(scratch() / "sign-in").permissions(), fs::perms::owner_all);
    for (const auto& file : fs::directory_iterator(scratch() / "sign-in")) {
        aside += file.path().string().find(".damaged-") != std::string::npos ? 1 : 0;
    }
    // Five damages leave both a key and a sealed file to put aside, and the one that removes the
    // key leaves a single file: 5 × 2 + 1. Each needs a name of its own, or a later one would
    // overwrite an earlier.
    EXPECT_EQ(aside, 11);
}

}  // namespace
}  // namespace game
