#pragma once

#include "Scenes/Run/DistanceSign.h"

/// The next-rank marker: the rank's role photo, "No." and the rank, and the metres
/// still to run to the rank's distance. Close to it, the marker travels with the
/// course; when the runner reaches it, the HUD places the next one, and this one
/// scrolls off the left edge and removes itself. Counts only on the normal course,
/// and neither counts nor moves while the run is paused or its runner is dead.
class ScoreRank : public DistanceSign {
public:
    /// `photo` is a role id 110001..110009; another id shows no photo. Null when initialisation fails.
    static ScoreRank* create(int& rank, int& distanceTarget, const int& photo);
    using engine::Node::init;
    virtual bool init(int& rank, int& distanceTarget, const int& photo);
    void onEnter() override;

    /// The per-frame step.
    void updateDistance(float dt);

    int getRank() const { return rank; }
    int getDistanceTarget() const { return distanceTarget; }
    bool isReached() const { return reached; }

protected:
    ScoreRank() = default;
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);

private:
    bool reached = false;
    int rank = 0;
    int distanceTarget = 0;  ///< metres
};
