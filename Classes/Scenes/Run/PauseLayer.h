#pragma once

#include <string>

#include "Scenes/Shared/ModalLayer.h"

namespace engine {
class Armature;
enum class MovementEventType;
}  // namespace engine

/// The panel of a paused run: today's daily task with its reward and progress, a
/// continue button that plays the countdown and then resumes the run, and a leave
/// button that abandons the run for the lobby. Swallows every touch while shown.
/// While the stored bool "DAILYTASK_GUIDE" is true (the daily-task tour has not been
/// seen) both buttons ignore every touch. Without its layout it resumes the run.
class PauseLayer : public ModalLayer {
public:
    static constexpr int kZOrder = 500;  ///< on the running run scene
    static constexpr const char* kTourSetting = "DAILYTASK_GUIDE";

    /// The game layer has paused the run already. Null only when allocation fails.
    static PauseLayer* create();
    bool init() override;

    void resumeClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void exitClicked(engine::Ref* sender, engine::ui::TouchEventType type);
    /// Movement callback of the countdown: its first completed loop resumes the run
    /// and removes the overlay.
    void animationEvent(engine::Armature* armature, engine::MovementEventType type, const std::string& movement);

protected:
    PauseLayer() = default;
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);

    void leaveWithoutLayout() override;

private:
    void addTaskTexts(engine::Node* panel);
    void addButtonCaptions(engine::Node* holder);
};
