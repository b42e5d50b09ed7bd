#pragma once

#include <memory>
#include <string>

/// What the game asks of the platform host: the exit confirmation and analytics.
/// On Android the JNI bridge talks to the Java host; the desktop host installs its
/// own stand-in. With none installed every call is dropped.
class HostBridge {
public:
    virtual ~HostBridge() = default;
    /// Asks the host to confirm leaving; a yes comes back through `gameExit(2)`.
    virtual void showExitConfirmation() = 0;
    /// Hands one named analytics event to the host.
    virtual void sendAnalyticsEvent(const std::string& name) = 0;

    static void install(std::unique_ptr<HostBridge> bridge);
    /// The installed bridge, or null.
    static HostBridge* current();
};

/// The host's answer to the exit confirmation: 2 ends the application, any other value does nothing.
void gameExit(int type);
