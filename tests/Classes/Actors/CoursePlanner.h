#pragma once

// A deterministic player for CourseSim. Every frame it looks ahead by replaying a
// few short input scripts from a saved state and keeps the first action, in order
// of preference, that some script starting with it survives for the whole look-ahead.
// Doing nothing is preferred while a later press (at least kEarliestLaterPress
// frames away) still saves the runner, so presses come a few frames before the
// last possible one, never on it. Only the first input of the kept script is
// played; the next frame plans again.

#include <deque>
#include <utility>
#include <vector>

#include "tests/Classes/Actors/CourseSim.h"

class CoursePlanner {
public:
    static constexpr int kLookAhead = 60;          // frames
    static constexpr int kEarliestLaterPress = 6;  // frames
    static constexpr int kSlideHold = 40;          // frames a scripted slide is held
    static constexpr float kMinScreenX = 60;       // pushed further back counts as lost

    explicit CoursePlanner(CourseSim& sim) : sim_(sim) {}

    struct Decision {
        Input input;
        bool needed;  ///< doing nothing would not have survived
    };

    /// Whether a jump press now would act (a press that cannot jump changes nothing).
    bool jumpActs() {
        const CourseSim::State start = sim_.save();
        const int before = sim_.runner()->jumpCount;
        sim_.runner()->TouchBegan(false);
        const bool acted = sim_.runner()->jumpCount != before;
        sim_.restore(start);
        return acted;
    }

    /// Lines that run off a ledge and save themselves with the mid-air jump are
    /// tried only when no other line survives: such a rescue leaves no room for error.
    Decision decide() {
        const Input neutral = sim_.runner()->slideHeld ? Input::SlideOff : Input::Keep;
        const std::vector<Input> others = sim_.runner()->slideHeld ? std::vector<Input>{Input::Keep, Input::Jump}
                                                                   : std::vector<Input>{Input::Jump, Input::SlideOn};
        for (bool rescues : {false, true}) {
            allowRescues_ = rescues;
            if (anyScriptSurvives(neutral)) return {neutral, false};
            for (Input input : others) {
                if (anyScriptSurvives(input)) return {input, true};
            }
        }
        return {neutral, true};
    }

    /// Whether the runner survives `frames` frames from now with this first input
    /// and the planner's choices after it.
    bool survivesWith(Input first, int frames) {
        const CourseSim::State start = sim_.save();
        bool alive = sim_.step(first) == Fate::Alive;
        for (int i = 1; alive && i < frames; ++i) alive = sim_.step(decide().input) == Fate::Alive;
        sim_.restore(start);
        return alive;
    }

private:
    using Script = std::vector<std::pair<int, Input>>;

    /// Scripts of up to two later presses (jumps, or a jump and a slide), tried simplest first.
    bool anyScriptSurvives(Input first) {
        static constexpr int kLaterPresses[] = {kEarliestLaterPress, 10, 14, 18, 24, 30};
        // After a jump: a mid-air jump soon, at the top of the rise, or a new jump after landing.
        static constexpr int kFollowUps[] = {8, 14, 17, 36, 42};
        static constexpr int kLanded = 36;
        if (survives({{0, first}})) return true;
        for (int k : kLaterPresses) {
            if (survives({{0, first}, {k, Input::Jump}})) return true;
        }
        for (int k : {kEarliestLaterPress, 12}) {
            if (survives({{0, first}, {k, Input::SlideOn}, {k + kSlideHold, Input::SlideOff}})) return true;
        }
        for (int k : kLaterPresses) {
            for (int d : kFollowUps) {
                if (survives({{0, first}, {k, Input::Jump}, {k + d, Input::Jump}})) return true;
            }
            const int slide = k + kLanded;
            if (survives(
                    {{0, first}, {k, Input::Jump}, {slide, Input::SlideOn}, {slide + kSlideHold, Input::SlideOff}})) {
                return true;
            }
        }
        return false;
    }

    bool survives(const Script& script) {
        using PState = Role::PState;
        const CourseSim::State start = sim_.save();
        bool alive = true;
        bool ranOff = false;  // falling from a ledge without a press since the last landing
        size_t next = 0;
        for (int f = 0; alive && f < kLookAhead; ++f) {
            Input input = Input::Keep;
            if (next < script.size() && script[next].first == f) input = script[next++].second;
            if (input == Input::Jump && ranOff && !allowRescues_) {
                alive = false;
                break;
            }
            const PState before = sim_.runner()->getState();
            alive = sim_.step(input) == Fate::Alive && sim_.runnerScreenX() >= kMinScreenX;
            const PState after = sim_.runner()->getState();
            if (after == PState::Running || after == PState::Slip) {
                ranOff = false;
            } else if (input != Input::Jump && after == PState::JumpDown &&
                       (before == PState::Running || before == PState::Slip)) {
                ranOff = true;
            }
        }
        sim_.restore(start);
        return alive;
    }

    CourseSim& sim_;
    bool allowRescues_ = false;
};
