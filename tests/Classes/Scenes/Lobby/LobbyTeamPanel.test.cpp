// The lobby's team panel: the team's bonus handed to the run, the heads of the second
// and third slots, the first runner and the pet running, and its captions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scenes/Lobby/ReadyScene.h"
#include "engine/armature/Armature.h"
#include "engine/render/Label.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetSearch.h"
#include "tests/support/MenuFixture.h"

namespace {

// The picture of a slot with no role in it. Rows refer to it by this name because the scale check
// in the head test compares addresses, not text.
constexpr const char* kEmptyHead = "UI/UI/ready_tianjia.png";

// Opens the lobby with a chosen team and pet, then finds what the panel built. Labels and
// armatures have no names to search for, so the helpers take a named layout widget and look for a
// node of the right type at exactly its position. A caption that the lobby moves therefore shows
// up here as a missing label.
class TeamPanel : public MenuFixture {
protected:
    // Team and pet have to be in the database before the lobby opens, and -1 marks an empty slot
    // or no pet. Taking the team by array reference makes the compiler insist on three slots. The
    // result is null when no lobby is running, so callers assert on it first.
    ReadyScene* openWith(const int (&team)[3], int pet) {
        for (int slot = 0; slot < 3; ++slot) db()->setSelectRoleByIndex(slot, team[slot]);
        db()->setSelectPet(pet);
        runScene(ReadyScene::scene());
        return runningScreen<ReadyScene>();
    }
    engine::ui::Widget* widget(const char* name) {
        return engine::ui::WidgetSearch::seekWidgetByName(runningScreen<ReadyScene>()->getRolePanel(), name);
    }
    /// The labels the panel put beside a widget (in its parent, at its place plus `offset`).
    std::vector<engine::Label*> labelsAt(const char* name, engine::Vec2 offset = {}) {
        std::vector<engine::Label*> found;
        engine::Node* place = widget(name);
        // A missing widget gives an empty list, which callers see as a wrong count.
        if (!place) return found;
        // Positions are compared exactly and in the parent's coordinates, so the offset must be
        // the very one the lobby adds: the caption of Button_26 is found with (2, -3) and not with
        // (0, 0).
        const engine::Vec2 at{place->getPositionX() + offset.x, place->getPositionY() + offset.y};
        for (engine::Node* child : place->getParent()->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child); label && label->getPosition() == at)
                found.push_back(label);
        return found;
    }
    // Answers (none) unless exactly one label stands there and it uses a bitmap font, so a
    // missing, doubled or system-font number fails against the expected digits.
    std::string numberAt(const char* name, float raise) {
        std::vector<engine::Label*> labels = labelsAt(name, {0, raise});
        return labels.size() == 1 && labels[0]->isBitmapFont() ? labels[0]->getString() : "(none)";
    }
    std::vector<engine::Armature*> armatures() {
        std::vector<engine::Armature*> found;
        for (engine::Node* child : widget("ready_zhuangshi")->getChildren())
            if (auto* armature = dynamic_cast<engine::Armature*>(child)) found.push_back(armature);
        return found;
    }
    // The armature's position and the widget's are compared as they stand, without converting
    // between parents. Null means that nothing stands there, which the tests also use to check for
    // an empty stage.
    engine::Armature* armatureAt(const char* name) {
        for (engine::Armature* armature : armatures())
            if (armature->getPosition() == widget(name)->getPosition()) return armature;
        return nullptr;
    }
    // The cast turns both a missing widget and one that is no image into (none), which matches
    // none of the expected pictures.
    std::string headOf(const char* name) {
        auto* head = dynamic_cast<engine::ui::ImageView*>(widget(name));
        return head ? head->getPicture() : "(none)";
    }
};

