// The team slots on the roles tab: packing, the members' looks, and the team kept across leaving and restarts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scenes/Lobby/ReadyScene.h"
#include "Scenes/Shop/ShopScene.h"
#include "Scenes/Team/SelectScene.h"
#include "engine/armature/Armature.h"
#include "engine/ui/ImageView.h"
#include "tests/support/TeamScreenFixture.h"

namespace {

// The four role ids run without a gap, so `id - kBear` is also the index of the role's card:
// kMonkey - kBear = 2. `tapRole` and `expectLooks` both rely on this.
constexpr int kBear = 110001, kSquirrel = 110002, kMonkey = 110003, kRabbit = 110004;
constexpr int kNone = -1;
// Indexed by slot, not by role: whoever stands in slot 0 shows the first badge.
const char* const kBadges[] = {"UI/UI/roleScene_using.png", "UI/UI/roleScene_second.png", "UI/UI/roleScene_third.png"};

// Opens the roles tab with four owned roles and compares each of their cards with a team given as
// three slots, where kNone marks an empty one. Tests set the team before `open`, then tap cards
// and compare both the stored slots and the looks.
class TeamSlots : public TeamScreenFixture {
protected:
    void SetUp() override {
        TeamScreenFixture::SetUp();
        for (int i = 0; i < 4; ++i) db()->setRoleLevelByID(i, 1);  // bear, squirrel, monkey and rabbit owned
    }
    void tapRole(int roleId) { tapInList(role(roleId - kBear, "Button_Select")); }

    /// What a card shows of the team: its badge and animation, or the still picture.
    void expectLooks(const std::vector<int>& slots) {
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE("card " + std::to_string(i));
            // Stays -1 for a role outside the team. With the team {kSquirrel, kMonkey, kNone},
            // card 0 gets -1, card 1 gets 0 and card 2 gets 1.
            int slot = -1;
            for (int s = 0; s < 3; ++s)
                if (slots[s] == kBear + i) slot = s;
            auto* badge = dynamic_cast<engine::ui::ImageView*>(role(i, "roleSceneContent_order"));
            auto* front = dynamic_cast<engine::ui::ImageView*>(role(i, "roleSceneContent2_di"));
            EXPECT_EQ(badge->isVisible(), slot >= 0);
            if (slot >= 0) {
                EXPECT_EQ(badge->getPicture(), kBadges[slot]);
            }
            // A card shows either the animation or the still picture: a member has an armature and
            // its still picture is hidden, and for the others it is the reverse.
            EXPECT_EQ(screen()->getRoleArmature(i) != nullptr, slot >= 0);
            EXPECT_EQ(role(i, "roleSceneContent2_dongwu")->isVisible(), slot < 0);
            EXPECT_EQ(front->getPicture(), slot == 0 ? "UI/UI/common_js_di2.png" : "UI/UI/common_jb_di.png");
            EXPECT_EQ(role(i, "xuanzhuan")->getNumberOfRunningActions(), slot == 0 ? 1u : 0u)
                << "the leader's ring turns";
        }
    }
};

