/*
 * Passes the exit request to whichever host bridge is installed at the moment of the call.
 */
#include "Services/PayManager.h"

#include "Services/HostBridge.h"

PayManager* PayManager::getInstance() {
    static PayManager* instance = new PayManager();
    return instance;
}

void PayManager::callExit() {
    if (HostBridge* bridge = HostBridge::current()) bridge->showExitConfirmation();
}
