#pragma once

#include "Scenes/Run/DistanceSign.h"

/// The finish flag of the guided first run: the bear's photo, "终点" and the metres
/// left of 300. Close to the finish it travels with the course until 0.6 of the
/// window width, then stops the course's scroll; at 300 m it freezes the HUD's
/// distance. Keeps its step while the run is paused. Lives on the HUD (tag 1999).
class GuideEndFlag : public DistanceSign {
public:
    static constexpr int kFinishMetres = 300;

    /// Null when initialisation fails.
    static GuideEndFlag* create();
    bool init() override;
    void onEnter() override;

    /// The per-frame step.
    void updateDistance(float dt);

    int getDistanceTarget() const { return distanceTarget; }

protected:
    GuideEndFlag() = default;
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);

private:
    int distanceTarget = 0;  ///< metres
};
