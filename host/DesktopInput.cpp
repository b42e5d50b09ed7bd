/*
 * Sorts SDL events into HostControls calls, turning mouse pixels into design points on the way.
 * The held flag pairs a press with its release, so moves are passed on only between the two.
 * Closing or quitting just raises a flag that the owner has to poll.
 */
#include "host/DesktopInput.h"

#include <SDL.h>

#include "host/HostControls.h"
#include "host/WindowPoints.h"

void DesktopInput::handle(const SDL_Event& event, const engine::Size& framePixels, const engine::Size& visibleDesign) {
    auto toDesign = [&](int x, int y) {
        return windowPixelToDesign(engine::Vec2(float(x), float(y)), framePixels, visibleDesign);
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // A second press with no release in between is dropped, so a touch is not begun twice.
            if (event.button.button != SDL_BUTTON_LEFT || buttonHeld_) break;
            buttonHeld_ = true;
            controls_.touchDown(toDesign(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (buttonHeld_) controls_.touchMove(toDesign(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            // Without a press seen here first there is no touch to end.
            if (event.button.button != SDL_BUTTON_LEFT || !buttonHeld_) break;
            buttonHeld_ = false;
            controls_.touchUp(toDesign(event.button.x, event.button.y));
            break;
        case SDL_KEYUP:
            controls_.keyReleased(SDL_GetKeyName(event.key.keysym.sym));
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                // Minimising a window can bring both events, so the controls may be told twice in
                // a row to enter the background.
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    controls_.enterBackground();
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    controls_.enterForeground();
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    quitRequested_ = true;
                    break;
                default:
                    break;
            }
            break;
        case SDL_QUIT:
            quitRequested_ = true;
            break;
        default:
            break;
    }
}
