/*
 * Forwards an event name to the installed bridge, dropping null, from which no std::string can be
 * built.
 */
#include "Services/UMManager.h"

#include "Services/HostBridge.h"

void UMManager::sendUMEvent(const char* event) {
    if (!event) return;
    if (HostBridge* bridge = HostBridge::current()) bridge->sendAnalyticsEvent(event);
}
