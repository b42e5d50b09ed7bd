#pragma once

#include <jni.h>

#include <string>

#include "Services/HostBridge.h"

/// The host bridge over JNI: calls the Java host classes PayManger and umManger
/// (in the host's package) and receives PayManger's native gameExit.
/// Failures at the boundary are logged by JniHelper and drop the call.
class JniHostBridge : public HostBridge {
public:
    /// The Java package of the phone's host classes, in JNI form.
    static constexpr const char* kHostPackage = "com/animalrun/game";

    /// Starts the bridge for a Java VM whose host classes are in `hostPackage`:
    /// remembers the VM and the package, binds the native gameExit on the host's
    /// PayManger class and installs the bridge. False (nothing installed) when the
    /// class cannot be found.
    static bool attach(JavaVM* vm, const std::string& hostPackage = kHostPackage);

    /// PayManger.getInstance().backCall().
    void showExitConfirmation() override;
    /// umManger.getInstance().UMItem(name).
    void sendAnalyticsEvent(const std::string& name) override;
};

/// PayManger's native gameExit, exported under kHostPackage; a host in
/// another package gets the same function bound by JniHostBridge::attach.
extern "C" JNIEXPORT void JNICALL Java_com_animalrun_game_PayManger_gameExit(JNIEnv* env, jclass type, jint exitType);
