#pragma once

#include <jni.h>

#include <array>
#include <string>
#include <type_traits>

namespace game::jni {

void setJavaVM(JavaVM* machine);

/// A Java string's UTF-8; empty for null. JNI's own "UTF" is not UTF-8 beyond three bytes a character.
std::string toUtf8(JNIEnv* env, jstring text);

/// One call of a static method. The local references that it makes, and any exception, end with it.
class StaticCall {
public:
    StaticCall(const char* className, const char* method, const std::string& signature);
    StaticCall(const StaticCall&) = delete;
    ~StaticCall();

    bool found() const { return method_ != nullptr; }

    jvalue argument(int number) const { return {.i = number}; }
    jvalue argument(const std::string& text) const;

    template <class Result>
    Result invoke(const jvalue* arguments) const {
        if constexpr (std::is_void_v<Result>) {
            env_->CallStaticVoidMethodA(class_, method_, arguments);
        } else if constexpr (std::is_same_v<Result, bool>) {
            return env_->CallStaticBooleanMethodA(class_, method_, arguments) == JNI_TRUE && !threw();
        } else if constexpr (std::is_same_v<Result, int>) {
            const int number = env_->CallStaticIntMethodA(class_, method_, arguments);
            return threw() ? 0 : number;
        } else {
            jobject text = env_->CallStaticObjectMethodA(class_, method_, arguments);
            return threw() ? std::string() : toUtf8(env_, static_cast<jstring>(text));
        }
    }

private:
    bool threw() const { return env_->ExceptionCheck() == JNI_TRUE; }

    JNIEnv* env_ = nullptr;
    jclass class_ = nullptr;
    jmethodID method_ = nullptr;
};

template <class T>
constexpr const char* typeCode() {
    if constexpr (std::is_void_v<T>) return "V";
    if constexpr (std::is_same_v<T, bool>) return "Z";
    if constexpr (std::is_same_v<T, int>) return "I";
    return "Ljava/lang/String;";
}

/// Calls a static method whose signature follows from the C++ types: void, bool, int and std::string.
/// When the host lacks the method, or it throws, the result is 0, false or empty.
template <class Result = void, class... Args>
Result callStatic(const char* className, const char* method, const Args&... args) {
    std::string signature = "(";
    (signature.append(typeCode<Args>()), ...);
    signature.append(")").append(typeCode<Result>());
    const StaticCall call(className, method, signature);
    if (!call.found()) return Result();
    const std::array<jvalue, sizeof...(Args)> arguments{call.argument(args)...};
    return call.invoke<Result>(arguments.data());
}

}  // namespace game::jni
