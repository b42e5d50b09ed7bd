/*
 * Moves nodes between the world layer and the running scene by changing their parent and shifting
 * x by the layer's scroll. The list of lifts holds a reference to each node from lift() to
 * lower().
 */
#include "Run/TutorialLifts.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

bool TutorialLifts::isUp(int group) const {
    return std::any_of(lifted.begin(), lifted.end(), [group](const Lift& lift) { return lift.group == group; });
}

void TutorialLifts::lift(int group, const std::vector<engine::Node*>& nodes) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (isUp(group) || !scene) return;
    for (engine::Node* node : nodes) {
        if (!node) continue;
        // Taken before the removal, which could otherwise drop the last reference.
        engine::RefPtr<engine::Node> kept(node);
        node->removeFromParent();
        scene->addChild(node, kLiftZ);
        // With the layer at x -500, a node at 700 goes to 200 and so stays put on screen.
        node->setPositionX(node->getPositionX() + world.getPositionX());
        lifted.push_back({group, std::move(kept)});
    }
}

void TutorialLifts::lower(int group) {
    // The entries leave the list first, so isUp() is already false while the nodes move.
    std::vector<engine::RefPtr<engine::Node>> lowering;
    std::erase_if(lifted, [&](Lift& lift) {
        if (lift.group != group) return false;
        lowering.push_back(std::move(lift.node));
        return true;
    });
    for (const engine::RefPtr<engine::Node>& node : lowering) {
        if (!node->getParent() || node->getParent() != engine::Director::getInstance()->getRunningScene()) continue;
        node->removeFromParent();
        world.addChild(node.get());  // keeps the z it had on the scene
        node->setPositionX(node->getPositionX() - world.getPositionX());
    }
}
