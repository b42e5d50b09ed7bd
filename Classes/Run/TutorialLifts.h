#pragma once

#include <vector>

#include "engine/base/Ref.h"

namespace engine {
class Node;
}

/// World nodes the tutorial lifts out of the game layer onto the running scene, above
/// its dim, in groups, and puts back. A lifted node keeps its place on screen and is
/// held until it is back; a group already up is not lifted again (its tags would find
/// the next node). Main thread only.
class TutorialLifts {
public:
    static constexpr int kLiftZ = 9999;  ///< z of lifted nodes on the running scene

    /// `world` is the layer the nodes belong to; it outlives this object.
    explicit TutorialLifts(engine::Node& world) : world(world) {}

    /// Moves the nodes (nulls are skipped) of `group` onto the running scene.
    void lift(int group, const std::vector<engine::Node*>& nodes);
    /// Puts the nodes of `group` back into the world at their z of the scene; a node
    /// that left the scene some other way (the scene went) stays where it is.
    void lower(int group);
    bool isUp(int group) const;

private:
    struct Lift {
        int group;
        engine::RefPtr<engine::Node> node;
    };
    engine::Node& world;
    std::vector<Lift> lifted;
};
