#pragma once

// The menu screens' tests: the game services on a fresh profile, an empty running
// scene to add layers to, taps at points and the layers of a kind on the scene.

#include <string>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/notify/NotificationCenter.h"
#include "tests/support/ServicesFixture.h"

class MenuFixture : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        stage = runEmptyScene();
    }

    /// A lobby opened from now on covers itself with nothing of its own: the clock stands at
    /// `now`, today's login gift is taken and the sweets count from now.
    static void quietLobbyAt(long long now) {
        GameClock::setSource([now] { return now; });
        db()->setSweetTime(now);
        db()->setDailyBonusTime(now);
    }

    /// Press and release at one point, as a finger would.
    void tap(const engine::Vec2& point, int finger = 1) {
        director().getEventDispatcher()->touchBegan(finger, point);
        director().getEventDispatcher()->touchEnded(finger, point);
    }
    void tapOn(const engine::Node* widget) { tap(centreOf(widget)); }
    /// The phone's back key released.
    void keyBack() { director().getEventDispatcher()->keyReleased(engine::KeyCode::Back); }

    /// World position of a node's centre.
    static engine::Vec2 centreOf(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }

    /// The direct children of one kind of a node, in child order.
    template <class T>
    static std::vector<T*> childrenOf(const engine::Node* parent) {
        std::vector<T*> found;
        for (engine::Node* child : parent->getChildren()) {
            if (auto* node = dynamic_cast<T*>(child)) found.push_back(node);
        }
        return found;
    }
    /// The running scene's direct children of one kind.
    template <class T>
    std::vector<T*> onScene() {
        return childrenOf<T>(director().getRunningScene());
    }

    /// The layer of the running scene's first child, when it is of that kind.
    template <class T>
    T* runningScreen() {
        engine::Scene* now = director().getRunningScene();
        return now && !now->getChildren().empty() ? dynamic_cast<T*>(now->getChildren()[0]) : nullptr;
    }

    /// Counts the posts of a named notification from now on.
    void countPosts(const char* name, int& count) {
        engine::NotificationCenter::getInstance()->addObserver(this, name, [&count] { ++count; });
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
        ServicesFixture::TearDown();
    }

    static std::string text(const char* key) {
        std::string out;
        db()->getLanguageByKey(key, out);
        return out;
    }

    engine::Scene* stage = nullptr;
};
