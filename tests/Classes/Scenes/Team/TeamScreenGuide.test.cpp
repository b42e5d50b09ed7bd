// The team screen's tutorial steps: which hint shows where, and how a tap in its hole
// leads on to the next step, the card or tab below, and the way back to the lobby.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scenes/Lobby/ReadyScene.h"
#include "Scenes/Rewards/GuideTouchLayer.h"
#include "Scenes/Team/SelectScene.h"
#include "engine/ui/ListView.h"
#include "tests/support/TeamScreenFixture.h"

namespace {

// Marks a case whose scroll position is checked by where the egg ends up. It is negative like the
// plain "do not check" value -1, so it has to be compared for before the test for zero or more.
constexpr float kEggUnderHole = -2;

// The tests set the live tutorial step before opening the screen, which puts up the hint for it.
// They then wait out the hint's lock and tap its hole, and follow the step, the next hint and what
// the tap did underneath. The helpers read the screen now live, so they stay valid after a
// reopening.
class TeamScreenGuide : public TeamScreenFixture {
protected:
    std::vector<GuideTouchLayer*> overlays() {
        std::vector<GuideTouchLayer*> found;
        for (engine::Node* child : screen()->getChildren())
            if (auto* overlay = dynamic_cast<GuideTouchLayer*>(child)) found.push_back(overlay);
        return found;
    }
    // Null stands for no hint and also for two or more, so a check for a non-null result also
    // proves that hints do not pile up.
    GuideTouchLayer* overlay() {
        std::vector<GuideTouchLayer*> found = overlays();
        return found.size() == 1 ? found[0] : nullptr;
    }
    /// The window x of the egg's portrait, the pet step's card.
    float eggPortraitX() {
        // The lock index of pet 140001, 8, also picks its card. If the portrait is missing the -1
        // returned is far from the hole's middle, so the comparison fails instead of crashing.
        engine::Node* portrait = pet(140009 - 140001, "roleSceneContent_dongwu");
        return portrait ? centreOf(portrait).x : -1;
    }
    /// How far the card list is scrolled, 0 (left end) to 100 (right end).
    float listPercent() {
        engine::ui::ListView* list = screen()->getCardList();
        // The content must be wider than the view, or this is zero or less and the percentage
        // means nothing. The container's x runs from 0 down to minus this width: with 400 to
        // spare, an x of -100 is 25 percent.
        const float spare = list->getInnerContainerSize().width - list->getContentSize().width;
        return -list->getInnerContainer()->getPositionX() * 100 / spare;
    }
    // Turns the lock's seconds into frames at 60 a second. The cast cuts off any fraction, and the
    // extra frame makes sure that the lock has run out.
    void waitOutLock() { stepFrames(static_cast<int>(GuideTouchLayer::kInputLock * 60) + 1); }
    void tapHole(GuideTouchLayer* hint) {
        // The hole is already in window coordinates, so its middle can be tapped directly: {660,
        // 90, 200, 350} gives (760, 265).
        const engine::Rect& hole = hint->getTouchArea();
        tap({hole.getMidX(), hole.getMidY()});
    }
};

TEST_F(TeamScreenGuide, EachStepOfThisScreenShowsItsHint) {
    struct Case {
        int step, tab;
        int kind, variant;
        const char* textKey;
        engine::Rect hole;
        float listPercent;  // < 0: where the panel starts; kEggUnderHole: the egg's portrait under the hole
        std::vector<std::string> events;
        int stepAfter;
    };
    // TeamAgain is the odd case: opened on the role tab, the screen moves itself to the pet tab
    // and to step PetPick and sends no event, while opening at PetPick sends guide_step12. Both
    // show the same hint.
    const Case cases[] = {
        {GuideStep::TeamPick,
         SelectScene::kRoleTab,
         GuideKind::MenuHoleNotify,
         2,
         "newbie_text_17",
         {515, 180, 200, 250},
         100,
         {"guide_step13"},
         GuideStep::TeamPick},
        {GuideStep::TeamBack,
         SelectScene::kRoleTab,
         GuideKind::MenuRect,
         0,
         "newbie_text_21",
         {110, 455, 120, 65},
         -1,
         {},
         GuideStep::TeamBack},
        {GuideStep::TeamAgain,
         SelectScene::kRoleTab,
         GuideKind::MenuHoleNotify,
         9,
         "newbie_text_15",
         {660, 90, 200, 350},
         kEggUnderHole,
         {},
         GuideStep::PetPick},
        {GuideStep::PetTab,
         SelectScene::kRoleTab,
         GuideKind::MenuHole,
         8,
         "newbie_text_14",
         {730, 455, 120, 65},
         -1,
         {"guide_step11"},
         GuideStep::PetTab},
        {GuideStep::PetPick,
         SelectScene::kPetTab,
         GuideKind::MenuHoleNotify,
         9,
         "newbie_text_15",
         {660, 90, 200, 350},
         kEggUnderHole,
         {"guide_step12"},
         GuideStep::PetPick},
        {GuideStep::PetBack,
         SelectScene::kPetTab,
         GuideKind::MenuRect,
         0,
         "newbie_text_21",
         {110, 455, 120, 65},
         -1,
         {},
         GuideStep::PetBack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        state()->guideStep = c.step;
        // Only events sent by this opening may count, so those of the case before are dropped
        // first.
        bridge().events.clear();
        open(c.tab);
        GuideTouchLayer* hint = overlay();
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->getGuideKind(), c.kind);
        EXPECT_EQ(hint->getGuideVariant(), c.variant);
        EXPECT_EQ(hint->getTextKey(), c.textKey);
        EXPECT_EQ(hint->getTouchArea(), c.hole);
        EXPECT_EQ(hint->getLocalZOrder(), 125);
        // Compared first, then the percentage. The remaining negative value, -1, falls through
        // both branches and leaves the scroll position unchecked.
        if (c.listPercent == kEggUnderHole) {
            EXPECT_EQ(screen()->getCurrentTab(), SelectScene::kPetTab);
            EXPECT_NEAR(eggPortraitX(), c.hole.getMidX(), 1);
        } else if (c.listPercent >= 0) {
            EXPECT_NEAR(listPercent(), c.listPercent, 0.01);
        }
        EXPECT_EQ(bridge().events, c.events);
        EXPECT_EQ(state()->guideStep, c.stepAfter);
    }
}

TEST_F(TeamScreenGuide, OtherStepsShowNothing) {
    // Opened on the pet tab, so even FreePlay and DrawPrize, which lie close to the pet steps,
    // must neither show a hint nor move the step.
    for (int step : {GuideStep::TutorialRun, GuideStep::TeamIntro, GuideStep::FreePlay, GuideStep::DrawPrize,
                     GuideStep::TourDone, GuideStep::Finished}) {
        SCOPED_TRACE(step);
        state()->guideStep = step;
        open(SelectScene::kPetTab);
        EXPECT_TRUE(overlays().empty());
        EXPECT_EQ(state()->guideStep, step);
    }
}

TEST_F(TeamScreenGuide, PickingARoleLeadsStraightToTheWayBack) {
    state()->guideStep = GuideStep::TeamPick;
    open(SelectScene::kRoleTab);
    waitOutLock();
    tapHole(overlay());
    EXPECT_EQ(state()->guideStep, GuideStep::TeamBack);
    GuideTouchLayer* back = overlay();
    ASSERT_NE(back, nullptr) << "the next hint is up at once, the picking hint gone";
    EXPECT_EQ(back->getGuideKind(), GuideKind::MenuRect);
    // The second hint starts with a lock of its own, so the wait is needed again before its hole
    // takes a tap.
    waitOutLock();
    tapHole(back);
    EXPECT_EQ(state()->guideStep, GuideStep::FreePlay);
    stepFrames(1);
    EXPECT_NE(runningScreen<ReadyScene>(), nullptr);
}

TEST_F(TeamScreenGuide, ThePetTabLeadsToThePetHintThenToTheWayBack) {
    // The pet must be owned before the screen opens, because the tap at the end of this path has
    // to choose it.
    db()->setPetLockByIndex(140009 - 140001);  // the egg, the tutorial draw's prize
    state()->guideStep = GuideStep::PetTab;
    open(SelectScene::kRoleTab);
    waitOutLock();
    tapHole(overlay());
    EXPECT_EQ(screen()->getCurrentTab(), SelectScene::kPetTab) << "the tap reached the pet tab";
    ASSERT_EQ(state()->guideStep, GuideStep::PetPick);
    GuideTouchLayer* pick = overlay();
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(pick->getTextKey(), "newbie_text_15");
    waitOutLock();
    tapHole(pick);
    EXPECT_EQ(state()->guideStep, GuideStep::PetBack);
    // Starts at -1, so a choice that was never stored cannot pass for the egg.
    int pet = -1;
    db()->getSelectPet(pet);
    EXPECT_EQ(pet, 140001) << "the tap reached the new pet's card, under the hole at the list's end";
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->getGuideKind(), GuideKind::MenuRect);
    waitOutLock();
    tapHole(overlay());
    // The tap made the step TourDone and opened the lobby, which ended the tour at once.
    EXPECT_EQ(state()->guideStep, GuideStep::Finished);
    stepFrames(1);
    EXPECT_NE(runningScreen<ReadyScene>(), nullptr);
}