// The second row has no gap before its end: coin 5 + 5 + 3 = 13, score 5 + 10 + 4 = 19, of which
// 15 come from the roles and 4 from the pet. The third row has 110009 behind an empty second slot,
// so it adds nothing: coin 0 + 10 = 10, score 5 + 10 = 15.
TEST_F(TeamPanel, TheBonusCountsTheRolesUpToTheFirstEmptySlotAndThePet) {
    struct Case {
        int team[3];
        int pet;
        int coin, score, roleScore, petScore;
    };
    // Coin and score percent: 110002 (0, 5), 110003 (5, 5), 110004 (5, 10), 110006 (10, 10),
    // 110007 (10, 15), 110008 (15, 10), 110009 (15, 15); pets 140003 (3, 4), 140005 (5, 5),
    // 140009 (10, 10).
    const Case cases[] = {
        {{110001, -1, -1}, -1, 0, 0, 0, 0},
        {{110003, 110004, -1}, 140003, 13, 19, 15, 4},
        {{110002, -1, 110009}, 140009, 10, 15, 5, 10},
        {{110006, 110007, 110008}, 140005, 40, 40, 35, 5},
        {{-1, -1, -1}, 140005, 5, 5, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.team[0] << " " << c.team[1] << " " << c.team[2] << " pet " << c.pet);
        // 77 is a total that no row expects, so a field the lobby leaves untouched is noticed,
        // even in the first row, where the right answer is 0.
        state()->coinBonusTotal = state()->scoreBonusTotal = state()->roleScoreBonus = state()->petScoreBonus = 77;
        ASSERT_NE(openWith(c.team, c.pet), nullptr);
        EXPECT_EQ(state()->coinBonusTotal, c.coin);
        EXPECT_EQ(state()->scoreBonusTotal, c.score);
        EXPECT_EQ(state()->roleScoreBonus, c.roleScore);
        EXPECT_EQ(state()->petScoreBonus, c.petScore);
        // The coin number is set 5 higher than its widget, while the score number sits right on
        // its own.
        EXPECT_EQ(numberAt("fenshu", 5), std::to_string(c.coin));
        EXPECT_EQ(numberAt("fenshu2", 0), std::to_string(c.score));
    }
}

// Unlike the bonus, the heads do not stop at a gap: the third row leaves the second slot empty and
// still expects the picture of 110008 in the third.
TEST_F(TeamPanel, TheSlotsShowTheirHeadsAndTheRunnerAndPetRun) {
    struct Case {
        int team[3];
        int pet;
        const char* secondHead;
        const char* thirdHead;
        const char* runner;  // null: nobody on the stage
        const char* runnerName;
        const char* petArmature;  // null: no pet
    };
    const Case cases[] = {
        {{110001, -1, -1}, -1, kEmptyHead, kEmptyHead, "bear", "小熊", nullptr},
        {{110004, 110002, 110007}, 140005, "songshu.png", "unicorn.png", "rabbit", "兔子", "pet_sea_dog"},
        {{110009, -1, 110008}, 140001, kEmptyHead, "cookie.png", "reindeer", nullptr, "pet_egg"},
        {{-1, -1, -1}, 140009, kEmptyHead, kEmptyHead, nullptr, nullptr, "pet_flower"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.team[0] << " " << c.team[1] << " " << c.team[2] << " pet " << c.pet);
        ASSERT_NE(openWith(c.team, c.pet), nullptr);
        EXPECT_EQ(headOf("ready_touxiang1"), c.secondHead);
        EXPECT_EQ(headOf("ready_touxiang"), c.thirdHead);
        // A role's head is shown at 0.8 and the placeholder at full size, so the scale has to
        // change together with the picture.
        EXPECT_EQ(widget("ready_touxiang1")->getScale(), c.secondHead == kEmptyHead ? 1.0f : 0.8f);
        EXPECT_EQ(widget("ready_touxiang")->getScale(), c.thirdHead == kEmptyHead ? 1.0f : 0.8f);
        // The caption is expected at both places in each row, so it stays even when a role has
        // taken the slot.
        for (const char* place : {"tianjia2", "tianjia"}) {
            std::vector<engine::Label*> captions = labelsAt(place);
            ASSERT_EQ(captions.size(), 1u) << place;
            EXPECT_EQ(captions[0]->getString(), text("companion_1"));
            EXPECT_EQ(captions[0]->getWrapWidth(), 40);
        }

        engine::Armature* runner = armatureAt("Button_select");
        // Both sides become a bool, so a runner too many fails just like a missing one. The last
        // row, with no team, expects the stage to be empty.
        EXPECT_EQ(runner != nullptr, c.runner != nullptr);
        if (runner) {
            EXPECT_EQ(runner->getArmatureName(), c.runner);
            EXPECT_EQ(runner->getCurrentMovementName(), "run");
            EXPECT_EQ(runner->getScale(), 1.5f);
        }
        std::vector<engine::Label*> names = labelsAt("ready_dz", {0, -4});
        // The reindeer row gives no name to compare, but its runner still has to have one label
        // here.
        EXPECT_EQ(names.size(), c.runner ? 1u : 0u);
        if (c.runnerName && !names.empty()) {
            EXPECT_EQ(names[0]->getString(), c.runnerName);
        }

        engine::Armature* pet = armatureAt("Panel_pet");
        EXPECT_EQ(pet != nullptr, c.petArmature != nullptr);
        if (pet) {
            EXPECT_EQ(pet->getArmatureName(), c.petArmature);
            EXPECT_EQ(pet->getCurrentMovementName(), "run");
        }
    }
}