TEST_F(TeamSlots, MembersLeaveAndJoinSoThatTheTeamStaysPackedFromSlotOne) {
    struct Case {
        std::vector<int> before;
        int tapped;
        std::vector<int> after;
        bool full;
    };
    // Each row is a team, one tap and the team expected after it. In the first row the bear leaves
    // slot 0, so squirrel and monkey both move up and the squirrel becomes leader. The refused
    // fourth member is the last row, so its dialog cannot show up in another row's check.
    const Case cases[] = {
        {{kBear, kSquirrel, kMonkey}, kBear, {kSquirrel, kMonkey, kNone}, false},
        {{kBear, kSquirrel, kMonkey}, kSquirrel, {kBear, kMonkey, kNone}, false},
        {{kBear, kSquirrel, kMonkey}, kMonkey, {kBear, kSquirrel, kNone}, false},
        {{kBear, kSquirrel, kNone}, kRabbit, {kBear, kSquirrel, kRabbit}, false},
        {{kBear, kNone, kNone}, kRabbit, {kBear, kRabbit, kNone}, false},
        {{kNone, kNone, kNone}, kRabbit, {kRabbit, kNone, kNone}, false},
        {{kBear, kNone, kNone}, kBear, {kNone, kNone, kNone}, false},
        {{kBear, kSquirrel, kMonkey}, kRabbit, {kBear, kSquirrel, kMonkey}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("tapped " + std::to_string(c.tapped));
        setTeam(c.before);
        open(SelectScene::kRoleTab);
        // Checking the looks before the tap as well shows that opening the tab draws the given
        // team, and that the later looks come from the tap.
        expectLooks(c.before);
        tapRole(c.tapped);
        EXPECT_EQ(team(), c.after);
        expectLooks(c.after);
        EXPECT_EQ(dialogs(), c.full ? std::vector<std::string>{text("maxmember_1")} : std::vector<std::string>{});
    }
}

TEST_F(TeamSlots, ANewMemberTakesTheFirstEmptySlotAndALeavingOneEmptiesNoOther) {
    setTeam({kBear, kNone, kNone});
    open(SelectScene::kRoleTab);
    tapRole(kSquirrel);
    tapRole(kMonkey);
    tapRole(kSquirrel);  // the middle one leaves: the third moves up
    EXPECT_EQ(team(), (std::vector<int>{kBear, kMonkey, kNone}));
    tapRole(kBear);
    // With the leader gone, the monkey moves from slot 1 to slot 0 and must take over the leader's
    // looks too.
    EXPECT_EQ(team(), (std::vector<int>{kMonkey, kNone, kNone}));
    expectLooks(team());
    tapRole(kRabbit);
    EXPECT_EQ(team(), (std::vector<int>{kMonkey, kRabbit, kNone}));
}

TEST_F(TeamSlots, LeavingTheScreenStoresTheTeamForTheNextStart) {
    setTeam({kBear, kNone, kNone});
    // Puts the bear alone into the save, so the team found after the restart can only come from
    // the one stored on leaving.
    db()->saveGameConfig();
    open(SelectScene::kRoleTab);
    tapRole(kSquirrel);
    tapRole(kBear);
    // The back key leaves the tab, and the frame stepped after it lets the scene change take place
    // before the running screen is asked for.
    director().getEventDispatcher()->keyReleased(engine::KeyCode::Back);
    stepFrames(1);
    ASSERT_NE(runningScreen<ReadyScene>(), nullptr);
    restart();
    EXPECT_EQ(team(), (std::vector<int>{kSquirrel, kNone, kNone}));
}

TEST_F(TeamSlots, ATeamWithoutAFirstRunnerIsNeverStored) {
    setTeam({kBear, kMonkey, kNone});
    // This stored team is the one that has to survive. Both members leave below, and an empty team
    // must not overwrite it.
    db()->saveGameConfig();
    // Level 0 is a role not yet bought. The wallet is set to exactly its price, so the purchase
    // goes through and raises the level to 1.
    db()->setRoleLevelByID(5, 0);  // Halle, for 12000 coins
    setWallet(12000, 0);
    open(SelectScene::kRoleTab);
    tapRole(kMonkey);
    tapRole(kBear);
    ASSERT_EQ(team(), (std::vector<int>{kNone, kNone, kNone}));
    // A purchase saves while the team is empty, then the player goes to the shop.
    tapInList(role(5, "roleSceneContent2_sjanniu"));
    ASSERT_EQ(level(5), 1);
    tapOn(engine::ui::WidgetSearch::seekWidgetByTag(screen(), SelectScene::kSweetsTag));
    stepFrames(1);
    ASSERT_NE(runningScreen<ShopScene>(), nullptr);
    EXPECT_EQ(team(), (std::vector<int>{kNone, kNone, kNone})) << "the edit stays in play";
    restart();
    EXPECT_EQ(team(), (std::vector<int>{kBear, kMonkey, kNone})) << "the team stored before";
    EXPECT_EQ(level(5), 1) << "the rest of the save is stored";
}

TEST_F(TeamSlots, StoredIdsThatAreNoRolesDrawNothingAndCountAsEmpty) {
    // An id above 0 that is no role is skipped, while one below 1 ends the team. So {kBear, 5,
    // kMonkey} draws bear and monkey, and {0, kBear, kNone} draws nobody, although the bear is in
    // its second slot.
    const std::vector<std::vector<int>> teams = {{kBear, 999999, kNone}, {kBear, 5, kMonkey}, {0, kBear, kNone}};
    for (const std::vector<int>& stored : teams) {
        SCOPED_TRACE(std::to_string(stored[0]) + ", " + std::to_string(stored[1]));
        setTeam(stored);
        SelectScene* team = open(SelectScene::kRoleTab);
        ASSERT_NE(team, nullptr);
        std::vector<bool> drawn(9, false);
        for (int id : stored) {
            if (id < 1) break;  // the team ends at its first empty slot
            if (id >= kBear && id < kBear + 9) drawn[id - kBear] = true;
        }
        for (int i = 0; i < 9; ++i) EXPECT_EQ(team->getRoleArmature(i) != nullptr, drawn[i]) << "card " << i;
    }
    // The unknown id holds no place: the rabbit joins in slot 1, over 999999, and not in slot 2.
    setTeam({kBear, 999999, kNone});
    open(SelectScene::kRoleTab);
    tapRole(kRabbit);
    EXPECT_EQ(team(), (std::vector<int>{kBear, kRabbit, kNone}));
}

}  // namespace
