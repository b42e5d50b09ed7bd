#pragma once

// Owner: services (the game's host bridge is its only user).

#include <jni.h>

#include <string>

namespace engine {

/// The engine's JNI utilities: the process's Java VM, the calling thread's
/// environment, and class and method look-ups in the Java package of the host
/// classes. Every failed look-up clears the pending Java exception, logs it and
/// yields null.
class JniHelper {
public:
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    /// The calling thread's environment, attaching the thread when needed; null without a VM.
    static JNIEnv* getEnv();

    /// Java package of the host classes in JNI form ("com/example/app"), set by the
    /// host; until then classes are looked up by their simple name alone.
    static void setHostPackage(const std::string& package);
    static const std::string& getHostPackage();

    /// A local reference to the host class of that simple name ("PayManger"), or null.
    static jclass findHostClass(JNIEnv* env, const char* simpleName);
    static jmethodID getStaticMethodID(JNIEnv* env, jclass type, const char* name, const char* signature);
    static jmethodID getMethodID(JNIEnv* env, jclass type, const char* name, const char* signature);
    /// Clears and logs a pending Java exception; true when there was one.
    static bool clearException(JNIEnv* env, const char* context);
};

}  // namespace engine
