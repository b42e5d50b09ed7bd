// The run's team: runners from the profile, team pickups, hand-over, death dashes,
// the end of the team with its offers, revive, and the pet's carry of a fallen runner.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "Actors/Monster.h"
#include "Actors/Pet.h"
#include "Actors/Role.h"
#include "Actors/Role1.h"
#include "Actors/Role2.h"
#include "Actors/Role3.h"
#include "Run/RunRules.h"
#include "Scenes/Run/GameLayer.h"
#include "Scenes/Run/GameScene.h"
#include "Scenes/Run/GameUILayer.h"
#include "Scenes/Run/RebornLayer.h"
#include "Scenes/Run/ResultLayer.h"
#include "Scenes/Shared/OfferLayer.h"
#include "engine/ui/ImageView.h"
#include "tests/support/RunWorldFixture.h"

namespace {

using PState = Role::PState;

// The tests follow the team through a live run: it is built from the profile's slots, shrinks as
// runners die and comes back with a revive. Most set the profile first, start the scene, and then
// drive the game layer through showRebornView(), which is where a death is settled: by a
// hand-over, a death dash, an offer or the result. Stock and team live in the profile and outlast
// a run, so each test sets the ones it depends on.
class RunTeam : public RunWorldFixture {
protected:
    void SetUp() override {
        RunWorldFixture::SetUp();
        state()->guideStep = 100;  // past the tutorial
    }

    void chooseTeam(const std::array<int, 3>& roles) {
        // A slot holding -1 is empty. All three are written each time, so nothing is left of an
        // earlier team.
        for (int slot = 0; slot < 3; ++slot) db()->setSelectRoleByIndex(slot, roles[slot]);
    }
    static void own(int propIndex, int count) {
        int now = 0;
        db()->getPropNumByIndex(propIndex, now);
        // The stock changes by the difference: own(3, 2) with 5 in the profile passes -3.
        db()->setPropNumByIndex(propIndex, count - now);
    }
    static int owned(int propIndex) {
        int count = 0;
        db()->getPropNumByIndex(propIndex, count);
        return count;
    }

    /// A live run scene with the chosen team; returns its game layer.
    GameLayer* startRun(const std::array<int, 3>& roles) {
        // The profile has to be filled before the scene is created, because the run takes its
        // runners from it.
        chooseTeam(roles);
        runScene(GameScene::create());
        GameLayer* layer = GameScene::shareGameLayer();
        // An ASSERT macro returns without a value and so cannot be used in a function that returns
        // one; callers check the pointer again where they need to.
        EXPECT_NE(layer, nullptr);
        return layer;
    }

    static Role* createRunner(int roleId) {
        switch (roleId) {
            case 110001:
                return Role1::create();
            case 110002:
                return Role2::create();
            // Any other id becomes a Role3, so only 110001 to 110003 give the runner that was
            // asked for.
            default:
                return Role3::create();
        }
    }

    static float screenWidth() { return engine::Director::getInstance()->getWinSize().width; }

    /// The running scene's child of type T, or null.
    template <class T>
    T* overlay() const {
        // Only direct children of the scene are searched, which is where the revive and result
        // layers are put.
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) return found;
        }
        return nullptr;
    }
    static OfferLayer* offerDialog() {
        // The offer dialog hangs on the run's UI layer and not on the scene, so overlay() would
        // not find it.
        for (engine::Node* child : GameScene::shareUILayer()->getChildren()) {
            if (auto* found = dynamic_cast<OfferLayer*>(child)) return found;
        }
        return nullptr;
    }
};

