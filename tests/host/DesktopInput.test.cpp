/*
 * Feeds hand-made SDL events into DesktopInput and checks the control calls that come out, then
 * checks how LifecycleRelay passes on background and foreground requests. RecordingControls keeps
 * the calls as lines of text, so order, number and values are compared together. Minimising and
 * losing focus both ask for the background, so the relay has to remember the current state and
 * drop the repeat.
 */
#include "host/DesktopInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "host/LifecycleRelay.h"
#include "tests/host/RecordingControls.h"

namespace {

SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}
SDL_Event mouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}
SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}
SDL_Event keyUp(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYUP;
    e.key.keysym.sym = key;
    return e;
}

// 1920x1080 pixels showing 1137.78x640 points: one pixel is 0.5926 points.
const engine::Size kFrame(1920, 1080);
// The float in 1920.0f keeps the fraction. With whole numbers the width would be cut to 1137, and
// the middle of the frame would come out at 568.5 instead of 568.9.
const engine::Size kVisible(1920.0f * 640 / 1080, 640);

TEST(DesktopInput, LeftButtonIsTouchZeroInDesignPoints) {
    RecordingControls controls;
    DesktopInput input(controls);
    const SDL_Event events[] = {
        mouseMotion(5, 5),                                         // not held: no touch
        mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 0, 0),  // other buttons are not touches
        mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 1080),
        mouseMotion(960, 540),
        mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1920, 0),
        mouseMotion(10, 10),                                    // released: no touch
        mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1, 1),  // a second release is not a touch end
    };
    // One DesktopInput takes the events in turn, because a move or a release is judged by the
    // button state that earlier events left.
    for (const SDL_Event& e : events) input.handle(e, kFrame, kVisible);
    ASSERT_EQ(controls.lines.size(), 3u);
    EXPECT_EQ(controls.lines[0], "down 0 0");
    // SDL counts y down from the top, design points count up from the bottom: pixel y 540 lies
    // 1080 - 540 = 540 pixels up, and times 0.5926 that is 320. In the same way x 960 gives 568.9,
    // and y 1080 in the press above gives 0.
    EXPECT_EQ(controls.lines[1], "move 568.9 320");
    EXPECT_EQ(controls.lines[2], "up 1137.8 640");
}

TEST(DesktopInput, KeysAndWindowEvents) {
    struct Case {
        SDL_Event event;
        const char* line;  // "" = nothing
        bool quit;
    };
    // The last row sets only the type, which is the first member of the SDL_Event union. The rows
    // that quit expect no control line, because a quit is read through isQuitRequested().
    const Case cases[] = {
        {keyUp(SDLK_ESCAPE), "key Escape", false},
        {keyUp(SDLK_BACKSPACE), "key Backspace", false},
        {keyUp(SDLK_SPACE), "key Space", false},
        {windowEvent(SDL_WINDOWEVENT_MINIMIZED), "background", false},
        {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), "background", false},
        {windowEvent(SDL_WINDOWEVENT_RESTORED), "foreground", false},
        {windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), "foreground", false},
        {windowEvent(SDL_WINDOWEVENT_MOVED), "", false},
        {windowEvent(SDL_WINDOWEVENT_CLOSE), "", true},
        {SDL_Event{SDL_QUIT}, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        RecordingControls controls;
        DesktopInput input(controls);
        input.handle(c.event, kFrame, kVisible);
        // Compares the whole list, so a second call for the same event fails the test too.
        EXPECT_EQ(controls.lines, c.line[0] ? std::vector<std::string>{c.line} : std::vector<std::string>{});
        EXPECT_EQ(input.isQuitRequested(), c.quit);
    }
}

class CountingApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { ++background; }
    void applicationWillEnterForeground() override { ++foreground; }
    int background = 0, foreground = 0;
};

TEST(LifecycleRelay, CallsTheApplicationOnceForEachChange) {
    struct Case {
        const char* steps;  // b = to background, f = to foreground
        int background, foreground;
        bool inBackground;
    };
    // In bffb the first b and the first f count, the second f finds the application already in the
    // foreground and is dropped, and the last b counts: 2 and 1, ending in the background.
    const Case cases[] = {
        {"f", 0, 0, false},                         // already in the foreground
        {"b", 1, 0, true},     {"bb", 1, 0, true},  // minimised and focus lost
        {"bbff", 1, 1, false}, {"bfbf", 2, 2, false}, {"bffb", 2, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        CountingApp app;
        LifecycleRelay relay(app);
        for (const char* s = c.steps; *s; ++s) *s == 'b' ? relay.enterBackground() : relay.enterForeground();
        EXPECT_EQ(app.background, c.background);
        EXPECT_EQ(app.foreground, c.foreground);
        EXPECT_EQ(relay.isInBackground(), c.inBackground);
    }
}

}  // namespace
