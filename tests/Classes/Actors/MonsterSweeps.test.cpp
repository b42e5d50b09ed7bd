/*
 * Checks how actors that are already on the course leave it or change: cleared around the runner,
 * pulled by the magnet, taken, kicked off, or dropped behind the screen. An actor is tied to the
 * course by two links, its place as a child of the layer and its entry in one of the layer's
 * lists, and the tests follow both. The lists hold bare pointers, so several tests keep a RefPtr
 * on an actor that they read after its removal. Reference counts show whether the layer has let go
 * of the extra reference that some map objects carry.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/armature/Armature.h"
#include "tests/Classes/Actors/MonsterFixture.h"

namespace {

class MonsterSweeps : public MonsterFixture {
protected:
    // Makes both links by hand, so a test can choose an actor's class and exact place without a
    // map object. The template hands back the type that was passed in.
    template <class T>
    T* file(GameLayer::ActorList& list, T* actor, float x, float y = 0) {
        place(actor, engine::Vec2(x, y));
        list.push_back(actor);
        return actor;
    }
};

TEST_F(MonsterSweeps, ClearScreenTakesHazardsWithinRangeExceptSprings) {
    struct Case {
        float offset;  // actor x - runner x
        Monster::M_Type kind;
        bool cleared;
    };
    // The range includes both ends: 480 on either side is cleared, 481 is not. The spring stands
    // right at the runner and still stays.
    const Case cases[] = {
        {-480, Monster::Stab, true},         {480, Monster::Ghost, true}, {481, Monster::Stab, false},
        {-481, Monster::FlyMonster, false},  {0, Monster::Spring, false}, {100, Monster::GhostSpawner, true},
        {200, Monster::GroundMonster, true},
    };
    // Keeps the cleared actors alive, as their parent is read after the layer has dropped them.
    std::vector<engine::RefPtr<Monster>> actors;
    for (const Case& c : cases) {
        Monster* actor = c.kind == Monster::Ghost ? static_cast<Monster*>(DynamicMonster::create(c.kind))
                                                  : StaticMonster::create(c.kind);
        actors.emplace_back(file(layer->getMonstersList(), actor, runnerX + c.offset));
    }
    layer->removeMonsters(480);
    for (size_t i = 0; i < actors.size(); ++i) {
        SCOPED_TRACE(cases[i].offset);
        EXPECT_EQ(listed(layer->getMonstersList(), actors[i].get()), !cases[i].cleared);
        EXPECT_EQ(actors[i]->getParent() == layer, !cases[i].cleared);
    }
    // The cleared ground monster leaves its effect and a fly star.
    EXPECT_EQ(childrenOfKind(Monster::Disappear).size(), 1u);
    EXPECT_EQ(childrenOfKind(Monster::FlyStar).size(), 1u);
    EXPECT_EQ(layer->getPropsList().size(), 1u);
}

TEST_F(MonsterSweeps, ClearedMonstersPayWithTheTeamBonus) {
    // Base score 10 (a table of ours): roles 20 %, team 30 %.
    usePropsItems(R"({"160030": {"integral": 10}, "160031": {"integral": 0}})");
    db()->init();  // reads the item table again
    // The label and the score use different bonuses: the label shows 10 + 20 % = 12, while the run
    // gets 10 + 30 % = 13, so 5 becomes 18.
    state()->roleScoreBonus = 20;
    state()->petScoreBonus = 10;
    state()->scoreBonusTotal = 30;
    state()->runScore = 5;
    file(layer->getMonstersList(), StaticMonster::create(Monster::FlyMonster), runnerX + 50, 200);
    layer->removeMonsters(480);
    EXPECT_FLOAT_EQ(state()->runScore, 18);
    const std::vector<Monster*> labels = childrenOfKind(Monster::ScoreLabel);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->getScore(), 12);
    EXPECT_EQ(labels[0]->getPosition(), engine::Vec2(runnerX + 50, 180));

    // A monster worth nothing shows no image but still drops its star.
    file(layer->getMonstersList(), StaticMonster::create(Monster::GroundMonster), runnerX + 50, 200);
    layer->removeMonsters(480);
    EXPECT_FLOAT_EQ(state()->runScore, 18);
    EXPECT_EQ(childrenOfKind(Monster::ScoreLabel).size(), 1u);
    EXPECT_EQ(childrenOfKind(Monster::FlyStar).size(), 2u);
}

TEST_F(MonsterSweeps, ClearScreenThrowsBlocksInRangeOffWithoutTurningTheirAnchor) {
    Monster* near = file(layer->getBlocksList(), StaticMonster::create(Monster::Block1), runnerX + 300, 64);
    Monster* far = file(layer->getBlocksList(), StaticMonster::create(Monster::Block2), runnerX + 900, 64);
    // The near block is off its list at once but stays on the layer until its flight ends; this
    // reference keeps it readable after that.
    engine::RefPtr<Monster> keep(near);
    layer->removeMonsters(480);
    EXPECT_FALSE(listed(layer->getBlocksList(), near));
    EXPECT_TRUE(listed(layer->getBlocksList(), far));
    EXPECT_EQ(near->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_EQ(near->getNumberOfRunningActions(), 1u);
    stepFrames(16);  // 0.25 s and a frame
    EXPECT_EQ(near->getParent(), nullptr);
    EXPECT_FLOAT_EQ(near->getRotation(), 720);
}

TEST_F(MonsterSweeps, TheMagnetCatchesPropsFromTheRunnerTo08ScreenWidthsAhead) {
    struct Case {
        float offset;
        bool caught;
    };
    const float reach = 0.8f * screen.width;
    // Both ends of the reach count as caught, while one point behind the runner or one past the
    // reach does not.
    const Case cases[] = {{-1, false}, {0, true}, {reach, true}, {reach + 1, false}, {300, true}};
    std::vector<Monster*> props;
    for (const Case& c : cases) {
        props.push_back(file(layer->getPropsList(), StaticMonster::create(Monster::Gold), runnerX + c.offset, 100));
    }
    // Kind does not matter; an object already pulled keeps its clock.
    Monster* pulled = file(layer->getPropsList(), StaticMonster::create(Monster::Sweet3), runnerX + 10, 100);
    // Its pull starts three frames early, so the magnet call below meets an object already in
    // flight. If that call started it afresh, its next step would be as small as a first one, and
    // the distance check at the end would fail.
    pulled->updateMagnetAction();
    stepFrames(3);
    const engine::Vec2 before = pulled->getPosition();
    layer->propsFlyToRole(0);
    for (size_t i = 0; i < props.size(); ++i) {
        SCOPED_TRACE(cases[i].offset);
        EXPECT_EQ(props[i]->getIsMagnet(), cases[i].caught);
    }
    stepFrames(1);
    // Its fourth frame pulls harder than a fresh start's first would.
    EXPECT_GT((pulled->getPosition() - before).length(), 1.0f);
}

TEST_F(MonsterSweeps, TakenObjectsLeaveTheirEffectInNoList) {
    struct Case {
        Monster::M_Type kind;
        int effect;  // 0: none
    };
    const Case cases[] = {
        {Monster::Gold, Monster::MoneyEffect},
        {Monster::Silver, Monster::MoneyEffect},
        {Monster::Sweet1, Monster::MoneyEffect3},
        {Monster::Sweet10, Monster::MoneyEffect3},
        {Monster::Sweet9, Monster::MoneyEffect3},
        {Monster::FlyMonster, Monster::Disappear},
        {Monster::GroundMonster, Monster::Disappear},
        {Monster::Sweet2Big, 0},
        {Monster::Stab, 0},
        {Monster::MagnetProp, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Placed on the layer but put in no list, so an entry found among the props afterwards
        // could only be the effect.
        Monster* taken = place(StaticMonster::create(c.kind), engine::Vec2(runnerX + 40, 120));
        layer->cacheMonsters(taken);
        EXPECT_EQ(taken->getParent(), nullptr);
        const std::vector<Monster*> effects = childrenOfKind(c.effect);
        if (c.effect == 0) {
            EXPECT_TRUE(childrenOfKind(Monster::MoneyEffect).empty());
            EXPECT_TRUE(childrenOfKind(Monster::MoneyEffect3).empty());
            EXPECT_TRUE(childrenOfKind(Monster::Disappear).empty());
            continue;
        }
        ASSERT_EQ(effects.size(), 1u);
        EXPECT_EQ(effects[0]->getPosition(), engine::Vec2(runnerX + 40, 120));
        EXPECT_EQ(effects[0]->getLocalZOrder(), 1);
        EXPECT_TRUE(layer->getPropsList().empty());
        // Gold and silver leave the same kind of effect, so one left behind would make the next
        // row count two.
        effects[0]->removeFromParent();
    }
    layer->cacheMonsters(nullptr);
}

TEST_F(MonsterSweeps, EffectsGoAfterTheirFirstLoopAndAreNotTouchedAfterwards) {
    for (int kind : {Monster::MoneyEffect, Monster::MoneyEffect3, Monster::Disappear}) {
        SCOPED_TRACE(kind);
        Monster* effect = place(StaticMonster::create(static_cast<Monster::M_Type>(kind)), engine::Vec2(100, 100));
        ASSERT_NE(effect->getArmature(), nullptr);
        EXPECT_EQ(effect->getArmature()->getCurrentMovementName(), "star");
        EXPECT_EQ(effect->getArmature()->getAnchorPoint(), engine::Vec2(-0.5f, -1));
        const engine::Armature* body = effect->getArmature();
        // Length in frames times seconds per frame: a length of 30 at 1/60 s would be 0.5 s, so 30
        // steps at 60 a second. It is read before the effect goes, because the armature goes with
        // it.
        const float loopSeconds =
            static_cast<float>(body->getArmatureData().findMovement("star")->length) * body->getFrameInterval();
        const int loopFrames = static_cast<int>(std::ceil(loopSeconds * 60));
        // Held by nobody but the layer: once it goes it is freed at the frame's end,
        // and nothing may reach it afterwards (checked by the sanitizer build).
        int frames = 0;
        // Asks the layer by kind instead of using the effect pointer, which may be freed by then.
        // The cap of 600 ends the loop if the effect stays for good.
        while (!childrenOfKind(kind).empty() && frames < 600) {
            stepFrames(1);
            ++frames;
        }
        EXPECT_GE(frames, loopFrames - 1);
        EXPECT_LE(frames, loopFrames + 2);  // after its first loop, not a later one
        stepFrames(3);
    }
}

TEST_F(MonsterSweeps, ASpawnerFiringWhileTheMonsterListIsWalkedKeepsTheWalkValid) {
    for (int i = 0; i < 4; ++i) {
        file(layer->getMonstersList(), StaticMonster::create(Monster::GhostSpawner), runnerX + 100.0f * i);
    }
    // The runner's walk: every spawner fires a bullet and leaves the list.
    int visited = 0;
    GameLayer::ActorList& monsters = layer->getMonstersList();
    for (auto it = monsters.begin(); it != monsters.end();) {
        Monster* actor = *it;
        ++visited;
        if (actor->getMonsterType() == Monster::GhostSpawner) {
            // Adds to the list being walked while the iterator points into it. This works only as
            // long as ActorList keeps iterators valid on push_back, as a linked list does and a
            // vector does not.
            layer->createFlyMonsters(Monster::Ghost, actor->getPosition());
            it = monsters.erase(it);
        } else {
            ++it;
        }
    }
    EXPECT_EQ(visited, 8);  // the four bullets join the walk at its end
    EXPECT_EQ(monsters.size(), 4u);
    for (const Monster* bullet : monsters) EXPECT_EQ(bullet->getMonsterType(), Monster::Ghost);
}

TEST_F(MonsterSweeps, APickupAddingAMarkerWhileThePropListIsWalkedKeepsTheWalkValid) {
    for (int i = 0; i < 3; ++i) file(layer->getPropsList(), DynamicMonster::create(Monster::TeamPickup), 100.0f * i);
    GameLayer::ActorList& props = layer->getPropsList();
    std::erase_if(props, [&](Monster* prop) {
        // The walk can reach the markers that it adds itself, and this test keeps them in the
        // list.
        if (prop->getMonsterType() != Monster::TeamPickup) return false;
        layer->createGuideScoreImage(5, prop->getPosition(), 1);
        // Takes the node off the layer; the list entry goes through the returned true. If the
        // entry were also erased in here, the walk would lose its place.
        layer->cacheMonsters(prop);
        return true;
    });
    ASSERT_EQ(props.size(), 3u);
    for (const Monster* marker : props) EXPECT_EQ(marker->getMonsterType(), Monster::Guide4);
}

TEST_F(MonsterSweeps, ClearingDropsRealActorsAtTheLeftEdgeAndReleasesTheExtraReference) {
    // Layer at x -1000: the screen's left edge is layer x 1000.
    layer->setPositionX(-1000);
    struct Case {
        int type;
        float right;  // right edge in layer coordinates
        bool gone;
    };
    // An actor goes once its right edge is at or left of 1000, so 1000 goes and 1000.5 stays.
    const Case cases[] = {{281, 1000, true}, {1111, 1000.5f, false}, {11, 999, true}, {17, 1001, false}};
    std::vector<engine::RefPtr<Monster>> kept;
    for (const Case& c : cases) {
        // Place it by its width once it exists.
        layer->createMonsters({{"type", c.type}, {"x", 0.0f}, {"y", 0.0f}});
        Monster* actor = nullptr;
        for (auto* list : {&layer->getPropsList(), &layer->getBlocksList(), &layer->getMonstersList()}) {
            for (Monster* entry : *list) {
                if (entry->getMonsterType() == c.type) actor = entry;
            }
        }
        ASSERT_NE(actor, nullptr) << c.type;
        ASSERT_GT(actor->getContentSize().width, 0) << c.type;
        // The position is the left edge here, so the width is taken off: at a width of 60 a right
        // edge of 1000.5 needs x 940.5.
        actor->setPositionX(c.right - actor->getContentSize().width);
        kept.emplace_back(actor);
    }
    layer->clearOldMap();
    stepFrames(1);  // the removed nodes' own references are let go at the frame's end
    for (size_t i = 0; i < kept.size(); ++i) {
        SCOPED_TRACE(cases[i].type);
        EXPECT_EQ(kept[i]->getParent() == nullptr, cases[i].gone);
        // Gone: only the test holds it. Staying: the layer as parent, plus its extra reference for 1111.
        const unsigned expected = cases[i].gone ? 1 : (cases[i].type == 1111 ? 3 : 2);
        EXPECT_EQ(kept[i]->getReferenceCount(), expected);
    }
    layer->clearNowMap();
    stepFrames(1);
    for (const auto& actor : kept) EXPECT_EQ(actor->getReferenceCount(), 1u);
}

TEST_F(MonsterSweeps, TheExtraReferenceKeepsALiftedActorUntilItGoesForGood) {
    layer->createMonsters({{"type", 281}, {"x", 100.0f}, {"y", 0.0f}});
    Monster* sweet = layer->getPropsList().front();
    engine::RefPtr<Monster> watch(sweet);
    // The tutorial lifts it into the scene and later puts it back.
    sweet->removeFromParentAndCleanup(false);
    scene->addChild(sweet, 9999);
    stepFrames(1);
    // This test queues nothing; the step is run because it must not release the extra reference of
    // an actor that is away from the layer.
    layer->spawnPendingMonsters();
    EXPECT_EQ(sweet->getReferenceCount(), 3u);  // scene, extra reference, test
    sweet->removeFromParentAndCleanup(false);
    layer->addChild(sweet, 1);
    // Taken: it goes for good and the extra reference with it.
    layer->getPropsList().remove(sweet);
    layer->cacheMonsters(sweet);
    stepFrames(1);
    EXPECT_EQ(sweet->getReferenceCount(), 1u);
}

TEST_F(MonsterSweeps, ABlockKickedOffTheCourseLetsGoOfItsExtraReference) {
    layer->createMonsters({{"type", 1111}, {"x", runnerX + 100}, {"y", 0.0f}});
    Monster* block = layer->getBlocksList().front();
    engine::RefPtr<Monster> watch(block);
    layer->removeBlock(block);
    // Without the scheduled update nothing would run the frame step that releases the reference
    // after the flight.
    layer->scheduleUpdate();
    stepFrames(20);  // the flight ends and the frame step lets go
    EXPECT_EQ(block->getParent(), nullptr);
    EXPECT_EQ(block->getReferenceCount(), 1u);
}

}  // namespace