TEST_F(RunTeam, TheRunTakesItsRunnersFromTheProfilesTeamSlots) {
    struct Case {
        std::array<int, 3> roles;
        int count;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {{110001, -1, -1}, 1, {"role1_use"}},
        {{110003, 110001, -1}, 2, {"role3_use", "role1_use"}},
        {{110002, 110005, 110009}, 3, {"role2_use", "role5_use", "role9_use"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // Events pile up across cases; clearing them before the run starts leaves just this
        // team's, in slot order: 110003 before 110001 gives role3_use, then role1_use.
        bridge().events.clear();
        GameLayer* layer = startRun(c.roles);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getTeamCount(), c.count);
        EXPECT_EQ(bridge().events, c.events);
        for (int slot = 1; slot <= 3; ++slot) {
            const Role* runner = layer->getTeamRunner(slot);
            // The layer counts slots from 1 and the array from 0, so slot 2 is compared with
            // roles[1], and a slot past the team's size must be null.
            EXPECT_EQ(runner != nullptr, slot <= c.count) << slot;
            if (runner) {
                EXPECT_EQ(runner->getRoleId(), c.roles[slot - 1]);
            }
        }
        Role* current = layer->getRole();
        ASSERT_EQ(current, layer->getTeamRunner(1));
        EXPECT_EQ(current->getParent(), layer);
        EXPECT_EQ(current->getLocalZOrder(), GameLayer::kRunnerZ);
        // One frame of the run has passed: the runner has fallen a little and caught up towards its place.
        EXPECT_NEAR(current->getPositionX(), 0.2f * screenWidth(), 16);
        EXPECT_NEAR(current->getPositionY(), 300, 2);
        EXPECT_EQ(layer->getCurrentSlot(), 1);
        EXPECT_EQ(layer->getReserveCount(), 0);
    }
}

TEST_F(RunTeam, AnEmptyFirstSlotGivesARunWithoutARunnerThatStillScrolls) {
    GameLayer* layer = startRun({-1, -1, -1});
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getRole(), nullptr);
    const float startX = layer->getPositionX();
    const float startDistance = state()->pixelDistance;
    stepFrames(30);
    // The layer moves left as the run advances, so 30 frames take 30 start speeds off its x while
    // the distance grows by the same amount.
    EXPECT_EQ(layer->getPositionX(), startX - 30 * run_rules::kStartSpeed) << "the world scrolls at the start speed";
    EXPECT_EQ(state()->pixelDistance, startDistance + 30 * run_rules::kStartSpeed);
    layer->ClickedEvent(GameLayer::kClickJump, 0);
    layer->ClickedEvent(GameLayer::kClickJump, 2);
    EXPECT_EQ(layer->getRole(), nullptr) << "a jump makes no runner";

    // The end of the team still leads on: the run stops and the revive offer or the pack shows.
    layer->showRebornView();
    EXPECT_TRUE(layer->isRunPaused());
    // The stock of revives is not set in this test, so either dialog is accepted.
    EXPECT_TRUE(overlay<RebornLayer>() || offerDialog()) << "the player is offered a way on";
    layer->ClickedEvent(GameLayer::kClickRevive, 2);
    EXPECT_FALSE(layer->isRunPaused());
    // Measured again after the revive, so the two frames that follow show the world moving once
    // more and not just the pause flag being cleared.
    const float revivedX = layer->getPositionX();
    stepFrames(2);
    EXPECT_EQ(layer->getPositionX(), revivedX - 2 * run_rules::kStartSpeed) << "and the run goes on after a revive";
}

TEST_F(RunTeam, TheStartShieldIsSpentOnlyWhenItGoesUp) {
    struct Case {
        int role;
        int spent;
    };
    // The bear raises its own shield before the run's shield would.
    const Case cases[] = {{110002, 1}, {110001, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role);
        // Both cases start with two shields: the first must leave 2 - 1 = 1, the second 2 - 0 = 2.
        own(3, 2);
        GameLayer* layer = startRun({c.role, -1, -1});
        ASSERT_NE(layer->getRole(), nullptr);
        // The runner is shielded in both cases; only the stock tells whether the run's shield or
        // the runner's own went up.
        EXPECT_TRUE(layer->getRole()->isShielded());
        EXPECT_EQ(owned(3), 2 - c.spent);
    }
}

