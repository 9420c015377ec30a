// What Java calls. It may do so on any thread, so whatever touches the model or the stage is posted to the game's.

#include <dlfcn.h>

#include "app/launch.h"
#include "core/deployment.h"
#include "core/model.h"
#include "core/screens.h"
#include "engine/base/scheduler.h"
#include "host/jni/java_call.h"
#include "host/jni/jni_host.h"

using namespace game;

namespace {

files::Path libraryFolder() {
    Dl_info library{};
    dladdr(reinterpret_cast<void*>(&libraryFolder), &library);
    return std::filesystem::absolute(library.dli_fname).parent_path();
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    jni::setJavaVM(machine);
    setHost(&jni::javaHost());
    return JNI_VERSION_1_4;
}

/// The surface exists. The first call runs the game on its thread until the game ends; later calls do nothing.
/// "gamehall.json" and "resources" lie beside the library.
JNIEXPORT void JNICALL Java_com_kov_xol_XOL_nativeInit(JNIEnv* env, jclass, jint width, jint height) try {
    static std::atomic_flag launched;
    if (launched.test_and_set()) return;
    files::setResourceRoot(libraryFolder() / "resources");
    setDeployment(loadDeployment(libraryFolder() / "gamehall.json"));
    useDataFolder(defaultDataFolder());
    runGame({width, height});
} catch (const std::exception& error) {
    env->ThrowNew(env->FindClass("java/lang/IllegalStateException"), error.what());
}

JNIEXPORT void JNICALL Java_com_kov_jni_MiscHelper_nativeSetWifi(JNIEnv*, jclass, jint value) {
    MiscValue::wifi = value;
}

JNIEXPORT void JNICALL Java_com_kov_jni_MiscHelper_nativeSetSignal(JNIEnv*, jclass, jint value) {
    MiscValue::mobile = value;
}

JNIEXPORT void JNICALL Java_com_kov_jni_MiscHelper_nativeSetBattery(JNIEnv*, jclass, jint value) {
    MiscValue::battery = value;
}

JNIEXPORT void JNICALL Java_com_kov_jni_MiscHelper_nativeSetTime(JNIEnv*, jclass, jint hour, jint minute) {
    MiscValue::hour = hour;
    MiscValue::min = minute;
}

JNIEXPORT void JNICALL Java_com_kov_jni_MiscHelper_nativeSetAvatar(JNIEnv*, jclass, jint result) {
    MiscValue::avatar = result;
}

JNIEXPORT void JNICALL Java_com_kov_jni_MiscHelper_nativeExitGame(JNIEnv*, jclass, jint value) {
    MiscValue::exitGame = value;
}

JNIEXPORT void JNICALL Java_com_kov_jni_MiscHelper_nativesetCZResult(JNIEnv*, jclass, jint value) {
    MiscValue::czIndex = value;
}

JNIEXPORT void JNICALL Java_com_kov_jni_MiscHelper_nativeResetLogin(JNIEnv*, jclass) {
    scheduler().post([] { model().relogin(); });
}

JNIEXPORT void JNICALL Java_com_kov_jni_MiscHelper_restartGame(JNIEnv*, jclass) {
    scheduler().post(screens::goToLogo);
}

JNIEXPORT void JNICALL Java_com_kov_jni_MiscHelper_nativeSetBaiduASRstr(JNIEnv* env, jclass, jstring recognised) {
    scheduler().post([text = jni::toUtf8(env, recognised)] {
        MiscValue::asrstrdata = text;
        model().sendBaiduASRstring(text);
    });
}

}  // extern "C"
