/*
 * Checks that what the tutorial raises above its dimmed screen is moved to the scene and later
 * handed back to its old parent. HUD items go through changeImageLayer by item number, world nodes
 * through the layer's role, prop and pet calls, and the last test drives TutorialLifts directly. A
 * node's position is relative to its parent, so each move has to convert it to keep the node still
 * on screen. Lifts come in pairs, up and then down, and asking twice for the same one must change
 * nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Actors/Pet.h"
#include "Run/TutorialLifts.h"
#include "engine/base/Ref.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "tests/support/GuideFixture.h"

namespace {

// The colour of a head that is not the runner's, and the dark half of the blink.
constexpr engine::Color3B kDimmed{75, 75, 75};

class GuideLifts : public GuideFixture {
protected:
    // Goes through the parent's space, so the result can be compared before and after a change of
    // parent. The node must have a parent.
    static engine::Vec2 placeOnScreen(const engine::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }

    // Uses the item numbers that changeImageLayer takes. Item 4, the heads, is a group and has no
    // single node, so it must not be asked for here.
    engine::Node* itemNode(int item) {
        switch (item) {
            case 1:
                return hud->getRightButton();
            case 2:
                return hud->getLeftButton();
            default:
                return hud->getBonusBarPanel();
        }
    }
};

TEST_F(GuideLifts, HudItemsGoAboveTheDimAndComeBack) {
    for (int item : {1, 2, 3}) {
        SCOPED_TRACE("item " + std::to_string(item));
        startRun();
        engine::Node* node = itemNode(item);
        engine::Node* root = hud->getLayoutRoot();
        ASSERT_EQ(node->getParent(), root);
        // Read before the lift, which overwrites the z order with its own.
        const int layoutZ = node->getLocalZOrder();
        const engine::Vec2 onScreen = placeOnScreen(node);

        hud->changeImageLayer(true, item, nullptr);
        EXPECT_EQ(node->getParent(), stage());
        EXPECT_EQ(node->getLocalZOrder(), GameUILayer::kLiftedItemZ);
        EXPECT_EQ(placeOnScreen(node), onScreen);
        // A second lift must not take the scene for the node's home, or the return below would
        // leave it there.
        hud->changeImageLayer(true, item, nullptr);  // twice changes nothing
        EXPECT_EQ(node->getParent(), stage());

        hud->changeImageLayer(false, item, nullptr);
        EXPECT_EQ(node->getParent(), root);
        EXPECT_EQ(node->getLocalZOrder(), layoutZ);
        EXPECT_EQ(placeOnScreen(node), onScreen);
        // The run buttons steer the run again through the HUD's own handlers.
        if (item != 3) {
            // Drops the commands recorded so far, among them any that the return itself sent, so
            // that only the tap below is compared.
            takeCommands();
            layer->setRunPaused(false);
            tap(centreOf(static_cast<engine::ui::Button*>(node)));
            const int command = item == 1 ? GameLayer::kClickJump : GameLayer::kClickSlide;
            // A tap gives two commands: 0 as the finger goes down and 2 as it is lifted.
            const std::vector<std::pair<int, int>> expected = {{command, 0}, {command, 2}};
            EXPECT_EQ(takeCommands(), expected);
        }
    }
}

TEST_F(GuideLifts, ALiftedRunButtonAnswersToTheOverlay) {
    // The tap overlay lifts the right button as it opens.
    GuideTouchLayer* overlay = GuideTouchLayer::create(GuideKind::RunTap, {}, {}, "", "", 1.0f, 1.0f, 0);
    ASSERT_NE(overlay, nullptr);
    // The overlay takes itself off the scene when it answers, and the scene's reference goes with
    // it. This one keeps it alive for the last check on its parent.
    engine::RefPtr<GuideTouchLayer> kept(overlay);
    stage()->addChild(overlay, 125);
    EXPECT_EQ(hud->getRightButton()->getParent(), stage());
    pauseRun();
    takeCommands();
    const engine::Vec2 at = centreOf(hud->getRightButton());
    input().touchBegan(1, at);
    EXPECT_FLOAT_EQ(hud->getRightButton()->getScale(), 1.2f);
    EXPECT_TRUE(takeCommands().empty()) << "the press goes to the overlay, not to the run";
    input().touchEnded(1, at);
    // The overlay's answer: the run goes on with a jump and the button is home again.
    EXPECT_FALSE(layer->isRunPaused());
    const std::vector<std::pair<int, int>> jump = {{GameLayer::kClickJump, 0}, {GameLayer::kClickJump, 2}};
    EXPECT_EQ(takeCommands(), jump);
    EXPECT_EQ(hud->getRightButton()->getParent(), hud->getLayoutRoot());
    EXPECT_EQ(overlay->getParent(), nullptr);
}

// With reversed controls the left button jumps instead of sliding, so the replayed command follows
// the setting and not the side. Only the press, 0, is replayed; no release comes with it.
TEST_F(GuideLifts, PuttingTheLeftButtonBackResumesTheRunAndReplaysThePress) {
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "reversed" : "plain");
        startRun(reversed);
        layer->carryOut = true;
        hud->changeImageLayer(true, 2, nullptr);
        hud->raiseRole = true;
        pauseRun();
        takeCommands();
        hud->changeImageLayer(false, 2, nullptr);
        EXPECT_FALSE(hud->raiseRole);
        // The run's own pause flag and the node's pause are separate states, and the return has to
        // clear both.
        EXPECT_FALSE(layer->isRunPaused());
        EXPECT_FALSE(layer->isPaused());
        const int command = reversed ? GameLayer::kClickJump : GameLayer::kClickSlide;
        const std::vector<std::pair<int, int>> press = {{command, 0}};
        EXPECT_EQ(takeCommands(), press);
    }
}

TEST_F(GuideLifts, TheBonusMarkStaysHiddenAfterTheBonusBarComesBack) {
    // Shown first, so that the checks below prove the lift hides the mark and the return does not
    // bring it back.
    hud->setUpdateImageVisible(true);
    hud->changeImageLayer(true, 3, nullptr);
    EXPECT_FALSE(hud->getBonusMark()->isVisible());
    hud->changeImageLayer(false, 3, nullptr);
    EXPECT_FALSE(hud->getBonusMark()->isVisible());
}

TEST_F(GuideLifts, HeadsLiftAndComeBackAsTheSameTwoWhateverTheTeamsGaps) {
    struct Case {
        int team[3];
        const char* lifted[2];  // layout images on the scene while lifted
        const char* second;     // the one that blinks and ends dimmed
    };
    // Heads fill the three images from the right and skip empty places (-1). Two members use
    // Image_12 and Image_13, also when the gap is in the middle; three start at Image_11; one
    // alone has Image_13. The lift takes the first two heads in that order, so the third member of
    // a full team stays behind.
    const Case cases[] = {
        {{110001, 110002, -1}, {"Image_12", "Image_13"}, "Image_13"},
        {{110001, 110002, 110003}, {"Image_11", "Image_12"}, "Image_12"},
        {{110001, -1, 110003}, {"Image_12", "Image_13"}, "Image_13"},
        {{110001, -1, -1}, {"Image_13", nullptr}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.team[0]) + "," + std::to_string(c.team[1]) + "," + std::to_string(c.team[2]));
        setTeam(c.team[0], c.team[1], c.team[2]);
        startRun();
        hud->setRolesHead();
        engine::Node* root = hud->getLayoutRoot();
        const engine::Color3B firstColour = hud->getHeadSlot(1)->getColor();
        hud->changeImageLayer(true, 4, nullptr);
        std::vector<std::string> onStage;
        for (engine::Node* child : stage()->getChildren()) {
            // Searching backwards from position 0 can match only at the start, so this asks
            // whether the name begins with Image_1.
            if (child->getName().rfind("Image_1", 0) == 0) {
                onStage.push_back(child->getName());
                EXPECT_EQ(child->getLocalZOrder(), GameUILayer::kLiftedItemZ);
            }
        }
        std::vector<std::string> expected{c.lifted[0]};
        if (c.lifted[1]) expected.push_back(c.lifted[1]);
        EXPECT_EQ(onStage, expected);

        hud->changeImageLayer(false, 4, nullptr);
        // All three images are checked, since the one that was never lifted must still be in the
        // layout as well.
        for (const char* name : {"Image_11", "Image_12", "Image_13"}) {
            SCOPED_TRACE(name);
            EXPECT_EQ(stage()->getChildByName(name), nullptr);
            EXPECT_NE(root->getChildByName(name), nullptr);
        }
        // The blink may stop in its lit half, so the return has to set the dimmed colour itself.
        if (c.second) {
            EXPECT_EQ(root->getChildByName(c.second)->getColor(), kDimmed);
        }
        EXPECT_EQ(hud->getHeadSlot(1)->getColor(), firstColour) << "the runner's head keeps its colour";
    }
}

TEST_F(GuideLifts, TheSecondHeadBlinksEveryHalfSecondStartingLitUntilPutBack) {
    setTeam(110001, 110002, 110003);
    startRun();
    hud->setRolesHead();
    engine::ui::ImageView* second = hud->getHeadSlot(2);
    ASSERT_EQ(second->getColor(), kDimmed);
    hud->changeImageLayer(true, 4, nullptr);
    struct Step {
        int frames;
        engine::Color3B colour;
    };
    // Half a second is 30 frames at 60 a second, so the colour changes near frames 30, 60 and 90.
    // The checks fall at 25, 35, 65 and 95, five frames away from a change, where a rounding of
    // one frame cannot matter.
    const Step steps[] = {{25, kDimmed}, {10, hud->getLitHeadColor()}, {30, kDimmed}, {30, hud->getLitHeadColor()}};
    int frame = 0;
    for (const Step& step : steps) {
        stepFrames(step.frames);
        frame += step.frames;
        EXPECT_EQ(second->getColor(), step.colour) << "after " << frame << " frames";
    }
    hud->changeImageLayer(false, 4, nullptr);
    EXPECT_EQ(second->getColor(), kDimmed);
    // This reaches frame 155. By the rhythm above that lies in a lit half second (150 to 180), so
    // a blink that went on would show.
    stepFrames(60);
    EXPECT_EQ(second->getColor(), kDimmed) << "the blink stopped";
}

TEST_F(GuideLifts, WorldNodesGoOntoTheSceneAndBackAtTheSamePlaceOnScreen) {
    struct Case {
        const char* what;
        int which;  // 0 the runner with tag 979, else changePropLayer's which
        std::vector<int> tags;
    };
    const Case cases[] = {
        {"runner", 0, {979}}, {"giant prop", 1, {987}},        {"team pickup", 2, {988}},
        {"bomb", 3, {989}},   {"score images", 4, {985, 986}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startRun();
        layer->setPositionX(-400);
        // The runner case ends up with two nodes, the runner and then a course node with tag 979,
        // and both must go up together. The other cases hold only their tagged nodes.
        std::vector<engine::Node*> nodes;
        if (c.which == 0) nodes.push_back(addRunner());
        for (int tag : c.tags) nodes.push_back(addCourseNode(tag, {700, 120}));
        // Its tag belongs to no group, so it must stay in the layer although it stands only 20
        // points from the lifted nodes.
        StaticMonster* bystander = addCourseNode(990, {720, 120});
        std::vector<engine::Vec2> before;
        for (engine::Node* node : nodes) before.push_back(node->getPosition());

        auto lift = [&](bool up) {
            if (c.which == 0)
                layer->changeRoleLayer(up);
            else
                layer->changePropLayer(up, c.which);
        };
        lift(true);
        for (size_t i = 0; i < nodes.size(); ++i) {
            EXPECT_EQ(nodes[i]->getParent(), stage());
            EXPECT_EQ(nodes[i]->getLocalZOrder(), GameLayer::kTutorialLiftZ);
            // The layer is scrolled by -400, so a node at x 700 stands at 300 on the scene.
            EXPECT_EQ(nodes[i]->getPosition(), before[i] + engine::Vec2(-400, 0));
        }
        EXPECT_EQ(bystander->getParent(), layer);
        lift(false);
        for (size_t i = 0; i < nodes.size(); ++i) {
            EXPECT_EQ(nodes[i]->getParent(), layer);
            EXPECT_EQ(nodes[i]->getPosition(), before[i]);
            EXPECT_EQ(nodes[i]->getLocalZOrder(), GameLayer::kTutorialLiftZ) << "it keeps the z it had above";
        }
        // Counts from the end of the list to pass over the runner: there the index is 2 - 1 + 0 =
        // 1, in the other cases it starts at 0.
        for (size_t i = 0; i < c.tags.size(); ++i)
            EXPECT_EQ(nodes[nodes.size() - c.tags.size() + i]->getTag(), c.tags[i]);
    }
}

TEST_F(GuideLifts, AWorldLiftTakesOneNodeUnderATagAndSkipsMissingOnes) {
    layer->setPositionX(-100);
    StaticMonster* first = addCourseNode(987, {300, 100});
    StaticMonster* second = addCourseNode(987, {500, 100});
    layer->changePropLayer(true, 1);
    // The first node has left the layer, so a new search by tag would now find the second. The
    // lift has to remember that it is already up.
    layer->changePropLayer(true, 1);  // the frame step may ask again
    EXPECT_EQ(first->getParent(), stage());
    EXPECT_EQ(second->getParent(), layer) << "a second lift does not take the next node";
    layer->changePropLayer(false, 1);
    EXPECT_EQ(first->getParent(), layer);
    EXPECT_EQ(first->getPositionX(), 300);

    // Nothing there, nothing lifted, nothing put back; and unknown `which` values do nothing.
    const size_t children = stage()->getChildrenCount();
    // Groups 2, 3 and 4 have no node in this layer, and 0 and 5 name no group. The runner and pet
    // calls after the loop likewise find nobody to move.
    for (int which : {2, 3, 4, 0, 5}) {
        SCOPED_TRACE(which);
        layer->changePropLayer(true, which);
        layer->changePropLayer(false, which);
    }
    layer->changeRoleLayer(true);
    layer->changeRoleLayer(false);
    layer->changePetLayer(true);
    layer->changePetLayer(false);
    EXPECT_EQ(stage()->getChildrenCount(), children);
}

TEST_F(GuideLifts, ThePetIsLiftedAndStaysTheRunsPet) {
    layer->setPositionX(-200);
    Pet* pet = layer->loadPet(140001);
    ASSERT_NE(pet, nullptr);
    pet->setPosition(400, 300);
    layer->changePetLayer(true);
    EXPECT_EQ(pet->getParent(), stage());
    EXPECT_EQ(pet->getPosition(), engine::Vec2(200, 300));
    layer->changePetLayer(false);
    EXPECT_EQ(pet->getParent(), layer);
    EXPECT_EQ(pet->getPosition(), engine::Vec2(400, 300));
    // The change of parent must not cost the layer its hold on the pet, which the run goes on
    // using.
    EXPECT_EQ(layer->getPet(), pet);
}

// The raise flags are only read at the end of a frame step. Setting them moves nothing by itself,
// and they stay set through a paused step to act in the next running one.
TEST_F(GuideLifts, TheFrameStepEndsWithTheLiftsTheRaiseFlagsAskFor) {
    addRunner();
    addCourseNode(988, {600, 100});
    hud->raiseRole = true;
    hud->raiseProp = true;
    layer->setRunPaused(true);
    layer->update(1.0f / 60);
    ASSERT_NE(layer->getRole(), nullptr);
    EXPECT_EQ(layer->getRole()->getParent(), layer) << "a paused step lifts nothing";
    layer->setRunPaused(false);
    layer->update(1.0f / 60);
    EXPECT_EQ(layer->getRole()->getParent(), stage()) << "the runner left the layer";
    EXPECT_EQ(layer->getChildByTag(988), nullptr);
    EXPECT_NE(stage()->getChildByTag(988), nullptr);
}

// The lifts on their own: a world layer scrolled left, in a plain scene.
class LiftsOfTheWorld : public EngineTest {};

TEST_F(LiftsOfTheWorld, ANodeGoesUpAtItsPlaceOnScreenOnceAndComesBackToItsPlace) {
    engine::Scene* scene = runEmptyScene();
    engine::Node* world = engine::Node::create();
    scene->addChild(world);
    world->setPositionX(-500);
    engine::Node* first = engine::Node::create();
    engine::Node* second = engine::Node::create();
    world->addChild(first, 2);
    world->addChild(second, 1);
    first->setPosition(700, 40);
    second->setPosition(900, 60);

    TutorialLifts lifts(*world);
    // The null entry must be skipped, so a caller may pass a node it did not find.
    lifts.lift(1, {first, nullptr});
    EXPECT_TRUE(lifts.isUp(1));
    EXPECT_EQ(first->getParent(), scene);
    EXPECT_EQ(first->getLocalZOrder(), TutorialLifts::kLiftZ);
    EXPECT_EQ(first->getPosition(), engine::Vec2(200, 40)) << "the same place on screen";
    lifts.lift(1, {second});
    EXPECT_EQ(second->getParent(), world) << "a group already up is not lifted again";

    // Lowering keeps the place on screen, not the old coordinates: the node is at 200 on the scene
    // and the world at -520, which gives 200 + 520 = 720 instead of the 700 it started from.
    world->setPositionX(-520);  // the world scrolled on meanwhile
    lifts.lower(1);
    EXPECT_FALSE(lifts.isUp(1));
    EXPECT_EQ(first->getParent(), world);
    EXPECT_EQ(first->getPosition(), engine::Vec2(720, 40));
    lifts.lower(1);  // nothing left to lower
    EXPECT_EQ(first->getParent(), world);

    // A node whose scene went stays where it is.
    lifts.lift(2, {second});
    // Once lifted, the node belongs to the scene, which the next line replaces. This reference
    // keeps it alive for the check after that.
    engine::RefPtr<engine::Node> held(second);
    runEmptyScene();
    lifts.lower(2);
    EXPECT_NE(second->getParent(), world);
}

}  // namespace