TEST_F(RunTeam, TeamPickupsComeByTeamSizeDistanceAndTheGuideSetting) {
    struct Case {
        int teamSize;
        bool guided;
        float metres;  // before the frame's scroll
        int pickups;
    };
    const Case cases[] = {
        {1, true, 2000, 0}, {2, true, 0.9f, 1}, {2, false, 499, 0},  {2, false, 500, 1},
        {2, true, 999, 1},  {3, true, 1000, 2}, {3, false, 1000, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.teamSize << " guided " << c.guided << " at " << c.metres);
        settings()->setBoolForKey("HERO_AVATAR_GUIDE", c.guided);
        CourseHarness* layer = startLayer(1, "0");
        // The braces make all three entries null, so slots past the team size stay empty.
        std::array<Role*, 3> runners{};
        for (int i = 0; i < c.teamSize; ++i) runners[i] = createRunner(110001 + i);
        layer->setTeam(runners);
        // The frame adds the runner's speed (11) before the pickups look.
        state()->pixelDistance = c.metres * 64 - 12;
        // Two frames are needed for the exact thresholds. 500 m is 32000 pixels: the distance is
        // set to 31988, the first frame brings it to 31999, one short, and the second to 32010.
        // The 499 m row ends at 31946 and gets no pickup.
        layer->updateScreen(1.0f / 60);
        layer->updateScreen(1.0f / 60);
        int pickups = 0;
        // The comparison adds 1 for a team pickup and 0 for any other prop on the course.
        for (Monster* prop : layer->getPropsList()) pickups += prop->getMonsterType() == Monster::TeamPickup;
        EXPECT_EQ(pickups, c.pickups);
        layer->removeFromParent();
    }
}

TEST_F(RunTeam, ADeadRunnerHandsOverToTheNextMemberInReserve) {
    GameLayer* layer = startRun({110001, 110002, 110003});
    GameUILayer* hud = GameScene::shareUILayer();
    layer->addRoleTeam();
    layer->addRoleTeam();
    // Two members besides the runner can wait, so the third call must leave the reserve at 2.
    layer->addRoleTeam();  // every other member is in reserve already
    EXPECT_EQ(layer->getReserveCount(), 2);
    // Moving the world far from its start makes the position check below meaningful: a runner
    // placed without regard to the scroll would land far off screen.
    layer->setPositionX(-5000);

    // Read while the first member still runs, this is the colour of a living member's head.
    const engine::Color3B litHead = hud->getHeadSlot(1)->getColor();
    for (int next : {2, 3}) {
        SCOPED_TRACE(next);
        // Kept before the death, because getRole() returns the next member afterwards. The dead
        // runner is still used below, so the team has to hold on to members that have left the
        // layer.
        Role* dead = layer->getRole();
        layer->showRebornView();
        Role* runner = layer->getRole();
        ASSERT_EQ(runner, layer->getTeamRunner(next));
        EXPECT_EQ(dead->getParent(), nullptr);
        EXPECT_EQ(runner->getParent(), layer);
        EXPECT_EQ(runner->getState(), PState::Fly);
        // The position is in the layer's own space. With the layer at x -5000, a fifth of the
        // screen width lies at 0.2 * width + 5000.
        EXPECT_EQ(runner->getPosition(), engine::Vec2(0.2f * screenWidth() + 5000, 300));
        EXPECT_EQ(layer->getCurrentSlot(), next);
        // One member leaves the reserve at each hand-over: 1 is left when slot 2 runs, and 0 when
        // slot 3 does.
        EXPECT_EQ(layer->getReserveCount(), 3 - next);
        EXPECT_NE(hud->getHeadSlot(next - 1)->getColor(), litHead) << "the dead member's head is dimmed";
        EXPECT_FALSE(layer->isRunPaused());
    }
}

TEST_F(RunTeam, ATeamOfOneNeverHasAReserve) {
    GameLayer* layer = startRun({110001, -1, -1});
    layer->addRoleTeam();
    EXPECT_EQ(layer->getReserveCount(), 0);
    // A revive in stock keeps the revive pack out of this test; the death leads to the plain
    // revive offer.
    own(0, 1);
    layer->showRebornView();
    EXPECT_EQ(layer->getTeamRunner(1), layer->getRole());
    EXPECT_TRUE(layer->isRunPaused()) << "straight to the end of the team";
}

