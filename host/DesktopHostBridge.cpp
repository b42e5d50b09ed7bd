#include "host/DesktopHostBridge.h"

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "engine/base/Log.h"

namespace {

constexpr int kExitAnswer = 2;  // the host's answer that ends the application
constexpr int kYesButton = 1;
constexpr int kNoButton = 0;

std::string localTimestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S%z", &local);
    return text;
}

}  // namespace

DesktopHostBridge::DesktopHostBridge(SDL_Window* window, std::string analyticsFile)
    : window_(window), analyticsFile_(std::move(analyticsFile)) {}

void DesktopHostBridge::showExitConfirmation() {
    if (!window_) {
        engine::log("host: exit confirmation asked; headless, so the game goes on");
        return;
    }
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kNoButton, "否"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kYesButton, "是"},
    };
    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_INFORMATION;
    box.window = window_;
    box.title = "退出游戏";
    box.message = "退出游戏?";
    box.numbuttons = SDL_arraysize(buttons);
    box.buttons = buttons;
    int answer = kNoButton;
    int shown = SDL_ShowMessageBox(&box, &answer);
    // The box took the focus from the window and gave it back: that is not the
    // player leaving the game, so those window events must not reach the lifecycle.
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_WINDOWEVENT);
    if (shown != 0) {
        engine::log("host: cannot show the exit confirmation (%s)", SDL_GetError());
        return;
    }
    if (answer == kYesButton) gameExit(kExitAnswer);
}

void DesktopHostBridge::sendAnalyticsEvent(const std::string& name) {
    int error = 0;
    if (FILE* file = std::fopen(analyticsFile_.c_str(), "a")) {
        // A full disk shows only when the buffered line is flushed or the file closed.
        if (std::fprintf(file, "%s %s\n", localTimestamp().c_str(), name.c_str()) < 0 || std::fflush(file) != 0)
            error = errno;
        if (std::fclose(file) != 0 && error == 0) error = errno;
    } else {
        error = errno;
    }
    if (error == 0) {
        writeFailureLogged_ = false;
        return;
    }
    if (writeFailureLogged_) return;
    writeFailureLogged_ = true;
    engine::log("host: cannot write analytics events to %s (%s); events are dropped until it can be written",
                analyticsFile_.c_str(), std::strerror(error));
}
