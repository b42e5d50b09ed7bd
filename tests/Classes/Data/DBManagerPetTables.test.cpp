/*
 * Checks how rows of the pet and skill tables become run parameters and card texts. Most tests go
 * through usePet, which installs small JSON tables with pet 140001 holding one chosen skill id,
 * and then read that pet back through one of the two getPetInforById overloads: PetInfor for a
 * run, PetOtherInfo for the card. The tables have to be installed before the read, since each case
 * replaces them. The last test installs none of its own and walks ids 140001 to 140009 on the
 * tables the fixture provides.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/ServicesFixture.h"

namespace {

// The skillenum decides which fields a skill fills. Kinds 10 and 15 also look at param2: among the
// kind 15 rows it picks the item to spawn, with param1 as the count and cooldown as the interval.
const char* kSkills = R"({
 "1":{"skillenum":10,"param2":160007},
 "2":{"skillenum":10,"param2":160005},
 "3":{"skillenum":11,"param1":2,"cooldown":4},
 "4":{"skillenum":12,"cooldown":20,"duration":5},
 "5":{"skillenum":13,"cooldown":25,"duration":3},
 "6":{"skillenum":14,"param1":1},
 "7":{"skillenum":15,"param1":2,"cooldown":8,"param2":160021},
 "8":{"skillenum":15,"param1":3,"cooldown":9,"param2":160019},
 "9":{"skillenum":15,"param1":5,"cooldown":7,"param2":160007},
 "10":{"skillenum":15,"param1":5,"cooldown":7,"param2":160020},
 "0":{"skillenum":14,"param1":9}})";

class PetTables : public ServicesFixture {
protected:
    /// Pet 140001 with that skill; its description has two placeholders.
    void usePet(int skill) {
        // The raw string is closed in the middle of the row so that the skill id can be appended
        // as a bare number; the final "}}" closes the pet row and the table.
        useConfigs({{"PetNatureTable.json", R"({"140001":{"name_key":"p","description_key":"pd","quality":3,
                        "add_coin":4,"add_score":6,"flystar_score":1,"monster_score":2,"skill1":)" +
                                                std::to_string(skill) + "}}"},
                    {"skillTable.json", kSkills},
                    {"languageTable.json", R"({"p":{"cn":"南瓜"},"pd":{"cn":"每%d秒，持续%d秒"}})"}});
    }
    PetInfor runInfo() {
        PetInfor info;
        db()->getPetInforById(140001, &info);
        return info;
    }
};

TEST_F(PetTables, EachSkillKindSetsItsParameters) {
    struct Case {
        int skill;
        bool (*check)(const PetInfor&);
    };
    // The table ids differ from the kinds. Ids -1 and 77 have no row and must leave the fields
    // they check at their defaults.
    const Case cases[] = {
        {-1, [](const PetInfor& i) { return !i.collectsFlyStars && !i.hasMagnet && i.reviveCount == 0; }},
        {1, [](const PetInfor& i) { return i.collectsFlyStars; }},
        {2, [](const PetInfor& i) { return !i.collectsFlyStars; }},
        {3, [](const PetInfor& i) { return i.bulletSaves == 2; }},
        {4, [](const PetInfor& i) { return i.hasMagnet && i.magnetInterval == 20 && i.magnetDuration == 5; }},
        {5, [](const PetInfor& i) { return i.hasClearScreen && i.clearInterval == 25 && i.clearDuration == 3; }},
        {6, [](const PetInfor& i) { return i.reviveCount == 1; }},
        {7,
         [](const PetInfor& i) {
             // A kind 15 row must switch on exactly one of the four spawns, so the other three are
             // checked as well.
             return i.invinciblePropSpawn.enabled && i.invinciblePropSpawn.count == 2 &&
                    i.invinciblePropSpawn.interval == 8 && !i.dashPropSpawn.enabled && !i.flyStarSpawn.enabled &&
                    !i.magnetPropSpawn.enabled;
         }},
        {8, [](const PetInfor& i) { return i.dashPropSpawn.enabled && i.dashPropSpawn.count == 3; }},
        {9, [](const PetInfor& i) { return i.flyStarSpawn.enabled && i.flyStarSpawn.interval == 7; }},
        {10,
         [](const PetInfor& i) {
             // 160020 matches none of the spawn items, so the row enables nothing, although its
             // count and interval are filled in.
             return !i.dashPropSpawn.enabled && !i.invinciblePropSpawn.enabled && !i.flyStarSpawn.enabled &&
                    !i.magnetPropSpawn.enabled;
         }},
        {0, [](const PetInfor& i) { return i.reviveCount == 9; }},  // id 0 is a skill here
        {77, [](const PetInfor& i) { return !i.hasMagnet && i.bulletSaves == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        usePet(c.skill);
        PetInfor info = runInfo();
        // The bonuses come from the pet row, so 4 and 6 must hold whatever the skill is, even with
        // none.
        EXPECT_EQ(info.coinBonusPct, 4);
        EXPECT_EQ(info.scoreBonusPct, 6);
        EXPECT_TRUE(c.check(info));
    }
}

TEST_F(PetTables, CardTextsFormatByKind) {
    struct Case {
        int skill;
        const char* description;
    };
    // Placeholders are filled from the left with cooldown, then duration. Skill 4 gives 20 and 5;
    // skill 3 has a cooldown of 4 and no duration to show, so its second %d stays. The last three
    // leave the template as it is.
    const Case cases[] = {
        {4, "每20秒，持续5秒"},  {5, "每25秒，持续3秒"},  {3, "每4秒，持续%d秒"},
        {6, "每%d秒，持续%d秒"}, {0, "每%d秒，持续%d秒"}, {-1, "每%d秒，持续%d秒"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        usePet(c.skill);
        PetOtherInfo info;
        db()->getPetInforById(140001, &info);
        EXPECT_EQ(info.name, "南瓜");
        EXPECT_EQ(info.quality, 3);
        EXPECT_EQ(info.description, c.description);
    }
}

TEST_F(PetTables, MissingRowsAndTables) {
    usePet(4);
    PetOtherInfo unknown;
    db()->getPetInforById(140002, &unknown);
    EXPECT_EQ(unknown.name, "");
    // The cast picks the PetInfor overload, as a bare nullptr would fit both. Passing means the
    // call returns normally.
    db()->getPetInforById(140001, static_cast<PetInfor*>(nullptr));
    useConfigs({{"skillTable.json", kSkills}});
    testing::internal::CaptureStderr();
    PetInfor info;
    db()->getPetInforById(140001, &info);
    // The message names both tables although just the pet table is absent here.
    EXPECT_NE(testing::internal::GetCapturedStderr().find("PetNatureTable.json skillTable.json is not exist"),
              std::string::npos);
    EXPECT_EQ(info.scoreBonusPct, 0);
}

TEST_F(PetTables, PackagedPetsAreComplete) {
    for (int id = 140001; id <= 140009; ++id) {
        SCOPED_TRACE(id);
        PetOtherInfo card;
        db()->getPetInforById(id, &card);
        EXPECT_FALSE(card.name.empty());
        // A %d left in the text would mean that the pet's skill supplies fewer values than its
        // description asks for.
        EXPECT_EQ(card.description.find("%d"), std::string::npos);
        EXPECT_GE(card.quality, 1);
        EXPECT_LE(card.quality, 4);
        PetInfor run;
        db()->getPetInforById(id, &run);
        // A skill kind that fills a new field needs that field in this list, or a pet with that
        // skill alone fails here.
        bool hasSkill = run.collectsFlyStars || run.bulletSaves > 0 || run.hasMagnet || run.hasClearScreen ||
                        run.reviveCount > 0 || run.dashPropSpawn.enabled || run.invinciblePropSpawn.enabled ||
                        run.flyStarSpawn.enabled;
        EXPECT_TRUE(hasSkill);
    }
}

}  // namespace