// The back key on a tutorial step of this screen: the hints over the back button take it
// as a tap in their hole (the step moves on, the lobby opens); the others keep it.
TEST_F(TeamScreenGuide, TheBackKeyKeepsThePlayerOnTheTutorialsPath) {
    db()->setPetLockByIndex(140009 - 140001);
    struct Case {
        int step, tab;
        bool toLobby;
        int stepAfter;
        int storedAfter;
    };
    const Case cases[] = {
        {GuideStep::TeamPick, SelectScene::kRoleTab, false, GuideStep::TeamPick, GuideStep::TeamIntro},
        {GuideStep::TeamBack, SelectScene::kRoleTab, true, GuideStep::FreePlay, GuideStep::FreePlay},
        {GuideStep::PetTab, SelectScene::kRoleTab, false, GuideStep::PetTab, GuideStep::TeamAgain},
        {GuideStep::PetPick, SelectScene::kPetTab, false, GuideStep::PetPick, GuideStep::TeamAgain},
        {GuideStep::PetBack, SelectScene::kPetTab, true, GuideStep::Finished, GuideStep::Finished},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        state()->guideStep = c.step;
        // Stores an earlier step than the live one: TeamIntro for steps before FreePlay, TeamAgain
        // for the rest. A step that holds the key must leave this value alone, while the two
        // way-back hints replace it with FreePlay or Finished.
        settings()->setIntegerForKey(GlobalData::kGuideStepSetting,
                                     c.step < GuideStep::FreePlay ? GuideStep::TeamIntro : GuideStep::TeamAgain);
        open(c.tab);
        waitOutLock();
        // Two presses before the frame: the second must not move the step on again or ask for
        // another lobby.
        keyBack();
        keyBack();
        stepFrames(1);
        // The two checks are opposites, so a run that ended on neither screen would fail too.
        EXPECT_EQ(runningScreen<ReadyScene>() != nullptr, c.toLobby);
        EXPECT_EQ(runningScreen<SelectScene>() != nullptr, !c.toLobby);
        EXPECT_EQ(state()->guideStep, c.stepAfter);
        EXPECT_EQ(settings()->getIntegerForKey(GlobalData::kGuideStepSetting), c.storedAfter);
        if (!c.toLobby) {
            EXPECT_NE(overlay(), nullptr) << "the hint stays for its tap";
        }
    }
}

