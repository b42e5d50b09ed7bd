#pragma once

#include <string>

#include "Services/HostBridge.h"

struct SDL_Window;

/// The desktop's stand-in for the platform host: a Yes/No message box for the
/// exit confirmation and an analytics log file.
class DesktopHostBridge : public HostBridge {
public:
    /// `window` is null when headless: the exit confirmation is then only logged.
    /// Events are appended to `analyticsFile`, one line each.
    DesktopHostBridge(SDL_Window* window, std::string analyticsFile);

    /// Blocks until answered; Yes calls gameExit(2).
    void showExitConfirmation() override;
    /// Appends "<local ISO 8601 time> <name>" and flushes, so a crash loses no event.
    /// A line that cannot be written is dropped; the first of a series is logged.
    void sendAnalyticsEvent(const std::string& name) override;

    const std::string& getAnalyticsFile() const { return analyticsFile_; }

private:
    SDL_Window* window_;
    std::string analyticsFile_;
    bool writeFailureLogged_ = false;  ///< quiet until a line is written again
};
