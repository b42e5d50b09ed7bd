#pragma once

// The run scene of the HUD tests with the run's overlays in reach: the countdown's
// animation data loaded, taps at points, the overlays on the running scene, sounds
// and named notifications as they happen.

#include <string>
#include <vector>

#include "Services/SoundManager.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioLog.h"
#include "engine/notify/NotificationCenter.h"
#include "tests/support/HudFixture.h"

class OverlayFixture : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        // The game layer's load sequence loads the countdown; the recorder has none.
        engine::ArmatureDataCache::getInstance()->addArmatureFile("Armature/daoshu.ExportJson");
        SoundManager::sharedSoundManager()->setSoundOn(true);
        startRun();
        layer->carryOut = true;
        if (engine::SilentAudioLog* sounds = engine::AudioEngine::getInstance()->getSilentLog()) sounds->clear();
        engine::NotificationCenter::getInstance()->addObserver(this, kGiftNotification,
                                                               [this] { ++giftNotifications; });
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance()->removeObserver(this, kGiftNotification);
        engine::ArmatureDataCache::getInstance()->removeArmatureFile("Armature/daoshu.ExportJson");
        HudFixture::TearDown();
    }

    /// Press and release at one point, as a finger would.
    void tap(const engine::Vec2& point) {
        input().touchBegan(1, point);
        input().touchEnded(1, point);
    }

    /// World position of a widget's centre.
    static engine::Vec2 centreOf(const engine::Node* widget) {
        const engine::Size size = widget->getContentSize();
        return widget->convertToWorldSpace({size.width / 2, size.height / 2});
    }

    /// The running scene's children of one kind.
    template <class T>
    std::vector<T*> onScene() {
        std::vector<T*> found;
        for (engine::Node* child : director().getRunningScene()->getChildren()) {
            if (auto* node = dynamic_cast<T*>(child)) found.push_back(node);
        }
        return found;
    }

    /// Files of the sound effects played since the test began.
    static std::vector<std::string> effects() {
        std::vector<std::string> files;
        if (engine::SilentAudioLog* sounds = engine::AudioEngine::getInstance()->getSilentLog()) {
            for (const engine::AudioCall& call : sounds->getCalls())
                if (call.op == engine::AudioOp::PlayEffect) files.push_back(call.file);
        }
        return files;
    }

    static constexpr const char* kGiftNotification = "notification_show_gift";
    int giftNotifications = 0;
};