TEST_F(TeamPanel, TheGiftButtonPlaysThePackageEntranceNotTheRunsEffect) {
    const int team[3] = {110001, -1, -1};
    ASSERT_NE(openWith(team, 140001), nullptr);
    engine::Armature* gift = armatureAt("Button_gift");
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->getArmatureName(), "NewAnimation");
    EXPECT_EQ(gift->getCurrentMovementName(), "pkg_entrance");
    EXPECT_EQ(gift->getScale(), 0.8f);
    // The armature name alone cannot tell the two animations apart, since the run's effect shares
    // it; the size does.
    EXPECT_EQ(gift->getContentSize(), engine::Size(96, 96)) << "the run's effect of that name is 120 points";
}

TEST_F(TeamPanel, ItsCaptionsSitAtTheirWidgets) {
    const int team[3] = {110001, -1, -1};
    ASSERT_NE(openWith(team, -1), nullptr);
    struct Case {
        const char* widget;
        engine::Vec2 offset;
        const char* key;
        float size;
        engine::Color4B outline;
        int outlineWidth;
    };
    // The two button captions are shifted by (2, -3) from their widgets, and the other three sit
    // exactly on theirs.
    const Case cases[] = {
        {"Button_26", {2, -3}, "selectRole", 26, {242, 160, 16, 255}, 4},
        {"Button_26_0", {2, -3}, "startGame", 26, {181, 60, 102, 255}, 4},
        {"coin", {0, 0}, "gold_1", 24, {17, 103, 100, 255}, 3},
        {"biaoxian", {0, 0}, "game_goal_1", 24, {17, 103, 100, 255}, 3},
        {"tianjia2", {0, 0}, "companion_1", 20, {222, 124, 25, 255}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widget);
        std::vector<engine::Label*> labels = labelsAt(c.widget, c.offset);
        // Exactly one: a caption added twice at the same spot fails as surely as a missing one.
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0]->getString(), text(c.key));
        EXPECT_EQ(labels[0]->getSystemFontSize(), c.size);
        EXPECT_EQ(labels[0]->getOutlineColor(), c.outline);
        EXPECT_EQ(labels[0]->getOutlineWidth(), c.outlineWidth);
        EXPECT_EQ(labels[0]->getLocalZOrder(), 19);
    }
}

}  // namespace
