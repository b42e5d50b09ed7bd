#pragma once

/// Hands named analytics events to the host's analytics service.
class UMManager {
public:
    /// Dropped when no host bridge is installed or the host has no analytics object.
    static void sendUMEvent(const char* event);
};
