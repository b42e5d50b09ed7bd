/*
 * Checks how runners look: whether a freshly created role wears its body and shield animations,
 * and whether body anchor and bounding box fit the state it is in. The first two tests create
 * roles straight from their classes through a shared table and compare them with the database or
 * with the animation cache's use counts. The other two use the fixture's runner, write its state
 * directly and read box and anchor back without running a frame.
 */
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
        // A runner carries both a body and a shield armature, so the type alone does not tell them
        // apart and the name decides. Just the direct children are searched, and the first match
        // wins.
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
    // The body's anchor right after creation. It equals the Running column of the anchor table
    // further down, not the JumpDown one, although the role starts in JumpDown: 110009 has y 0.04
    // here, while its JumpDown entry there is 0.1.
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
        // The expectations come from the database and are not written out, so changed role data
        // needs no change here.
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
        // Later counts are compared with the ones found here, since other users may already hold
        // the files.
        const int bodyUsers = cache->getFileUseCount(c.file);
        const int shieldUsers = cache->getFileUseCount(shield);
        engine::RefPtr<Role> first(c.create());
        engine::RefPtr<Role> second(c.create());
        EXPECT_EQ(cache->getFileUseCount(c.file), bodyUsers + 2);
        // Dropping the reference does not yet free the role, because the autorelease pool still
        // holds it. The count can fall once the pool has drained, hence the drawn frame before the
        // checks. The second runner survives that frame through its RefPtr, so one use must
        // remain.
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

TEST_F(RoleLooks, BodyAnchorOfEveryRoleInEveryStateAndTheBoxOfThatState) {
    // Columns: Running, JumpUp first, JumpUp extra, JumpDown, Floating, Slip, Pop, Dead, Fly.
    struct Column {
        PState state;
        // Separates the two JumpUp columns: 1 is the first jump and 2 an extra one, which for
        // 110003 moves the anchor's x from 0.1 to 0.
        int jumpCount;
    };
    const Column columns[] = {{PState::Running, 0},  {PState::JumpUp, 1},   {PState::JumpUp, 2},
                              {PState::JumpDown, 2}, {PState::Floating, 3}, {PState::Slip, 0},
                              {PState::Pop, 1},      {PState::Dead, 0},     {PState::Fly, 0}};
    struct Row {
        int role;
        // Indexed by the same c as columns, so both lists must keep the same order.
        engine::Vec2 anchors[9];
    };
    // clang-format off
    const Row rows[] = {
        {110001, {{.16f, .07f}, {.16f, .07f}, {.2f, .07f}, {.16f, .07f}, {.16f, .07f}, {0, .07f}, {.16f, .07f}, {.16f, .07f}, {.16f, .07f}}},
        {110002, {{.4f, .07f}, {.4f, .07f}, {.4f, .07f}, {.4f, .07f}, {.4f, .07f}, {.4f, .07f}, {.4f, .07f}, {.4f, .07f}, {.4f, .07f}}},
        {110003, {{.1f, .07f}, {.1f, .07f}, {0, .07f}, {.1f, .07f}, {.1f, .07f}, {.1f, .07f}, {.1f, .07f}, {.1f, .07f}, {.1f, .07f}}},
        {110004, {{.25f, .01f}, {.25f, .01f}, {.45f, .01f}, {.25f, .01f}, {.25f, .01f}, {.2f, .01f}, {.25f, .01f}, {.25f, .01f}, {.25f, .01f}}},
        {110005, {{.21f, .04f}, {.21f, .04f}, {.26f, .04f}, {.21f, .04f}, {.21f, .04f}, {.1f, .04f}, {.21f, .04f}, {.21f, .04f}, {.21f, .04f}}},
        {110006, {{.4f, .07f}, {.38f, 0}, {.38f, .07f}, {.4f, .07f}, {.4f, 0}, {.3f, 0}, {.4f, .07f}, {.4f, .07f}, {.4f, .07f}}},
        {110007, {{.26f, .15f}, {.26f, .15f}, {.26f, .15f}, {.26f, .15f}, {.21f, .04f}, {.21f, .04f}, {.26f, .15f}, {.26f, .15f}, {.23f, .2f}}},
        {110008, {{.21f, .04f}, {.21f, .04f}, {.21f, .06f}, {.21f, .04f}, {.21f, .04f}, {0, .04f}, {.21f, .04f}, {.21f, .04f}, {.21f, .04f}}},
        {110009, {{.3f, .04f}, {.3f, .1f}, {.45f, .1f}, {.3f, .1f}, {.3f, .1f}, {.36f, 0}, {.3f, .1f}, {.3f, .04f}, {.3f, .04f}}},
    };
    // clang-format on
    for (const Row& row : rows) {
        layer = nullptr;
        emptyLayer();
        runner = RunnerHarness::create(row.role);
        layer->setTeam({runner, nullptr, nullptr});
        runner->setPosition(300, 200);
        for (size_t c = 0; c < std::size(columns); ++c) {
            SCOPED_TRACE(testing::Message() << row.role << " column " << c);
            runner->state = columns[c].state;
            runner->jumpCount = columns[c].jumpCount;
            // The state was written straight into the field, so this call has to bring anchor and
            // size up to date. It must stay ahead of the anchor checks: for 110001 the Slip column
            // expects x 0, and without the call the 0.16 of the Floating column would still be
            // there.
            const engine::Rect box = runner->boundingBox();
            EXPECT_FLOAT_EQ(runner->bodyArmature->getAnchorPoint().x, row.anchors[c].x);
            EXPECT_FLOAT_EQ(runner->bodyArmature->getAnchorPoint().y, row.anchors[c].y);
            const engine::Size size = columns[c].state == PState::Slip ? engine::Size(110, 60) : engine::Size(70, 95);
            // The runner's position is the lower left corner of the box, and the body's anchor
            // does not shift it.
            EXPECT_EQ(box, engine::Rect(300, 200, size.width, size.height));
        }
    }
}

TEST_F(RoleLooks, TheGiantsBoxGrowsRightAndUpFromItsPlace) {
    emptyLayer();
    runner = RunnerHarness::create(110004);
    layer->setTeam({runner, nullptr, nullptr});
    runner->setPosition(300, 200);
    // Scale 2 doubles 70 by 95 to 140 by 190, and the sliding 110 by 60 to 220 by 120, while the
    // corner stays at 300, 200.
    runner->setScale(2);
    runner->state = PState::Running;
    EXPECT_EQ(runner->boundingBox(), engine::Rect(300, 200, 140, 190));
    runner->state = PState::Slip;
    EXPECT_EQ(runner->boundingBox(), engine::Rect(300, 200, 220, 120));
    runner->state = PState::Running;  // standing up sets the tall box again
    EXPECT_EQ(runner->boundingBox(), engine::Rect(300, 200, 140, 190));
}

}  // namespace