// The draw opened from the team screen at step 4: its prize card's tap makes the step 8
// under a live team screen, on either tab. The pet hint then stands on the egg's portrait,
// and its tap chooses the egg.
TEST_F(TeamScreenGuide, AScreenShowingWhenThePrizeCardMovesTheStepToEightPointsAtTheEgg) {
    db()->setPetLockByIndex(140009 - 140001);
    for (int tab : {SelectScene::kRoleTab, SelectScene::kPetTab}) {
        SCOPED_TRACE(tab);
        // Undoes the choice made by the pass before, so the egg found at the end was chosen by
        // this pass's tap.
        db()->setSelectPet(-1);
        // The screen opens on a step without a hint; the step is changed only afterwards, so the
        // hint can come from the notification alone.
        state()->guideStep = GuideStep::Finished;
        SelectScene* team = open(tab);
        ASSERT_TRUE(overlays().empty());
        bridge().events.clear();
        state()->guideStep = GuideStep::TeamAgain;
        engine::NotificationCenter::getInstance()->postNotification("notification_update_guide");
        EXPECT_EQ(state()->guideStep, GuideStep::PetPick);
        ASSERT_NE(overlay(), nullptr);
        EXPECT_EQ(overlay()->getGuideVariant(), 9);
        // On the first pass the screen was showing roles, so the notification has to switch the
        // panel as well as put up the hint.
        EXPECT_EQ(team->getCurrentTab(), SelectScene::kPetTab) << "the pets show for the pet step";
        EXPECT_NEAR(eggPortraitX(), overlay()->getTouchArea().getMidX(), 1);
        EXPECT_TRUE(bridge().events.empty()) << "no event of its own when met from step 8";
        waitOutLock();
        tapHole(overlay());
        int chosen = -1;
        db()->getSelectPet(chosen);
        EXPECT_EQ(chosen, 140001);
        EXPECT_EQ(state()->guideStep, GuideStep::PetBack);
    }
}

}  // namespace
