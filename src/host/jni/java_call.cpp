/*
 * Lets C++ call static Java methods and converts strings both ways. A StaticCall opens a local
 * reference frame and looks up class and method; its destructor clears any exception and closes
 * the frame. setJavaVM must have run first, or each lookup finds nothing.
 */
#include "host/jni/java_call.h"

#include <vector>

#include "engine/base/utf8.h"

namespace game::jni {
namespace {

constexpr int kLocalReferences = 16;

JavaVM* javaVM = nullptr;

/// Null on a thread that Java does not know. The game's thread is the one on which Java started it.
JNIEnv* environment() {
    void* env = nullptr;
    return javaVM && javaVM->GetEnv(&env, JNI_VERSION_1_4) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

std::vector<jchar> toUtf16(std::string_view text) {
    constexpr char32_t kFirstAstral = 0x10000;
    std::vector<jchar> units;
    for (const std::string_view character : engine::utf8::characters(text)) {
        const char32_t point = engine::utf8::codePoint(character);
        if (point < kFirstAstral) {
            units.push_back(point);
        } else {
            // A surrogate pair carries ten bits in each half: U+1F600 less 0x10000 is 0xF600,
            // which gives 0xD83D and 0xDE00. The low ten bits need no subtraction, as those of
            // 0x10000 are zero.
            units.push_back(0xD800 + ((point - kFirstAstral) >> 10));
            units.push_back(0xDC00 + (point & 0x3FF));
        }
    }
    return units;
}

}  // namespace

void setJavaVM(JavaVM* machine) {
    javaVM = machine;
}

std::string toUtf8(JNIEnv* env, jstring text) {
    if (!text) return {};
    jmethodID getBytes = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    auto* bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, env->NewStringUTF("UTF-8")));
    // The exception stays pending here; within a StaticCall the destructor clears it.
    if (env->ExceptionCheck()) return {};

    const jsize length = env->GetArrayLength(bytes);
    std::string utf8(length, '\0');
    env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(utf8.data()));
    return utf8;
}

StaticCall::StaticCall(const char* className, const char* method, const std::string& signature) {
    JNIEnv* env = environment();
    // env_ stays null on this path, which tells the destructor that there is no frame to pop.
    if (!env || env->PushLocalFrame(kLocalReferences) != JNI_OK) return;
    env_ = env;
    class_ = env_->FindClass(className);
    // A failed lookup leaves method_ null and a Java exception pending, so found() must be asked
    // before argument() or invoke().
    if (class_) method_ = env_->GetStaticMethodID(class_, method, signature.c_str());
}

StaticCall::~StaticCall() {
    if (!env_) return;
    env_->ExceptionClear();
    env_->PopLocalFrame(nullptr);
}

jvalue StaticCall::argument(const std::string& text) const {
    const std::vector<jchar> units = toUtf16(text);
    return {.l = units.empty() ? env_->NewStringUTF("")
                               : env_->NewString(units.data(), static_cast<jsize>(units.size()))};
}

}  // namespace game::jni
