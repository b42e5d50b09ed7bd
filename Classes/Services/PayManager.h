#pragma once

/// Native side of the host's exit dialog (the Java class PayManger). Created on
/// first use, never destroyed.
class PayManager {
public:
    static PayManager* getInstance();
    /// Asks the host to show its exit confirmation; dropped when no host bridge is installed.
    void callExit();

private:
    PayManager() = default;
};
