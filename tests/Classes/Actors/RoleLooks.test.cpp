#include <gtest/gtest.h>

#include <functional>

#include "Actors/Role1.h"
#include "Actors/Role2.h"
#include "Actors/Role3.h"
#include "Actors/Role4.h"
#include "Actors/Role5.h"
#include "Actors/Role6.h"
#include "Actors/Role7.h"
#include "Actors/Role8.h"
#include "Actors/Role9.h"
#include "engine/armature/ArmatureDataCache.h"
#include "tests/Classes/Actors/RunnerFixture.h"

namespace {

using PState = Role::PState;

class RoleLooks : public RunnerFixture {
protected:
    /// The runner's child animation of that armature, or null.
    static engine::Armature* childArmature(const Role* role, const std::string& name) {
        for (engine::Node* child : role->getChildren()) {
            auto* armature = dynamic_cast<engine::Armature*>(child);
            if (armature && armature->getArmatureName() == name) return armature;
        }
        return nullptr;
    }
};

struct RoleClass {
    int id;
    std::function<Role*()> create;
    const char* file;
    const char* armature;
    engine::Vec2 anchor;
};

const RoleClass kRoles[] = {
    {110001, [] { return Role1::create(); }, "Armature/bear.ExportJson", "bear", {0.16f, 0.07f}},
    {110002, [] { return Role2::create(); }, "Armature/squirrel.ExportJson", "squirrel", {0.4f, 0.07f}},
    {110003, [] { return Role3::create(); }, "Armature/monkey.ExportJson", "monkey", {0.1f, 0.07f}},
    {110004, [] { return Role4::create(); }, "Armature/rabbit.ExportJson", "rabbit", {0.25f, 0.01f}},
    {110005, [] { return Role5::create(); }, "Armature/Tortoise.ExportJson", "Tortoise", {0.21f, 0.04f}},
    {110006, [] { return Role6::create(); }, "Armature/Halle.ExportJson", "Halle", {0.4f, 0.07f}},
    {110007, [] { return Role7::create(); }, "Armature/unicorn.ExportJson", "unicorn", {0.26f, 0.15f}},
    {110008, [] { return Role8::create(); }, "Armature/gingerbrea_man.ExportJson", "gingerbrea_man", {0.21f, 0.04f}},
    {110009, [] { return Role9::create(); }, "Armature/reindeer.ExportJson", "reindeer", {0.3f, 0.04f}},
};

TEST_F(RoleLooks, EachRoleStartsFallingWithItsBodyParametersAndShield) {
    for (const RoleClass& c : kRoles) {
        SCOPED_TRACE(c.armature);
        Role* role = c.create();
        ASSERT_NE(role, nullptr);
        EXPECT_EQ(role->getRoleId(), c.id);
        EXPECT_EQ(role->getState(), PState::JumpDown);
        engine::Armature* body = childArmature(role, c.armature);
        engine::Armature* shield = childArmature(role, "fanghuzhao");
        ASSERT_NE(body, nullptr);
        ASSERT_NE(shield, nullptr);
        EXPECT_EQ(body->getCurrentMovementName(), "jump_fall");
        EXPECT_FLOAT_EQ(body->getAnchorPoint().x, c.anchor.x);
        EXPECT_FLOAT_EQ(body->getAnchorPoint().y, c.anchor.y);
        EXPECT_EQ(shield->getCurrentMovementName(), "paopao");

        RoleInfor expected;
        db()->getRoleInforById(c.id, &expected);
        EXPECT_EQ(role->getInfo().maxJumps, expected.maxJumps);
        EXPECT_EQ(role->getInfo().hasGlide, expected.hasGlide);
        EXPECT_EQ(role->getInfo().reviveFlyCount, expected.reviveFlyCount);
        EXPECT_EQ(role->getInfo().hasStartDash, expected.hasStartDash);
        EXPECT_EQ(role->isShielded(), expected.hasAutoShield);
        EXPECT_EQ(shield->isVisible(), expected.hasAutoShield);
    }
}

TEST_F(RoleLooks, AnimationFilesStayLoadedWhileARunnerUsesThem) {
    auto* cache = engine::ArmatureDataCache::getInstance();
    const std::string shield = "Armature/fanghuzhao.ExportJson";
    for (const RoleClass& c : kRoles) {
        SCOPED_TRACE(c.armature);
        const int bodyUsers = cache->getFileUseCount(c.file);
        const int shieldUsers = cache->getFileUseCount(shield);
        engine::RefPtr<Role> first(c.create());
        engine::RefPtr<Role> second(c.create());
        EXPECT_EQ(cache->getFileUseCount(c.file), bodyUsers + 2);
        first.reset();
        director().drawFrame();  // drains the autorelease pool
        EXPECT_EQ(cache->getFileUseCount(c.file), bodyUsers + 1);
        EXPECT_EQ(cache->getFileUseCount(shield), shieldUsers + 1);
        second.reset();
        director().drawFrame();
        EXPECT_EQ(cache->getFileUseCount(c.file), bodyUsers);
        EXPECT_EQ(cache->getFileUseCount(shield), shieldUsers);
    }
}

TEST_F(RoleLooks, BoxAndBodyAnchorFollowRoleStateAndScale) {
    struct Case {
        int role;
        PState state;
        int jumpCount;
        float scale;
        engine::Vec2 anchor;
        engine::Size box;
    };
    const Case cases[] = {
        {110003, PState::JumpUp, 2, 1, {0, 0.07f}, {70, 95}},
        {110003, PState::JumpDown, 2, 1, {0.1f, 0.07f}, {70, 95}},
        {110003, PState::JumpUp, 1, 1, {0.1f, 0.07f}, {70, 95}},
        {110001, PState::Slip, 0, 1, {0, 0.07f}, {110, 60}},
        {110006, PState::Floating, 3, 1, {0.4f, 0}, {70, 95}},
        {110007, PState::Fly, 0, 1, {0.23f, 0.2f}, {70, 95}},
        {110009, PState::Dead, 0, 1, {0.3f, 0.04f}, {70, 95}},
        {110009, PState::Pop, 1, 1, {0.3f, 0.1f}, {70, 95}},
        {110004, PState::Running, 0, 2, {0.25f, 0.01f}, {140, 190}},
        {110004, PState::Slip, 0, 2, {0.2f, 0.01f}, {220, 120}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.role << " state " << static_cast<int>(c.state) << " scale " << c.scale);
        layer = nullptr;
        emptyLayer();
        runner = RunnerHarness::create(c.role);
        layer->setTeam({runner, nullptr, nullptr});
        runner->setPosition(300, 200);
        runner->state = c.state;
        runner->jumpCount = c.jumpCount;
        runner->setScale(c.scale);
        const engine::Rect box = runner->boundingBox();
        EXPECT_FLOAT_EQ(runner->bodyArmature->getAnchorPoint().x, c.anchor.x);
        EXPECT_FLOAT_EQ(runner->bodyArmature->getAnchorPoint().y, c.anchor.y);
        EXPECT_FLOAT_EQ(box.origin.x, 300);
        EXPECT_FLOAT_EQ(box.origin.y, 200);
        EXPECT_FLOAT_EQ(box.size.width, c.box.width);
        EXPECT_FLOAT_EQ(box.size.height, c.box.height);
    }
}

}  // namespace
