/*
 * Carries calls between the game and its Java host in both directions. attach must run first: it
 * gives JniHelper the VM and package that later lookups use, binds the native callback and
 * installs the bridge. Outgoing calls then fetch the host's singleton, look up the method on its
 * class and invoke it, while the host's answer comes back through the exported native into
 * gameExit.
 */
#include "Services/JniHostBridge.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/jni/JniHelper.h"

using engine::JniHelper;

namespace {

constexpr const char* kPayClass = "PayManger";
constexpr const char* kAnalyticsClass = "umManger";
constexpr const char* kGetInstanceSignature = "()Ljava/lang/Object;";

/// The object a host class's static getInstance returns, or null.
jobject hostInstance(JNIEnv* env, const char* className) {
    jclass type = JniHelper::findHostClass(env, className);
    jmethodID getInstance = JniHelper::getStaticMethodID(env, type, "getInstance", kGetInstanceSignature);
    jobject object = getInstance ? env->CallStaticObjectMethod(type, getInstance) : nullptr;
    // After a Java exception the returned reference means nothing, and most JNI calls are not
    // allowed while one is pending, so it is cleared before going on.
    if (JniHelper::clearException(env, "getInstance")) object = nullptr;
    if (type) env->DeleteLocalRef(type);
    return object;
}

/// Calls a void method of `object` found on the object's own class.
void callVoidMethod(JNIEnv* env, jobject object, const char* name, const char* signature, jstring argument) {
    jclass type = env->GetObjectClass(object);
    if (jmethodID method = JniHelper::getMethodID(env, type, name, signature)) {
        if (argument)
            env->CallVoidMethod(object, method, argument);
        else
            env->CallVoidMethod(object, method);
        // Clearing here keeps an exception thrown by the host's method from leaking into the
        // caller's next JNI call.
        JniHelper::clearException(env, name);
    }
    // Local references are otherwise freed only when control returns to Java, so a long-running
    // native loop would pile them up.
    env->DeleteLocalRef(type);
}

}  // namespace

extern "C" JNIEXPORT void JNICALL Java_com_animalrun_game_PayManger_gameExit(JNIEnv*, jclass, jint exitType) {
    gameExit(static_cast<int>(exitType));
}

bool JniHostBridge::attach(JavaVM* vm, const std::string& hostPackage) {
    JniHelper::setJavaVM(vm);
    JniHelper::setHostPackage(hostPackage);
    JNIEnv* env = JniHelper::getEnv();
    jclass type = JniHelper::findHostClass(env, kPayClass);
    if (!type) return false;
    // Bound explicitly so the native resolves whatever the host's package is.
    JNINativeMethod native{const_cast<char*>("gameExit"), const_cast<char*>("(I)V"),
                           reinterpret_cast<void*>(&Java_com_animalrun_game_PayManger_gameExit)};
    // The result is taken before the exception is cleared; a class without a matching native
    // gameExit(int) makes registration fail, and attach then returns false.
    bool bound = env->RegisterNatives(type, &native, 1) == JNI_OK;
    JniHelper::clearException(env, "RegisterNatives");
    env->DeleteLocalRef(type);
    if (!bound) {
        engine::log("JniHostBridge: cannot bind PayManger.gameExit");
        return false;
    }
    // Installing comes last, so a failed attach leaves whatever bridge was there before.
    HostBridge::install(std::make_unique<JniHostBridge>());
    return true;
}

void JniHostBridge::showExitConfirmation() {
    JNIEnv* env = JniHelper::getEnv();
    if (!env) return;
    if (jobject dialog = hostInstance(env, kPayClass)) {
        callVoidMethod(env, dialog, "backCall", "()V", nullptr);
        env->DeleteLocalRef(dialog);
    }
}

void JniHostBridge::sendAnalyticsEvent(const std::string& name) {
    JNIEnv* env = JniHelper::getEnv();
    if (!env) return;
    jobject analytics = hostInstance(env, kAnalyticsClass);
    if (!analytics) return;
    engine::log("get success jobj");
    jstring event = env->NewStringUTF(name.c_str());
    if (event) {
        callVoidMethod(env, analytics, "UMItem", "(Ljava/lang/String;)V", event);
        env->DeleteLocalRef(event);
    } else {
        // A null string means the VM could not allocate it and has left an exception pending.
        JniHelper::clearException(env, "NewStringUTF");
    }
    env->DeleteLocalRef(analytics);
}
