// The team on its own: runners in a plain world node.
#include "Run/RunnerTeam.h"

#include <gtest/gtest.h>

#include <array>

#include "Actors/Role1.h"
#include "Actors/Role2.h"
#include "Actors/Role3.h"
#include "tests/support/ServicesFixture.h"

namespace {

class TeamAlone : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        world = engine::Node::create();
        // The world hangs on a running scene, so a runner added to it is in the live tree.
        runEmptyScene()->addChild(world);
    }
    engine::Node* world = nullptr;
    const engine::Vec2 start{192, 300};
};

TEST_F(TeamAlone, TheFirstRunsAndPickupsFillTheReserveUpToTheOtherMembers) {
    RunnerTeam team(*world);
    Role* first = Role1::create();
    Role* second = Role2::create();
    Role* third = Role3::create();
    // Slots count from 1 in the order given. Only the first runner joins the world, at this
    // position and z-order; the rest wait without a parent.
    team.setRunners({first, second, third}, start, 2);
    EXPECT_EQ(team.current(), first);
    EXPECT_EQ(first->getParent(), world);
    EXPECT_EQ(first->getPosition(), start);
    EXPECT_EQ(first->getLocalZOrder(), 2);
    EXPECT_EQ(team.count(), 3);
    EXPECT_EQ(team.reserve(), 0);
    EXPECT_EQ(team.nextInReserve(), 0) << "nobody to hand over to";
    // The result is the number of the head that lights: 2, then 3, and 0 once the reserve equals
    // the count less the current runner.
    EXPECT_EQ(team.addToReserve(), 2) << "the second head lights";
    EXPECT_EQ(team.addToReserve(), 3);
    EXPECT_EQ(team.addToReserve(), 0) << "every other member is in reserve";
    EXPECT_EQ(team.reserve(), 2);
}

TEST_F(TeamAlone, AHandOverGoesToTheNextSlotWrappingAndKeepsTheSpeed) {
    RunnerTeam team(*world);
    Role* first = Role1::create();
    Role* second = Role2::create();
    team.setRunners({first, second, nullptr}, start, 2);
    team.addToReserve();
    ASSERT_EQ(team.nextInReserve(), 2);
    // The hand-over spends one from the reserve, which is why it is filled again further down.
    team.takeOver(2, {100, 300}, 2, 15, true);
    EXPECT_EQ(team.current(), second);
    EXPECT_EQ(team.currentSlot(), 2);
    EXPECT_EQ(team.reserve(), 0);
    EXPECT_EQ(first->getParent(), nullptr) << "the dead runner leaves the world";
    EXPECT_EQ(second->getParent(), world);
    EXPECT_EQ(second->getState(), Role::PState::Fly) << "a one-second dash";
    // The dash has to end before the running speed can be compared with the 15 passed in.
    second->setRoleState(Role::PState::Running, -1);
    EXPECT_EQ(second->getRoleConstSpeedX(), 15) << "at the run's speed";

    team.addToReserve();
    // Slot 3 is empty, yet slot 2 wraps to 1 as the team counts two members.
    EXPECT_EQ(team.nextInReserve(), 1) << "from the last member back to the first";

    // A gap in the slots: the next slot is empty, so there is no hand-over.
    RunnerTeam gapped(*world);
    gapped.setRunners({Role1::create(), nullptr, Role3::create()}, start, 2);
    gapped.addToReserve();
    EXPECT_EQ(gapped.nextInReserve(), 0);
    EXPECT_EQ(gapped.count(), 2);
}

TEST_F(TeamAlone, WithoutAFirstRunnerNothingRuns) {
    RunnerTeam team(*world);
    // The second runner is not moved up: it stays in its slot without a parent. A slot number past
    // the last one gives null.
    team.setRunners({nullptr, Role2::create(), nullptr}, start, 2);
    EXPECT_EQ(team.current(), nullptr);
    EXPECT_TRUE(world->getChildren().empty());
    EXPECT_EQ(team.runner(2)->getParent(), nullptr);
    EXPECT_EQ(team.runner(4), nullptr);
}

}  // namespace
