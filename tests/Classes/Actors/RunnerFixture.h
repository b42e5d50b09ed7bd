#pragma once

// A runner opened up for tests, standing on a game layer in a plain scene, and the
// frame step the game layer gives it (scroll by its integer speed, then its step).

#include "Actors/Role.h"
#include "Run/RunRules.h"
#include "engine/armature/Armature.h"
#include "tests/support/RunWorldFixture.h"

/// Any of the nine roles with its physics state reachable, so that a test can put
/// it in any state and a planner can save and restore it.
class RunnerHarness : public Role {
public:
    using Role::animationIndex;
    using Role::blinking;
    using Role::blinkTimer;
    using Role::bodyArmature;
    using Role::BodyPose;
    using Role::coinCount;
    using Role::deathFly;
    using Role::flyDuration;
    using Role::flySoundId;
    using Role::flyTimer;
    using Role::info;
    using Role::infoBackup;
    using Role::invincible;
    using Role::invincibleDuration;
    using Role::invincibleTimer;
    using Role::jumpCount;
    using Role::magnetDuration;
    using Role::magnetOn;
    using Role::magnetTimer;
    using Role::shieldArmature;
    using Role::shielded;
    using Role::slideHeld;
    using Role::speedY;
    using Role::startFly;
    using Role::state;
    using Role::stepX;
    using Role::targetSpeed;

    static RunnerHarness* create(int roleId) { return engine::createObject<RunnerHarness>(roleId); }
    bool init(int roleId) { return Role::init() && initRole(roleId); }

    /// Everything the physics of a frame reads or writes; the looks are left out.
    struct Motion {
        engine::Vec2 position;
        engine::Size size;
        PState state;
        int jumpCount;
        BodyPose animationIndex;
        bool slideHeld, invincible;
        float stepX, speedY, targetSpeed;
        RoleInfor info;
    };
    Motion save() const {
        return {getPosition(), getContentSize(), state,       jumpCount, animationIndex, slideHeld, invincible,
                stepX,         speedY,           targetSpeed, info};
    }
    void restore(const Motion& m) {
        setPosition(m.position);
        setContentSize(m.size);
        state = m.state;
        jumpCount = m.jumpCount;
        animationIndex = m.animationIndex;
        slideHeld = m.slideHeld;
        invincible = m.invincible;
        stepX = m.stepX;
        speedY = m.speedY;
        targetSpeed = m.targetSpeed;
        info = m.info;
    }

protected:
    RunnerHarness() = default;
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);
};

class RunnerFixture : public RunWorldFixture {
protected:
    static constexpr float kFrame = 1.0f / 60;  // seconds
    static constexpr float kGround = 128;       // top of the test floor

    /// A layer with nothing laid, in the running scene.
    CourseHarness* emptyLayer() { return layer = startLayer(1, "0"); }

    /// A solid rectangle of the platform list (layer coordinates, bottom-left corner).
    void addPlatform(float x, float y, float width, float height) {
        layer->getGround().addPlatform({0, x, y, width, height});
    }

    /// A runner of `roleId` on a long floor, standing at its screen place.
    RunnerHarness* standingRunner(int roleId = 110001) {
        if (!layer) emptyLayer();
        addPlatform(-1000, 0, 200000, kGround);
        runner = RunnerHarness::create(roleId);
        layer->setTeam({runner, nullptr, nullptr});
        runner->setPosition(run_rules::kRunnerScreenShare * 960, kGround);
        runner->setRoleState(Role::PState::Running, -1);
        runner->stepX = runner->info.runSpeed;
        return runner;
    }

    /// One frame as the game layer runs it: scroll by the runner's speed, then its step.
    void frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            layer->setPositionX(layer->getPositionX() - static_cast<float>(runner->getRoleConstSpeedX()));
            runner->update(kFrame);
        }
    }

    CourseHarness* layer = nullptr;
    RunnerHarness* runner = nullptr;
};
