/*
 * Base fixture for input tests: it builds listeners whose callbacks append text lines to one
 * shared log, in the order they fire. A test creates listeners, registers them with the dispatcher
 * itself, sends input through the dispatcher or `tap`, and compares what `takeHeard` returns with
 * the expected lines.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/KeyListener.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListenerAllAtOnce.h"
#include "engine/input/TouchListenerOneByOne.h"
#include "tests/support/EngineTest.h"

namespace engine::testing_support {

/// A running empty scene and listeners that write what they hear into `heard`
/// as "<name> <phase>".
class InputTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The dispatcher belongs to the director, so listeners registered earlier could otherwise
        // write into this test's log.
        dispatcher().removeAllListeners();
        scene = runEmptyScene();
    }
    void TearDown() override {
        // Callbacks capture this fixture, so they must be gone before it is. The base teardown
        // comes last because the dispatcher is reached through the director.
        dispatcher().removeAllListeners();
        EngineTest::TearDown();
    }

    EventDispatcher& dispatcher() { return *director().getEventDispatcher(); }

    /// A plain node added to `parent` at `z`.
    Node* addNode(Node* parent, int z = 0) {
        Node* node = Node::create();
        parent->addChild(node, z);
        return node;
    }

    // `claims` is the answer onTouchBegan gives; `swallows` is a separate listener setting. The
    // listener comes back unregistered.
    TouchListenerOneByOne* oneByOne(const std::string& name, bool claims = false, bool swallows = false) {
        auto* l = TouchListenerOneByOne::create();
        l->setSwallowTouches(swallows);
        // The name is captured by value because the callbacks run after this function has
        // returned.
        l->onTouchBegan = [this, name, claims](Touch*, Event*) {
            heard.push_back(name + " began");
            return claims;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { heard.push_back(name + " moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { heard.push_back(name + " ended"); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { heard.push_back(name + " cancelled"); };
        return l;
    }

    /// Records the touch ids too: "<name> <phase> <id>".
    TouchListenerAllAtOnce* allAtOnce(const std::string& name) {
        auto* l = TouchListenerAllAtOnce::create();
        // Builds one handler per phase. It keeps only the phase's pointer, which stays valid
        // because the arguments are string literals.
        auto record = [this, name](const char* phase) {
            return [this, name, phase](const std::vector<Touch*>& touches, Event*) {
                // One line per touch in the order delivered: touches 0 and 1 beginning together
                // give "a began 0" and "a began 1".
                for (Touch* t : touches) heard.push_back(name + " " + phase + " " + std::to_string(t->getId()));
            };
        };
        l->onTouchesBegan = record("began");
        l->onTouchesMoved = record("moved");
        l->onTouchesEnded = record("ended");
        l->onTouchesCancelled = record("cancelled");
        return l;
    }

    KeyListener* keys(const std::string& name) {
        auto* l = KeyListener::create();
        l->onKeyPressed = [this, name](KeyCode, Event*) { heard.push_back(name + " pressed"); };
        l->onKeyReleased = [this, name](KeyCode, Event*) { heard.push_back(name + " released"); };
        return l;
    }

    /// Begin, move and end of touch `id`.
    void tap(int id = 0) {
        dispatcher().touchBegan(id, {10, 10});
        dispatcher().touchMoved(id, {12, 10});
        dispatcher().touchEnded(id, {14, 10});
    }

    // Hands over the log and leaves it empty, so the next check sees only newer lines.
    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

    Scene* scene = nullptr;
    std::vector<std::string> heard;
};

using Lines = std::vector<std::string>;

}  // namespace engine::testing_support
