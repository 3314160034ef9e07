/*
 * Wraps calls from C++ into Java. A JavaCall attaches its thread and opens a frame of local
 * references, looks up class and method by name, and closes the frame when destroyed. setJavaVm()
 * must have run before the first one is made.
 */
#include "jni/JavaCall.h"

#include "engine/core/Log.h"

namespace jni {
namespace {
constexpr jint mostReferences = 8;

JavaVM* javaVm = nullptr;
} // namespace

void setJavaVm(JavaVM* vm) {
    javaVm = vm;
}

std::string fromJava(JNIEnv* env, jstring text) {
    if (!text)
        return {};
    // The buffer is sized in bytes but the copy is counted in UTF-16 units: "é" has 2 bytes and 1
    // unit.
    std::string bytes(env->GetStringUTFLength(text), '\0');
    env->GetStringUTFRegion(text, 0, env->GetStringLength(text), bytes.data());
    return bytes;
}

JavaCall::JavaCall() {
    // For a thread that is attached already, this only fetches its environment.
    javaVm->AttachCurrentThread(reinterpret_cast<void**>(&env_), nullptr);
    // An attached native thread may not return to Java for long, so without a frame its local
    // references would pile up.
    env_->PushLocalFrame(mostReferences);
}

JavaCall::~JavaCall() {
    env_->PopLocalFrame(nullptr);
}

jobject JavaCall::invokeStatic(const char* className, const char* method, const char* signature,
                               const jvalue* arguments) {
    const jclass type = env_->FindClass(className);
    if (failed("no Java class", className))
        return nullptr;
    const jmethodID id = env_->GetStaticMethodID(type, method, signature);
    if (failed("no Java method", method))
        return nullptr;

    jobject result = nullptr;
    // The signature's return type picks the JNI call: "(I)V" goes the void way,
    // "()Ljava/lang/String;" the object way.
    if (std::string_view(signature).ends_with(")V"))
        env_->CallStaticVoidMethodA(type, id, arguments);
    else
        result = env_->CallStaticObjectMethodA(type, id, arguments);
    return failed("exception in Java method", method) ? nullptr : result;
}

void JavaCall::callOn(jobject object, const char* method) {
    if (!object)
        return;
    const jmethodID id = env_->GetMethodID(env_->GetObjectClass(object), method, "()V");
    if (failed("no Java method", method))
        return;
    env_->CallVoidMethod(object, id);
    failed("exception in Java method", method);
}

bool JavaCall::failed(const char* what, const char* name) {
    if (!env_->ExceptionCheck())
        return false;
    // Must be cleared here, since most JNI functions may not be called while an exception is
    // pending.
    env_->ExceptionClear();
    engine::logWarning("{} {}", what, name);
    return true;
}

} // namespace jni
