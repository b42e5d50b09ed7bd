/*
 * Checks what an actor has right after creation: its skeleton or picture, its collision box and
 * its score. Most tests walk a table of kinds and build one actor per row, so a new kind usually
 * means a new row. Skeletal rows go through one shared helper, while pictures, labels and
 * invisible kinds are read from the actor's children. The scene theme and the item table are
 * inputs to creation, so a test sets them before it makes the actor.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/armature/Armature.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteFrameCache.h"
#include "tests/Classes/Actors/MonsterFixture.h"

namespace {

using MonsterLooks = MonsterFixture;

// One row of expectations for a kind drawn by a skeleton. The anchor and the width share belong
// together: an anchor of 0.2 with a share of 0.6 leaves a fifth of the body's width on either side
// (0.2 + 0.6 + 0.2 = 1), and 0.3 with 0.4 does the same with three tenths. Changing one number
// without the other moves the box off the middle of the body.
struct SkeletalCase {
    Monster::M_Type kind;
    const char* name;
    bool fast;  // 0.01 s a frame
    engine::Vec2 anchor;
    float widthShare, heightShare;  // of the body's size: the collision box
    const char* played;             // after entering the scene; "" for none
};

// Compares one actor with its row. The null check must stay an ASSERT, because the lines below
// read through the body; it ends this helper only, and the calling test goes on to its next row.
void expectSkeletal(const Monster* actor, const SkeletalCase& c) {
    const engine::Armature* body = actor->getArmature();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->getArmatureName(), c.name);
    EXPECT_EQ(body->getParent(), actor);
    EXPECT_EQ(body->getAnchorPoint(), c.anchor);
    EXPECT_FLOAT_EQ(body->getFrameInterval(), c.fast ? 0.01f : engine::Armature::kDefaultFrameInterval);
    const engine::Size size = body->getContentSize();
    // The box is derived from the body's own size, so new artwork changes both sides together. A
    // body 200 wide with a share of 0.6 must give an actor 120 wide.
    EXPECT_FLOAT_EQ(actor->getContentSize().width, size.width * c.widthShare);
    EXPECT_FLOAT_EQ(actor->getContentSize().height, size.height * c.heightShare);
    EXPECT_EQ(body->getCurrentMovementName(), c.played);
    EXPECT_EQ(actor->getAnchorPoint(), engine::Vec2(0, 0));
}

TEST_F(MonsterLooks, StaticSkeletalLooksByKind) {
    addGround(-1000);  // far below: a dropping monster does not land during the test
    const engine::Vec2 origin(0, 0);
    const SkeletalCase cases[] = {
        {Monster::Gold, "gold", true, origin, 1, 1, "star"},
        {Monster::Silver, "silver", true, origin, 1, 1, "star"},
        {Monster::Spring, "Spring", false, origin, 1, 1, "star"},
        {Monster::Stab, "stab", false, {0.2f, 0}, 0.6f, 1, "Animation1"},
        {Monster::FlyMonster, "bee", true, {0.2f, 0}, 0.6f, 0.8f, "star"},
        {Monster::GroundMonster, "wild_boar", false, {0.3f, 0}, 0.4f, 1, "star"},
        {Monster::MoneyEffect, "money_effect", true, {-0.5f, -1}, 1, 1, "star"},
        {Monster::Disappear, "disappear", false, {-0.5f, -1}, 1, 1, "star"},
        {Monster::MoneyEffect3, "money_effect_3", true, {-0.5f, -1}, 1, 1, "star"},
        {Monster::BombPickup, "bomb", true, origin, 1, 1, "zs"},
    };
    for (const SkeletalCase& c : cases) {
        // The helper's failures point at lines inside the helper, so the trace is what tells which
        // row failed.
        SCOPED_TRACE(c.name);
        Monster* actor = place(StaticMonster::create(c.kind), engine::Vec2(100, 100));
        expectSkeletal(actor, c);
        // The layer lets go of the actor here, so nothing may use the pointer after this line.
        actor->removeFromParent();
    }
}

TEST_F(MonsterLooks, DynamicSkeletalLooksByKind) {
    const SkeletalCase cases[] = {
        {Monster::Ghost, "ghost2", false, {0.1f, 0.32f}, 0.5f, 0.35f, "run"},
        {Monster::FlyStar, "fly_star", true, {0, 0}, 1, 1, "run"},
        {Monster::BounceGold, "gold", true, {0, 0}, 1, 1, "star"},
        {Monster::TeamPickup, "szh", true, {1, 0}, 1, 1, "Animation1"},
        {Monster::Arrow, "jiantou", true, {0, 0.5f}, 1, 1, "Animation1"},
    };
    for (const SkeletalCase& c : cases) {
        SCOPED_TRACE(c.name);
        Monster* actor = place(DynamicMonster::create(c.kind), engine::Vec2(100, 100));
        expectSkeletal(actor, c);
        actor->removeFromParent();
    }
    // These two are checked without entering the layer, so their looks must be complete after
    // create().
    DynamicMonster* pickup = DynamicMonster::create(Monster::TeamPickup);
    // The anchor is at the right edge (x = 1) and the scale is -1, so the flipped body still
    // reaches from its position one width to the right, as an unflipped body anchored at 0 would.
    EXPECT_EQ(pickup->getArmature()->getScaleX(), -1);  // mirrored
    // A thrown bomb that enters a layer without a boss leaves it at once, which is why it is not a
    // row of the table above.
    DynamicMonster* bomb = DynamicMonster::create(Monster::BossBomb);
    expectSkeletal(bomb, {Monster::BossBomb, "bomb", true, {0, 0}, 0.5f, 0.5f, "zs"});
}

TEST_F(MonsterLooks, MonstersLookLikeTheirTheme) {
    struct Case {
        int theme;
        const char* flying;
        const char* ground;
    };
    const Case cases[] = {{1, "bee", "wild_boar"}, {2, "tv", "miner"}, {3, "wild_Cloud", "wild_boar2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.theme);
        // The theme is read while the actor is being created, so it has to be set before the calls
        // below. The fixture starts with theme 1, which is why the table of static skeletons
        // expects the bee and the wild boar.
        state()->sceneTheme = c.theme;
        EXPECT_EQ(StaticMonster::create(Monster::FlyMonster)->getArmature()->getArmatureName(), c.flying);
        EXPECT_EQ(StaticMonster::create(Monster::GroundMonster)->getArmature()->getArmatureName(), c.ground);
    }
    // A theme without a flying look still yields an actor, just one with no skeleton.
    state()->sceneTheme = 0;
    EXPECT_EQ(StaticMonster::create(Monster::FlyMonster)->getArmature(), nullptr);
}

// Covers the kinds drawn by a sprite child instead of a skeleton. Two pairs of kinds share a
// frame: Sweet2 with Sweet2Big, and Block3 with Block3Alt. The four props also carry a bubble,
// which is a child of the picture and not of the actor.
TEST_F(MonsterLooks, PictureLooksByKind) {
    struct Case {
        Monster::M_Type kind;
        const char* frame;
        bool bubble;
    };
    const Case cases[] = {
        {Monster::Sweet1, "sweet_01.png", false},  {Monster::Sweet10, "sweet_10.png", false},
        {Monster::Sweet2, "sweet_02.png", false},  {Monster::Sweet2Big, "sweet_02.png", false},
        {Monster::Sweet3, "sweet_03.png", false},  {Monster::Sweet9, "sweet_09.png", false},
        {Monster::FlyProp, "fx.png", true},        {Monster::ProtectProp, "dun.png", true},
        {Monster::MagnetProp, "xts.png", true},    {Monster::InvincibleProp, "wd.png", true},
        {Monster::Block1, "block1.png", false},    {Monster::Block3, "block3.png", false},
        {Monster::Block3Alt, "block3.png", false}, {Monster::Block4, "block4.png", false},
    };
    auto* frames = engine::SpriteFrameCache::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        StaticMonster* actor = StaticMonster::create(c.kind);
        engine::Sprite* picture = pictureOf(actor);
        ASSERT_NE(picture, nullptr);
        // The frame must be known to the cache first; comparing the picture with a null frame
        // would say nothing about the look.
        ASSERT_NE(frames->getSpriteFrameByName(c.frame), nullptr);
        EXPECT_TRUE(picture->isFrameDisplayed(frames->getSpriteFrameByName(c.frame)));
        EXPECT_EQ(picture->getAnchorPoint(), engine::Vec2(0, 0));
        EXPECT_EQ(actor->getContentSize(), picture->getContentSize());
        EXPECT_EQ(actor->getArmature(), nullptr);
        // Must be an ASSERT, since the bubble is taken from index 0 below.
        ASSERT_EQ(picture->getChildrenCount(), c.bubble ? 1u : 0u);
        if (c.bubble) {
            auto* bubble = static_cast<engine::Sprite*>(picture->getChildren()[0]);
            EXPECT_TRUE(bubble->isFrameDisplayed(frames->getSpriteFrameByName("qiu.png")));
            // The bubble's position is in the picture's own coordinates, so half the size is its
            // centre: (50, 40) for a picture of 100 by 80.
            EXPECT_EQ(bubble->getPosition(),
                      engine::Vec2(picture->getContentSize().width / 2, picture->getContentSize().height / 2));
        }
    }
}

// A kind without a look still gives a usable actor with no children, no size and no score, and so
// does the value 77. BossBomb is in this list because only its dynamic form has a skeleton.
TEST_F(MonsterLooks, InvisibleKindsHaveNoLook) {
    for (Monster::M_Type kind : {Monster::Guide2, Monster::Guide3, Monster::Guide4, Monster::BossBomb,
                                 Monster::BonusGate, Monster::GhostSpawner, static_cast<Monster::M_Type>(77)}) {
        SCOPED_TRACE(kind);
        StaticMonster* actor = StaticMonster::create(kind);
        ASSERT_NE(actor, nullptr);
        EXPECT_EQ(actor->getChildrenCount(), 0u);
        EXPECT_EQ(actor->getContentSize(), engine::Size(0, 0));
        EXPECT_EQ(actor->getScore(), 0);
    }
}

TEST_F(MonsterLooks, ScoreLabelsShowTheirValueInTheirFont) {
    struct Case {
        int fontKind;
        bool petFont;
    };
    // The sign of the font kind decides: 0 and -3 both count as the plain font, 1 and 2 as the pet
    // font.
    for (const Case& c : {Case{0, false}, Case{-3, false}, Case{1, true}, Case{2, true}}) {
        SCOPED_TRACE(c.fontKind);
        DynamicMonster* label = DynamicMonster::create(Monster::ScoreLabel, 15, c.fontKind);
        ASSERT_NE(label, nullptr);
        ASSERT_EQ(label->getChildrenCount(), 1u);
        auto* text = dynamic_cast<engine::Label*>(label->getChildren()[0]);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getString(), "+15");
        EXPECT_TRUE(text->isBitmapFont());
        EXPECT_EQ(label->getScore(), 15);
        EXPECT_EQ(label->getFontKind() > 0, c.petFont);
    }
    // A label needs a value above zero. For 0 and for negative values create() returns null
    // whichever font is asked for, so callers must be ready for that.
    EXPECT_EQ(DynamicMonster::create(Monster::ScoreLabel, 0, 0), nullptr);
    EXPECT_EQ(DynamicMonster::create(Monster::ScoreLabel, -4, 1), nullptr);
}

TEST_F(MonsterLooks, ScoresComeFromTheItemRowOfTheKind) {
    // Every row's integral is its id less 160000; 160011 is missing.
    std::string table = "{";
    // The first row gets no leading comma, which keeps the text valid JSON. The skipped id is not
    // the first one, so it does not upset the commas.
    for (int id = 160005; id <= 160031; ++id) {
        if (id == 160011) continue;
        table += (id == 160005 ? "" : ",") + std::string("\"") + std::to_string(id) +
                 "\": {\"integral\": " + std::to_string(id - 160000) + "}";
    }
    usePropsItems(table + "}");
    // The tables are read again here, after the text was replaced and before any actor looks up
    // its score.
    db()->init();
    struct Case {
        Monster::M_Type kind;
        bool dynamic;
        int score;
    };
    // A score of n means that row 160000 + n was used: Gold takes 5 from 160005, and BounceGold
    // shares that row. Sweet2 and Sweet2Big share 160010. Sweet3 belongs to the row left out, so
    // it shows that a missing row gives 0. The other zeros are kinds that earn nothing even with a
    // full table.
    const Case cases[] = {
        {Monster::Gold, false, 5},        {Monster::Silver, false, 6},         {Monster::Sweet1, false, 8},
        {Monster::Sweet10, false, 9},     {Monster::Sweet2, false, 10},        {Monster::Sweet2Big, false, 10},
        {Monster::Sweet3, false, 0},      {Monster::Sweet4, false, 12},        {Monster::Sweet9, false, 17},
        {Monster::FlyMonster, false, 30}, {Monster::GroundMonster, false, 31}, {Monster::Spring, false, 0},
        {Monster::Stab, false, 0},        {Monster::Block1, false, 0},         {Monster::FlyProp, false, 0},
        {Monster::FlyStar, true, 7},      {Monster::BounceGold, true, 5},      {Monster::TeamPickup, true, 23},
        {Monster::Ghost, true, 0},        {Monster::Arrow, true, 0},           {Monster::BossBomb, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The two classes have no common pointer type that the conditional could pick by itself,
        // so one branch is cast to the base class.
        Monster* actor =
            c.dynamic ? static_cast<Monster*>(DynamicMonster::create(c.kind)) : StaticMonster::create(c.kind);
        EXPECT_EQ(actor->getScore(), c.score);
    }
}

}  // namespace
