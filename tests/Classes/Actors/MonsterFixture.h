#pragma once

// A game layer that stands still in a plain scene (its frame step off, so the
// runner's x stays put), with the packaged animations, pictures and tables, for
// tests of the course actors and their spawning.

#include <string>
#include <vector>

#include "Actors/DynamicMonster.h"
#include "Actors/StaticMonster.h"
#include "Scenes/Run/GameLayer.h"
#include "engine/render/Sprite.h"
#include "tests/support/RunWorldFixture.h"

class MonsterFixture : public RunWorldFixture {
protected:
    void SetUp() override {
        RunWorldFixture::SetUp();
        layer = CourseHarness::create();  // loads the run's animations and sprite sheets
        scene->addChild(layer);
        layer->startCourse(1, "0");
        layer->unscheduleUpdate();
        state()->sceneTheme = 1;
        speed = static_cast<float>(layer->getScrollSpeed());
        runnerX = layer->getRunnerX();
        screen = director().getWinSize();
    }

    /// Adds `actor` to the layer at `at` (z 1, as the spawner does) and returns it.
    template <class T>
    T* place(T* actor, const engine::Vec2& at) {
        if (!actor) return nullptr;
        actor->setPosition(at);
        layer->addChild(actor, GameLayer::kActorZ);
        return actor;
    }

    /// A solid platform whose top is at `top`, under the whole stretch near the runner.
    void addGround(float top) { layer->getGround().addPlatform({0, runnerX - 5000, top - 100, 20000, 100}); }

    /// From now on the item table is `text`; the other tables stay the packaged ones.
    void usePropsItems(const std::string& text) { usePackagedDataWith({{"propsItems.json", text}}); }

    /// Direct children of the layer that are actors of `kind`.
    std::vector<Monster*> childrenOfKind(int kind) const { return actorsOfKind(layer, kind); }

    static bool listed(const GameLayer::ActorList& list, const Monster* actor) {
        for (const Monster* entry : list) {
            if (entry == actor) return true;
        }
        return false;
    }

    /// The look that is a sprite child (a picture), or null.
    static engine::Sprite* pictureOf(const Monster* actor) {
        for (engine::Node* child : actor->getChildren()) {
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) return sprite;
        }
        return nullptr;
    }

    CourseHarness* layer = nullptr;
    float speed = 0;    // points per frame
    float runnerX = 0;  // layer coordinates
    engine::Size screen;
};
