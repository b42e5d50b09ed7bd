/*
 * Keeps the process-wide Java VM pointer and host package, and wraps JNI lookups so that a failure
 * is logged and returned as null with the Java exception cleared. The VM must be set first, since
 * getEnv gives null without it.
 */
#include "engine/jni/JniHelper.h"

#include "engine/base/Log.h"

namespace engine {

namespace {

JavaVM* javaVM = nullptr;

// A function-local static is built on first use, so it does not depend on the order of static
// initialisation.
std::string& hostPackage() {
    static std::string package;
    return package;
}

}  // namespace

void JniHelper::setJavaVM(JavaVM* vm) {
    javaVM = vm;
}

JavaVM* JniHelper::getJavaVM() {
    return javaVM;
}

JNIEnv* JniHelper::getEnv() {
    if (!javaVM) return nullptr;
    JNIEnv* env = nullptr;
    jint status = javaVM->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    // A native thread unknown to the VM is attached here and stays attached after the return.
    if (status == JNI_EDETACHED) {
        if (javaVM->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
            log("JniHelper: cannot attach the thread to the Java VM");
            return nullptr;
        }
    } else if (status != JNI_OK) {
        log("JniHelper: no JNI environment (%d)", static_cast<int>(status));
        return nullptr;
    }
    return env;
}

void JniHelper::setHostPackage(const std::string& package) {
    hostPackage() = package;
}

const std::string& JniHelper::getHostPackage() {
    return hostPackage();
}

jclass JniHelper::findHostClass(JNIEnv* env, const char* simpleName) {
    if (!env) return nullptr;
    // FindClass wants slashes: package "a/b" and name "Host" give "a/b/Host".
    std::string name = hostPackage().empty() ? simpleName : hostPackage() + "/" + simpleName;
    jclass type = env->FindClass(name.c_str());
    // The exception check comes first so that it also runs when the class is null; most JNI calls
    // are not allowed while an exception is pending.
    if (clearException(env, name.c_str()) || !type) {
        log("JniHelper: class %s not found", name.c_str());
        return nullptr;
    }
    // A local reference, valid only in this thread and until the native call returns.
    return type;
}

jmethodID JniHelper::getStaticMethodID(JNIEnv* env, jclass type, const char* name, const char* signature) {
    if (!env || !type) return nullptr;
    jmethodID method = env->GetStaticMethodID(type, name, signature);
    if (clearException(env, name) || !method) {
        log("JniHelper: static method %s%s not found", name, signature);
        return nullptr;
    }
    return method;
}

jmethodID JniHelper::getMethodID(JNIEnv* env, jclass type, const char* name, const char* signature) {
    if (!env || !type) return nullptr;
    jmethodID method = env->GetMethodID(type, name, signature);
    if (clearException(env, name) || !method) {
        log("JniHelper: method %s%s not found", name, signature);
        return nullptr;
    }
    return method;
}

bool JniHelper::clearException(JNIEnv* env, const char* context) {
    if (!env || !env->ExceptionCheck()) return false;
    env->ExceptionClear();
    log("JniHelper: Java exception in %s", context);
    return true;
}

}  // namespace engine
