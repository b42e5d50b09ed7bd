#pragma once

// A run scene (HUD from the packaged layout, a recording game layer that also
// carries its commands out) for the tutorial hints: course nodes by tag, the
// overlays on the running scene, taps.

#include <string>
#include <vector>

#include "Actors/StaticMonster.h"
#include "Scenes/Rewards/GuideTouchLayer.h"
#include "engine/ui/Button.h"
#include "tests/support/HudFixture.h"

class GuideFixture : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        startRun();
        layer->carryOut = true;
    }

    void setTeam(int first, int second, int third) {
        const int team[3] = {first, second, third};
        for (int slot = 0; slot < 3; ++slot) db()->setSelectRoleByIndex(slot, team[slot]);
    }

    engine::Scene* stage() { return director().getRunningScene(); }

    /// The tutorial overlays on the running scene, in child order.
    std::vector<GuideTouchLayer*> overlays() {
        std::vector<GuideTouchLayer*> found;
        for (engine::Node* child : stage()->getChildren()) {
            if (auto* overlay = dynamic_cast<GuideTouchLayer*>(child)) found.push_back(overlay);
        }
        return found;
    }
    GuideTouchLayer* onlyOverlay() {
        std::vector<GuideTouchLayer*> found = overlays();
        return found.size() == 1 ? found.front() : nullptr;
    }

    /// A course object of 60 x 40 points in the game layer at `position`, tagged.
    StaticMonster* addCourseNode(int tag, const engine::Vec2& position) {
        StaticMonster* node = StaticMonster::create(Monster::Gold);
        node->setContentSize({60, 40});
        node->setPosition(position);
        layer->addChild(node, GameLayer::kActorZ, tag);
        return node;
    }

    void tap(const engine::Vec2& at, int id = 1) {
        input().touchBegan(id, at);
        input().touchEnded(id, at);
    }

    /// The run as a guide marker would leave it: paused, its actors frozen.
    void pauseRun() {
        layer->setRunPaused(true);
        layer->gamePause();
    }

    /// Commands the game layer got since the last call.
    std::vector<std::pair<int, int>> takeCommands() {
        std::vector<std::pair<int, int>> taken = std::move(layer->commands);
        layer->commands.clear();
        return taken;
    }
};
