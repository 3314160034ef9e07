#pragma once

#include <jni.h>

#include <string>

namespace jni {

void setJavaVm(JavaVM* vm);

/// The text in UTF-8; empty for null.
std::string fromJava(JNIEnv* env, jstring text);

/// One call into Java that cannot go wrong for the game: a missing class or method, or an exception, costs a
/// log line and gives null. The references that it makes and returns live as long as it does.
class JavaCall {
public:
    JavaCall();
    ~JavaCall();
    JavaCall(const JavaCall&) = delete;
    JavaCall& operator=(const JavaCall&) = delete;

    /// The method must return an object or nothing.
    jobject callStatic(const char* className, const char* method, const char* signature, const auto&... arguments) {
        const jvalue values[] = {toJava(arguments)..., {}};
        return invokeStatic(className, method, signature, values);
    }
    /// A method without arguments or result. A null object is skipped.
    void callOn(jobject object, const char* method);

    std::string text(jobject string) const { return fromJava(env_, static_cast<jstring>(string)); }

private:
    static jvalue toJava(bool value) { return {.z = value}; }
    static jvalue toJava(int value) { return {.i = value}; }
    static jvalue toJava(float value) { return {.f = value}; }
    jvalue toJava(const std::string& text) const { return {.l = env_->NewStringUTF(text.c_str())}; }

    jobject invokeStatic(const char* className, const char* method, const char* signature, const jvalue* arguments);
    /// Clears a pending exception, and returns whether there was one.
    bool failed(const char* what, const char* name);

    JNIEnv* env_ = nullptr;
};

} // namespace jni
