/*
 * Checks which actor each way of spawning on the game layer yields, and where the layer files it.
 * Actors come in by four routes: createMonsters with a map object, createFlyMonsters with a kind
 * and a point, the queue that spawnPendingMonsters drains, and the score image calls. The tests
 * read the result back and compare its kind, tag, list or size with what is expected, often from a
 * table. The rows of a table share one layer, so the loops clear what a row spawned before the
 * next one starts.
 */
#include <gtest/gtest.h>

#include <string>

#include "Actors/Boss.h"
#include "Run/RunRules.h"
#include "tests/Classes/Actors/MonsterFixture.h"

namespace {

enum class List { None, Monster, Prop, Block };
enum class Class { Static, Dynamic };

class MonsterSpawning : public MonsterFixture {
protected:
    static engine::ValueMap mapObject(int type, float x, float y) {
        return {{"type", type}, {"x", x}, {"y", y}, {"width", 40.0f}, {"height", 300.0f}};
    }
    /// The list `actor` is filed in, None when in none.
    List listOf(const Monster* actor) {
        int lists = 0;
        List found = List::None;
        // The comma makes both the count and the assignment depend on the if. An actor found in
        // two lists would report the later one and fail the check on the count below.
        if (listed(layer->getMonstersList(), actor)) ++lists, found = List::Monster;
        if (listed(layer->getPropsList(), actor)) ++lists, found = List::Prop;
        if (listed(layer->getBlocksList(), actor)) ++lists, found = List::Block;
        // An EXPECT, since gtest's ASSERT macros return without a value and so can't be used in a
        // function that returns one.
        EXPECT_LE(lists, 1);
        return found;
    }
    /// The one actor that the last spawn added to the layer, or null.
    Monster* newestActor() {
        Monster* newest = nullptr;
        for (engine::Node* child : layer->getChildren()) {
            // Later children overwrite earlier ones, so the result depends on child order:
            // whatever must not be taken for the spawn has to stand before it.
            if (auto* actor = dynamic_cast<Monster*>(child)) newest = actor;
        }
        return newest;
    }
};

TEST_F(MonsterSpawning, MapObjectsBecomeActorsFiledByKind) {
    struct Case {
        int type;
        List list;
        Class cls;
        int tag;
    };
    const int none = engine::Node::kInvalidTag;
    // Only 36 is expected as a DynamicMonster, and only 24, 1111 and 281 carry a tag; the other
    // rows must keep the engine's invalid tag.
    const Case cases[] = {
        {2, List::Prop, Class::Static, none},      {11, List::Prop, Class::Static, none},
        {12, List::Prop, Class::Static, none},     {13, List::Prop, Class::Static, none},
        {14, List::Prop, Class::Static, none},     {15, List::Monster, Class::Static, none},
        {16, List::Prop, Class::Static, none},     {17, List::Monster, Class::Static, none},
        {18, List::Prop, Class::Static, none},     {24, List::Prop, Class::Static, 987},
        {27, List::Prop, Class::Static, none},     {28, List::Prop, Class::Static, none},
        {31, List::Prop, Class::Static, none},     {35, List::Prop, Class::Static, none},
        {36, List::Prop, Class::Dynamic, none},    {101, List::Monster, Class::Static, none},
        {102, List::Monster, Class::Static, none}, {104, List::Monster, Class::Static, none},
        {109, List::Block, Class::Static, none},   {112, List::Block, Class::Static, none},
        {1111, List::Block, Class::Static, 979},   {201, List::Prop, Class::Static, none},
        {202, List::Prop, Class::Static, none},    {281, List::Prop, Class::Static, 979},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        layer->createMonsters(mapObject(c.type, runnerX + 700, 150));
        Monster* actor = newestActor();
        ASSERT_NE(actor, nullptr);
        EXPECT_EQ(actor->getMonsterType(), c.type);
        EXPECT_EQ(actor->getPosition(), engine::Vec2(runnerX + 700, 150));
        EXPECT_EQ(actor->getLocalZOrder(), 1);
        EXPECT_EQ(actor->getTag(), c.tag);
        EXPECT_EQ(listOf(actor), c.list);
        EXPECT_EQ(dynamic_cast<DynamicMonster*>(actor) != nullptr, c.cls == Class::Dynamic);
        // Without this a later row that spawned nothing would find the previous row's actor, and
        // the null check above would not catch it.
        layer->clearNowMap();
    }
}

TEST_F(MonsterSpawning, KindsThatAreNoCourseObjectMakeNothing) {
    // Being refused here says nothing about the other route: 22 and 26 make nothing from a map but
    // are valid for createFlyMonsters.
    for (int type : {19, 20, 21, 22, 23, 25, 26, 103, 105, 5, -1}) {
        SCOPED_TRACE(type);
        const size_t before = layer->getChildrenCount();
        layer->createMonsters(mapObject(type, runnerX + 700, 150));
        EXPECT_EQ(layer->getChildrenCount(), before);
    }
}

TEST_F(MonsterSpawning, ARandomPropIsOneOfTheFourBubblePropsByTheDraw) {
    struct Case {
        long draw;
        int kind;
        int tag;
    };
    // The spawned type 37 must not show up as the actor's kind; the draw replaces it. 7 tests a
    // draw beyond the four choices and must land on 16 like 3, as 7 % 4 = 3 would.
    const Case cases[] = {{0, 13, -1}, {1, 14, -1}, {2, 24, 987}, {3, 16, -1}, {7, 16, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        drawAlways(c.draw);
        layer->createMonsters(mapObject(37, runnerX + 700, 150));
        Monster* actor = newestActor();
        ASSERT_NE(actor, nullptr);
        EXPECT_EQ(actor->getMonsterType(), c.kind);
        EXPECT_EQ(actor->getTag(), c.tag);
        EXPECT_EQ(listOf(actor), List::Prop);
        layer->clearNowMap();
    }
}

TEST_F(MonsterSpawning, RectangleKindsTakeTheirSizeIndexAndCount) {
    engine::ValueMap guide = mapObject(2, 100, 0);
    guide["index"] = 7;
    layer->createMonsters(guide);
    Monster* marker = newestActor();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->getContentSize(), engine::Size(40, 300));
    EXPECT_EQ(marker->getGuideIndex(), 7);

    engine::ValueMap gate = mapObject(202, 100, 0);
    gate["count"] = 30;
    layer->createMonsters(gate);
    EXPECT_EQ(newestActor()->getBonusCount(), 30);
    EXPECT_EQ(newestActor()->getContentSize(), engine::Size(40, 300));

    layer->createMonsters(mapObject(202, 100, 0));  // no "count": 0
    EXPECT_EQ(newestActor()->getBonusCount(), 0);
    layer->createMonsters(mapObject(201, 100, 0));
    EXPECT_EQ(newestActor()->getContentSize(), engine::Size(40, 300));
}

TEST_F(MonsterSpawning, RunSpawnsAreFiledByKind) {
    struct Case {
        int kind;
        List list;
        int tag;
        int guideIndex;
    };
    const int none = engine::Node::kInvalidTag;
    // The same kind can turn out differently than from a map: 24 has no tag here but 987 there, 36
    // has 988 here but none there, and 201 is filed nowhere instead of among the props. The guide
    // indexes of kinds 2 to 4 come out as 18 + kind, so 3 gives 21.
    const Case cases[] = {
        {2, List::Prop, none, 20}, {3, List::Prop, none, 21}, {4, List::Prop, none, 22},  {13, List::Prop, none, 0},
        {16, List::Prop, none, 0}, {24, List::Prop, none, 0}, {200, List::Prop, 989, 0},  {22, List::Prop, none, 0},
        {26, List::Prop, none, 0}, {36, List::Prop, 988, 0},  {201, List::None, none, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Without a boss a thrown bomb leaves at once; one stands by for kind 201.
        StaticMonster* boss = StaticMonster::create(Monster::Boss);
        boss->setPosition(runnerX + 600, 100);
        layer->addChild(boss, 1, Boss::kLayerTag);  // before the spawn in drawing order
        layer->createFlyMonsters(c.kind, engine::Vec2(runnerX + 100, 120));
        Monster* actor = newestActor();
        ASSERT_NE(actor, nullptr);
        EXPECT_EQ(actor->getMonsterType(), c.kind);
        EXPECT_EQ(actor->getTag(), c.tag);
        EXPECT_EQ(listOf(actor), c.list);
        EXPECT_EQ(actor->getGuideIndex(), c.guideIndex);
        // createFlyMonsters gets no size, so these three have a fixed 5 x 1000 instead of a map
        // object's width and height.
        if (c.kind <= 4) {
            EXPECT_EQ(actor->getContentSize(), engine::Size(5, 1000));
        }
        layer->clearNowMap();
        actor->removeFromParent();
        boss->removeFromParent();
    }
    for (int kind : {11, 12, 15, 101, 103, 105, 999}) {
        SCOPED_TRACE(kind);
        const size_t before = layer->getChildrenCount();
        layer->createFlyMonsters(kind, engine::Vec2(runnerX, 0));
        EXPECT_EQ(layer->getChildrenCount(), before);
    }
}

TEST_F(MonsterSpawning, SpawnedBubblePropsFlyIn) {
    for (int kind : {13, 16, 24}) {
        SCOPED_TRACE(kind);
        layer->createFlyMonsters(kind, engine::Vec2(runnerX, 50));
        EXPECT_EQ(newestActor()->getNumberOfRunningActions(), 1u);
        layer->clearNowMap();
    }
}

TEST_F(MonsterSpawning, ABulletStarts600PointsBeyondItsPointWithAnArrowAtTheRightEdge) {
    layer->setPositionX(-2000);
    layer->createFlyMonsters(Monster::Ghost, engine::Vec2(1000, 200));
    ASSERT_EQ(layer->getMonstersList().size(), 1u);
    Monster* bullet = layer->getMonstersList().front();
    EXPECT_EQ(bullet->getPosition(), engine::Vec2(1600, 200));
    const std::vector<Monster*> arrows = childrenOfKind(Monster::Arrow);
    ASSERT_EQ(arrows.size(), 1u);
    const Monster* arrow = arrows[0];
    EXPECT_EQ(arrow->getLocalZOrder(), 2);
    // The layer is 2000 points to the left, so the screen's right edge is screen.width + 2000 in
    // layer coordinates; the arrow's x lies 1.3 of its own widths before it.
    EXPECT_FLOAT_EQ(arrow->getPositionX(), screen.width + 2000 - 1.3f * arrow->getContentSize().width);
    EXPECT_FLOAT_EQ(arrow->getPositionY(), 200 + bullet->getContentSize().height / 2);
    // With a width of 0 the position check above would hold without testing the 1.3 factor.
    EXPECT_GT(arrow->getContentSize().width, 0);
    EXPECT_FALSE(listed(layer->getPropsList(), arrow) || listed(layer->getMonstersList(), arrow));

    // It is timed for (1000, 200): with the runner as far before that point as the
    // bullet is beyond it, the bullet closes at the runner's speed.
    layer->setPositionX(screen.width * run_rules::kRunnerScreenShare - 400);
    stepFrames(1);
    // 600 / speed is the number of frames the runner needs to reach the point, and the bullet
    // covers its own 600 in the same number. At a speed of 10 that is 60 frames, so one frame
    // takes it from 1600 to 1590.
    EXPECT_FLOAT_EQ(bullet->getPositionX(), 1600 - 600 / (600 / speed));
}

TEST_F(MonsterSpawning, TheFrameStepHandsOnAtMostFivePendingSpawnsOldestFirst) {
    for (int i = 0; i < 7; ++i) layer->queueSpawn(mapObject(11, 100.0f * i, 0));
    layer->spawnPendingMonsters();
    EXPECT_EQ(layer->getPendingSpawns().size(), 2u);
    ASSERT_EQ(layer->getPropsList().size(), 5u);
    float x = 0;
    // The five taken are those queued first, x 0 to 400, and they stand in the list in that order;
    // 500 and 600 wait for the next call.
    for (const Monster* coin : layer->getPropsList()) {
        EXPECT_EQ(coin->getPositionX(), x);
        x += 100;
    }
    layer->spawnPendingMonsters();
    EXPECT_TRUE(layer->getPendingSpawns().empty());
    EXPECT_EQ(layer->getPropsList().size(), 7u);

    // The layer's own frame step drains them too (and lays the course's first map).
    layer->queueSpawn(mapObject(15, 100, 0));
    layer->scheduleUpdate();
    stepFrames(1);
    ASSERT_FALSE(layer->getMonstersList().empty());
    EXPECT_EQ(layer->getMonstersList().front()->getMonsterType(), Monster::Spring);
    EXPECT_EQ(layer->getMonstersList().front()->getPositionX(), 100);
}

TEST_F(MonsterSpawning, ScoreImagesFloatAtHalfSizeInNoList) {
    struct Case {
        bool hintDue;
        int tag;
    };
    for (const Case& c : {Case{true, 985}, Case{false, -1}}) {
        SCOPED_TRACE(c.hintDue);
        // Set before the call, since the tag of the new label depends on it: 985 while the hint is
        // due, none otherwise.
        settings()->setBoolForKey("ADD_SCORE_GUIDE", c.hintDue);
        layer->createScoreImage(12, engine::Vec2(300, 40), 1);
        const std::vector<Monster*> labels = childrenOfKind(Monster::ScoreLabel);
        ASSERT_EQ(labels.size(), 1u);
        auto* label = static_cast<DynamicMonster*>(labels[0]);
        EXPECT_EQ(label->getScore(), 12);
        EXPECT_EQ(label->getFontKind(), 1);
        EXPECT_EQ(label->getScale(), 0.5f);
        EXPECT_EQ(label->getLocalZOrder(), 3);
        EXPECT_EQ(label->getTag(), c.tag);
        EXPECT_EQ(label->getPosition(), engine::Vec2(300, 40));
        // Keeps the count of labels at one for the next row, and at none for the zero score
        // checked after the loop.
        label->removeFromParent();
    }
    layer->createScoreImage(0, engine::Vec2(300, 40), 0);
    EXPECT_TRUE(childrenOfKind(Monster::ScoreLabel).empty());
}

TEST_F(MonsterSpawning, TheFirstScoreImageBringsTheMarkerOfItsHint) {
    layer->createGuideScoreImage(3, engine::Vec2(300, 40), 1);
    ASSERT_EQ(childrenOfKind(Monster::ScoreLabel).size(), 1u);
    EXPECT_EQ(childrenOfKind(Monster::ScoreLabel)[0]->getTag(), 986);
    ASSERT_EQ(layer->getPropsList().size(), 1u);
    const Monster* marker = layer->getPropsList().front();
    EXPECT_EQ(marker->getMonsterType(), Monster::Guide4);
    EXPECT_EQ(marker->getGuideIndex(), 22);
    EXPECT_EQ(marker->getPosition(), engine::Vec2(300, 40));
}

}  // namespace