TEST_F(RunTeam, OneDeathDashPerRunTheLongerFirst) {
    // Prop 4 is the 200 m dash and prop 5 the longer one. With both in stock, the death has to
    // choose.
    own(4, 1);
    own(5, 1);
    GameLayer* layer = startRun({110001, -1, -1});
    state()->runDistance = 300;
    layer->setPositionX(-1000);
    layer->showRebornView();
    Role* runner = layer->getRole();
    EXPECT_TRUE(runner->getDeathFlyTrue());
    EXPECT_TRUE(layer->isDeathDashUsed());
    EXPECT_EQ(owned(5), 0);
    EXPECT_EQ(owned(4), 1) << "the 200 m dash is kept";
    EXPECT_EQ(runner->getPosition(), engine::Vec2(0.2f * screenWidth() + 1000, 300));
    EXPECT_FALSE(layer->isRunPaused());

    // Prop 4 is still owned at the second death, so only the used flag can hold the dash back. The
    // revive gives the end of the team something to offer.
    own(0, 1);
    layer->showRebornView();
    EXPECT_EQ(owned(4), 1) << "no second death dash in the run";
    EXPECT_TRUE(layer->isRunPaused());
}

TEST_F(RunTeam, TheEndOfTheTeamOffersReviveThenThePackThenTheResult) {
    struct Case {
        int revives;
        int offersMade;
        bool reviveOffer, revivePack, result;
    };
    // Stock decides between revive and pack while fewer than three offers were made. After three
    // the result comes at once, even with a revive left.
    const Case cases[] = {
        {1, 0, true, false, false}, {1, 2, true, false, false}, {0, 0, false, true, false},
        {1, 3, false, false, true}, {0, 3, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.revives << " revives, " << c.offersMade << " offers made");
        own(0, c.revives);
        GameLayer* layer = startRun({110001, -1, -1});
        // Set on the live run, after the start, so that the start cannot change the count the case
        // asks for.
        state()->reviveOfferCount = c.offersMade;
        layer->showRebornView();
        EXPECT_TRUE(layer->isRunPaused());
        EXPECT_TRUE(layer->isPaused()) << "the world stops";
        RebornLayer* revive = overlay<RebornLayer>();
        EXPECT_EQ(revive != nullptr, c.reviveOffer);
        if (revive) {
            EXPECT_EQ(revive->getLocalZOrder(), 130);
        }
        const OfferLayer* pack = offerDialog();
        EXPECT_EQ(pack != nullptr, c.revivePack);
        if (pack) {
            EXPECT_EQ(pack->getOffer(), 5);
        }
        ResultLayer* result = overlay<ResultLayer>();
        EXPECT_EQ(result != nullptr, c.result);
        if (result) {
            EXPECT_EQ(result->getLocalZOrder(), 128);
        }
    }
}

TEST_F(RunTeam, TheRevivePackLeadsOnWhetherTakenOrDeclined) {
    struct Case {
        bool take;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.take ? "taken" : "declined");
        // Without a revive in stock the end of the team shows the pack and not the revive offer.
        own(0, 0);
        GameLayer* layer = startRun({110001, -1, -1});
        layer->showRebornView();
        OfferLayer* pack = offerDialog();
        ASSERT_NE(pack, nullptr);
        if (c.take)
            pack->take();
        else
            pack->decline();
        // The dialog is looked for one frame after the answer, not in the same call.
        stepFrames(1);
        EXPECT_EQ(offerDialog(), nullptr);
        EXPECT_EQ(layer->isRunPaused(), !c.take);
        if (c.take) {
            EXPECT_EQ(layer->getRole()->getState(), PState::Fly);
        }
        // At 60 frames a second, 61 frames are just over the 1 s wait. When the pack was taken,
        // the same wait proves that no result follows.
        stepFrames(61);  // the result comes after 1 s, although the run is paused
        EXPECT_EQ(overlay<ResultLayer>() != nullptr, !c.take);
    }
}

