/*
 * Turns repeated background and foreground requests into single application calls, flipping the
 * flag first so that a nested repeat returns at once.
 */
#include "host/LifecycleRelay.h"

#include "engine/app/Application.h"

void LifecycleRelay::enterBackground() {
    if (inBackground_) return;
    inBackground_ = true;
    app_.applicationDidEnterBackground();
}

void LifecycleRelay::enterForeground() {
    if (!inBackground_) return;
    inBackground_ = false;
    app_.applicationWillEnterForeground();
}
