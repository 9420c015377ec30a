/*
 * Runs the game's platform functions against a real Java class and checks both directions:
 * arguments and results of calls into Java, and callbacks that Java makes into the game. The
 * virtual machine is started once for the suite, and the Java helper notes the calls it receives
 * so that a test can read them back as one text. Work that Java asks for from its own threads
 * waits in the scheduler until the test runs it.
 */
#include <gmock/gmock.h>

#include "core/bridge.h"
#include "core/model.h"
#include "engine/base/scheduler.h"
#include "host/jni/java_call.h"

namespace game {
namespace {

// The last character lies beyond 16 bits: Java holds it as two units, and JNI's modified UTF-8
// writes it differently from standard UTF-8, so a careless conversion would garble it.
constexpr const char* kWide = "你好🀄";

/// Starts a real virtual machine, which checks every JNI call, and has the Java side load the library. A process can
/// start only one, so the tests of a program run whole share it.
class JniHostTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string arguments[] = {"-Xcheck:jni", "-Djava.class.path=" GAMEHALL_JAVA_CLASSES,
                                   "-Dlibrary=" GAMEHALL_JNI_LIBRARY};
        std::vector<JavaVMOption> options;
        // The options only point into the strings above, which must therefore live until the
        // machine has been created.
        for (std::string& argument : arguments) options.push_back({argument.data()});
        // The last field is left at zero, so an option that the machine does not recognise makes
        // the start fail.
        JavaVMInitArgs settings{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data()};

        JavaVM* machine = nullptr;
        void* env = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&machine, &env, &settings), JNI_OK);
        ASSERT_TRUE(static_cast<JNIEnv*>(env)->FindClass(kHelper));
    }

    // For static methods of the helper that take no arguments; the result type is named only where
    // there is a result.
    template <class Result = void>
    static Result java(const char* method) {
        return jni::callStatic<Result>(kHelper, method);
    }

    static constexpr const char* kHelper = "com/kov/jni/MiscHelper";
};

TEST_F(JniHostTest, ArgumentsReachTheHostsOwnMethodsInItsOwnOrder) {
    // The amount is passed second here but noted last, after the name of the goods.
    EXPECT_TRUE(thirdSdkPay_Alipay("order", 6, "钻石"));
    EXPECT_FALSE(thirdSdkPay_WX({"a", "b", "c", "d", "e", 9}));
    shareToUmeng("link", 2, 1, "");
    showToast(kWide, kLongToast);
    // The byte 0xFF can never occur in UTF-8, and arrives as the replacement character.
    GTSetAccount(7, "bad \xff", 3, 1);
    showPhotoAlbumDialog(7, 2);
    deleteOnePhotoByUidAndPos(7, 3);
    cancleVoiceRecognition();
    EXPECT_EQ(java<std::string>("takeNotes"),
              "[AliPay, order, 钻石, 6][WXPay1, a, b, c, d, e, 9][umengShare, link, 2, 1, ][showToast, true, 4, 1]"
              "[GTSetAccount, 7, bad \uFFFD, 3, 1][showPhotoDialog, 7, 2][deleteOnePhoto, 7, 3][cancleRecognition]");
}

TEST_F(JniHostTest, ResultsComeBackAndWhatIsMissingNullOrThrownIsEmpty) {
    // Often enough for the checker to notice a local reference that is not let go.
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(getAppInterMetaInt("CHANNEL"), -7);
        // The answer is the argument twice over, so the wide text has survived both directions.
        ASSERT_EQ(getAppInterMetaStr(kWide), std::string(kWide) + kWide);
        ASSERT_EQ(getPhoneOSVersion(), "460");
        ASSERT_EQ(getPhoneMAC(), "");
        ASSERT_EQ(getPhoneIMEI(), "");
        ASSERT_EQ(getMMChannel(), "");
        ASSERT_EQ(isWiFiActive(), 0);
        // The failed lookup must not leave a Java exception pending, since the calls that follow
        // may not be made with one.
        ASSERT_FALSE(jni::callStatic<bool>("no/such/Class", "method"));
        setVibrate();
    }
}

TEST_F(JniHostTest, TheSignInIsKeptOnTheJavaSide) {
    EXPECT_EQ(loadCredentials(), Credentials());
    const Credentials ann{"ann", kWide};
    saveCredentials(ann);
    EXPECT_EQ(loadCredentials(), ann);
}

TEST_F(JniHostTest, CallbacksFromAnotherThreadTouchTheModelOnlyOnTheGamesOwn) {
    java("callBackFromAnotherThread");
    using namespace MiscValue;
    // These plain numbers are there as soon as the call returns, with nothing run on the scheduler
    // yet.
    EXPECT_EQ((std::vector<int>{wifi, mobile, battery, hour, min, avatar, exitGame, czIndex}),
              (std::vector{1, 2, 3, 4, 5, 6, 7, 8}));
    // The recognised text, by contrast, reaches the model only when the posted work is run.
    EXPECT_EQ(model().asrText, "");
    scheduler().runPosted();
    EXPECT_EQ(asrstrdata, kWide);
    EXPECT_EQ(model().asrText, kWide);

    java("askForANewStart");
    EXPECT_FALSE(director().runningScene());
    EXPECT_TRUE(scheduler().runPosted());
}

TEST_F(JniHostTest, OnlyTheFirstSurfaceLaunchesAndItsFailureReachesJava) {
    EXPECT_THAT(java<std::string>("createSurface"), testing::HasSubstr("gamehall.json"));
    // The first launch failed, yet a second surface does not try again: it returns without an
    // error.
    EXPECT_EQ(java<std::string>("createSurface"), "returned");
}

}  // namespace
}  // namespace game