TEST_F(RunTeam, ReviveGivesEveryMemberBackAndRestartsWithTheFirst) {
    GameLayer* layer = startRun({110001, 110002, 110003});
    // One pickup puts only the second member in reserve, so the death below brings slot 2 to the
    // front and leaves nobody waiting.
    layer->addRoleTeam();
    layer->showRebornView();
    ASSERT_EQ(layer->getCurrentSlot(), 2);
    // The run is paused first, so the revive also has to lift the pause that the last checks look
    // at.
    layer->ClickedEvent(GameLayer::kClickPause, 2);
    layer->ClickedEvent(GameLayer::kClickRevive, 2);
    EXPECT_EQ(layer->getCurrentSlot(), 1);
    EXPECT_EQ(layer->getRole(), layer->getTeamRunner(1));
    EXPECT_EQ(layer->getTeamRunner(1)->getParent(), layer);
    EXPECT_EQ(layer->getTeamRunner(2)->getParent(), nullptr);
    EXPECT_EQ(layer->getRole()->getState(), PState::Fly);
    // Before the revive the reserve was empty. Two now wait, including the third member, who was
    // never picked up in this run.
    EXPECT_EQ(layer->getReserveCount(), 2);
    EXPECT_FALSE(layer->isRunPaused());
    EXPECT_FALSE(layer->isPaused());
}

/// The first packaged pet that holds a revive charge.
int petWithReviveCharge(GameLayer* layer) {
    for (int id = 140001; id <= 140009; ++id) {
        Pet* pet = layer->loadPet(id);
        // True from getIsReviveUsed() is read here as a charge being there to use, whatever the
        // name suggests. Ids that give no pet are skipped.
        if (pet && pet->getIsReviveUsed()) return id;
    }
    return -1;
}

TEST_F(RunTeam, TheLeftEdgeKillsAndAFallKillsUnlessThePetCarries) {
    struct Case {
        const char* name;
        bool fall;
        bool pet;
        PState before;
        bool dead, carried;
    };
    // The pet saves from a fall but not from the left edge, and a dashing runner is touched by
    // neither, with or without a pet.
    const Case cases[] = {
        {"left edge", false, false, PState::Running, true, false},
        {"left edge with pet", false, true, PState::Running, true, false},
        {"fall", true, false, PState::JumpDown, true, false},
        {"fall with pet", true, true, PState::JumpDown, false, true},
        {"dashing off the edge", false, false, PState::Fly, false, false},
        {"dashing below", true, true, PState::Fly, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameLayer* layer = startRun({110001, -1, -1});
        if (c.pet) {
            const int petId = petWithReviveCharge(layer);
            ASSERT_GT(petId, 0) << "a packaged pet carries revive charges";
            // Loaded again by id, so the case starts with a newly loaded pet and not the one used
            // in the search.
            layer->loadPet(petId);
        } else {
            // The rows without a pet ask for none explicitly and so do not depend on the profile.
            layer->loadPet(-1);
        }
        Role* runner = layer->getRole();
        runner->setRoleState(c.before, 10);
        stepFrames(1);
        // Read after the frame, since each frame scrolls the layer and the runner's place is
        // worked out from it.
        const float layerX = layer->getPositionX();
        // Both places are screen places turned into the layer's space by taking off its x. With
        // the layer at -1000, the left edge case puts the runner at 600, which is 400 points left
        // of the screen.
        if (c.fall)
            runner->setPosition(0.2f * screenWidth() - layerX, -400);
        else
            runner->setPosition(-layerX - 400, 300);
        stepFrames(1);
        EXPECT_EQ(runner->getState() == PState::Dead, c.dead);
        EXPECT_EQ(layer->isPetCarrying(), c.carried);
        if (!c.carried) continue;
        EXPECT_TRUE(layer->isRunPaused());
        // At 60 frames a second the lift takes 120 frames; the few to spare let the drop begin,
        // but not end, before the height is checked.
        stepFrames(125);  // the 2 s lift
        EXPECT_FALSE(layer->isPetCarrying());
        EXPECT_FALSE(layer->isRunPaused());
        EXPECT_NE(runner->getState(), PState::Dead);
        EXPECT_GT(runner->getPositionY(), 300) << "dropped from 500 points high";
    }
}

}  // namespace
