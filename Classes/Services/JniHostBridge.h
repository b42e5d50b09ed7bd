#pragma once

#include <jni.h>

#include "Services/HostBridge.h"

/// The host bridge over JNI: calls the Java host classes PayManger and umManger
/// (in the package of engine::JniHelper) and receives PayManger's native gameExit.
/// Failures at the boundary are logged by JniHelper and drop the call.
class JniHostBridge : public HostBridge {
public:
    /// Starts the bridge for a Java VM: remembers the VM, binds the native gameExit
    /// on the host's PayManger class and installs the bridge. False (nothing
    /// installed) when the class cannot be found.
    static bool attach(JavaVM* vm);

    /// PayManger.getInstance().backCall().
    void showExitConfirmation() override;
    /// umManger.getInstance().UMItem(name).
    void sendAnalyticsEvent(const std::string& name) override;
};

/// PayManger's native gameExit, exported under the default host package; a host in
/// another package gets the same function bound by JniHostBridge::attach.
extern "C" JNIEXPORT void JNICALL Java_com_animalrun_game_PayManger_gameExit(JNIEnv* env, jclass type, jint exitType);
