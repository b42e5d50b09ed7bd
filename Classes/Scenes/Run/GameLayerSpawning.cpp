// Course actors: turning map objects and run events into actors, filing them in
// the three lists, their removal with an effect, the magnet and the clear-screen sweeps.
#include <cmath>

#include "Actors/DynamicMonster.h"
#include "Actors/Pet.h"
#include "Actors/Role.h"
#include "Actors/StaticMonster.h"
#include "Data/GlobalData.h"
#include "Run/CourseTag.h"
#include "Scenes/Run/GameLayer.h"
#include "Services/RandomSource.h"
#include "engine/actions/Actions.h"
#include "engine/storage/UserSettings.h"

namespace {

constexpr const char* kScoreGuideSetting = "ADD_SCORE_GUIDE";

// createMonsters draws from this table with a literal modulus of 4, so a change in its length has
// to be made there too.
constexpr Monster::M_Type kRandomProps[] = {Monster::FlyProp, Monster::ProtectProp, Monster::InvincibleProp,
                                            Monster::MagnetProp};
constexpr float kMarkerWidth = 5, kMarkerHeight = 1000;  // points, the spawned guide markers
constexpr int kBombGuideIndex = 20;                      // guide markers 2, 3, 4 show hints 20, 21, 22
constexpr float kBulletLead = 600;                       // points a bullet starts beyond the point it is timed for
constexpr float kArrowInsetWidths = 1.3f;                // arrow widths between the arrow and the right screen edge
constexpr float kMagnetReachShare = 0.8f;                // of the screen width ahead of the runner
constexpr float kScoreImageScale = 0.5f;
constexpr float kRoleImageDrop = 20;                      // points below the defeated monster
constexpr float kPetImageRight = 20, kPetImageDrop = 60;  // points from the defeated monster

// A block thrown off the course by the clear-screen sweep.
constexpr float kKickSeconds = 0.25f;
constexpr float kKickControlDx = 500, kKickControlDy = 300;
// The x is an offset from the block, but the y is an absolute height in the layer, so kicked
// blocks end at one height wherever they stood.
constexpr float kKickEndDx = 1200, kKickEndY = 100;
constexpr float kKickTurn = 720;  // degrees

engine::Size markerSize(const engine::ValueMap& object) {
    return {engine::valueAt(object, "width").asFloat(), engine::valueAt(object, "height").asFloat()};
}

// Names the list that will own the pointer. None also works as a filter: createMonsters stops on
// it before an actor is made.
enum class CourseList { None, Monster, Prop, Block };

/// The list a course object of this kind is filed in; None for kinds the course does not place.
CourseList courseListOf(int kind) {
    if (Monster::isBlock(kind)) return CourseList::Block;
    switch (kind) {
        case Monster::Spring:
        case Monster::Stab:
        case Monster::FlyMonster:
        case Monster::GroundMonster:
        case Monster::GhostSpawner:
            return CourseList::Monster;
        case Monster::Guide2:
        case Monster::Gold:
        case Monster::Silver:
        case Monster::FlyProp:
        case Monster::ProtectProp:
        case Monster::MagnetProp:
        case Monster::Sweet1:
        case Monster::InvincibleProp:
        case Monster::TeamPickup:
        case Monster::BossBomb:
        case Monster::BonusGate:
        case Monster::Sweet2Big:
            return CourseList::Prop;
        default:
            // The bounds follow the enumerators' values, not the numbers in their names: Sweet10
            // has to be the lowest and Sweet9 the highest of the run.
            return kind >= Monster::Sweet10 && kind <= Monster::Sweet9 ? CourseList::Prop : CourseList::None;
    }
}

/// Invisible course rectangles that take the map object's size.
bool isRectangleKind(int kind) {
    return kind == Monster::Guide2 || kind == Monster::BossBomb || kind == Monster::BonusGate;
}

/// The effect left where an actor of this kind was taken or killed, or 0 for none.
int effectFor(int kind) {
    // The caller uses the result as a condition, so 0 must stay free to mean no effect.
    if (kind == Monster::Gold || kind == Monster::Silver) return Monster::MoneyEffect;
    if (kind == Monster::Sweet1 || (kind >= Monster::Sweet10 && kind <= Monster::Sweet9)) return Monster::MoneyEffect3;
    if (kind == Monster::FlyMonster || kind == Monster::GroundMonster) return Monster::Disappear;
    return 0;
}

// The percentage comes on top of the score: 200 with 15 percent adds 230. Dividing by 100.0 keeps
// the fraction that integer division would lose.
void addRunScore(int score, int percent) {
    GlobalData* state = GlobalData::getInstance();
    state->runScore = static_cast<float>(state->runScore + score * (1 + percent / 100.0));
}

/// A floating score text at half size, not yet added; null for a value below 1.
DynamicMonster* scoreLabel(int value, const engine::Vec2& position, int fontKind) {
    DynamicMonster* label = DynamicMonster::create(Monster::ScoreLabel, value, fontKind);
    if (!label) return nullptr;
    label->setPosition(position);
    label->setScale(kScoreImageScale);
    return label;
}

}  // namespace

// Accepts null, so callers can pass a fresh create result and test once. It adds the actor to the
// layer but files it in no list; a caller that wants it swept, paused or drawn by the magnet must
// do that itself.
bool GameLayer::placeActor(Monster* actor, const engine::Vec2& position) {
    if (!actor) return false;
    actor->setPosition(position);
    addChild(actor, kActorZ);
    return true;
}

void GameLayer::createMonsters(engine::ValueMap object) {
    int kind = engine::valueAt(object, "type").asInt();
    // The random kind is settled first, so that filing and tagging below see the drawn kind. A
    // draw of InvincibleProp, for example, gets the giant prop's tag as well.
    if (kind == Monster::RandomProp) kind = kRandomProps[RandomSource::next() % 4];
    const auto type = static_cast<Monster::M_Type>(kind);
    const engine::Vec2 position(engine::valueAt(object, "x").asFloat(), engine::valueAt(object, "y").asFloat());

    const CourseList filed = courseListOf(kind);
    if (filed == CourseList::None) return;
    // The cast gives both branches of the conditional the common type Monster*, which two sibling
    // class pointers would not have.
    Monster* actor =
        kind == Monster::TeamPickup ? static_cast<Monster*>(DynamicMonster::create(type)) : StaticMonster::create(type);
    if (!actor) return;
    if (isRectangleKind(kind)) actor->setContentSize(markerSize(object));
    if (kind == Monster::Guide2) actor->setGuideIndex(engine::valueAt(object, "index").asInt());
    if (kind == Monster::BonusGate) actor->setBonusCount(engine::valueAt(object, "count").asInt());
    placeActor(actor, position);
    if (kind == Monster::InvincibleProp) actor->setTag(course_tag::kGiantProp);
    if (kind == Monster::Sweet2Big || kind == Monster::Block3Alt) {
        actor->setTag(course_tag::kCompanion);
        // The held reference keeps this actor alive after it leaves its parent, until
        // releaseDepartedActors next runs.
        heldActors.emplace_back(actor);
    }
    (filed == CourseList::Monster ? monsters : filed == CourseList::Block ? blocks : props).push_back(actor);
}

// Creates actors for run events at a point in layer coordinates. Kinds without a case are ignored,
// and each case decides for itself whether the actor is filed.
void GameLayer::createFlyMonsters(int kind, const engine::Vec2& position) {
    const auto type = static_cast<Monster::M_Type>(kind);
    switch (kind) {
        case Monster::Guide2:
        case Monster::Guide3:
        case Monster::Guide4: {
            StaticMonster* marker = StaticMonster::create(type);
            if (!placeActor(marker, position)) return;
            marker->setContentSize(engine::Size(kMarkerWidth, kMarkerHeight));
            // Relies on the three guide kinds having consecutive values: Guide3 is one past
            // Guide2, so it gets index 21.
            marker->setGuideIndex(kBombGuideIndex + kind - Monster::Guide2);
            props.push_back(marker);
            break;
        }
        case Monster::FlyProp:
        case Monster::MagnetProp:
        case Monster::InvincibleProp: {
            StaticMonster* prop = StaticMonster::create(type);
            if (!placeActor(prop, position)) return;
            props.push_back(prop);
            prop->updatePropAction();
            break;
        }
        case Monster::BombPickup: {
            StaticMonster* pickup = StaticMonster::create(type);
            if (!placeActor(pickup, position)) return;
            pickup->setTag(course_tag::kBombPickup);
            props.push_back(pickup);
            break;
        }
        case Monster::Ghost: {
            DynamicMonster* bullet = DynamicMonster::create(type);
            if (!bullet) return;
            // The bullet remembers the requested point but starts further right: for x 2000 it is
            // placed at 2600.
            bullet->setBulletPoint(position);
            placeActor(bullet, position + engine::Vec2(kBulletLead, 0));
            monsters.push_back(bullet);
            if (DynamicMonster* arrow = DynamicMonster::create(Monster::Arrow)) {
                // The right screen edge in layer coordinates is the screen width minus the layer's
                // x. With width 1136, the layer at -3000 and an arrow 50 wide, x is 4136 - 65 =
                // 4071.
                const float x = screenSize.width - getPositionX() - kArrowInsetWidths * arrow->getContentSize().width;
                arrow->setPosition(x, position.y + bullet->getContentSize().height / 2);
                addChild(arrow, kArrowZ);
            }
            break;
        }
        case Monster::FlyStar:
        case Monster::BounceGold:
        case Monster::TeamPickup: {
            DynamicMonster* actor = DynamicMonster::create(type);
            if (!placeActor(actor, position)) return;
            // The tag lets changePropLayer find the pickup when the tutorial lifts it.
            if (kind == Monster::TeamPickup) actor->setTag(course_tag::kTeamPickup);
            props.push_back(actor);
            break;
        }
        case Monster::BossBomb:
            // This bomb is placed without being filed, so passes over the three lists do not see
            // it. The same kind from a map object is a sized rectangle filed with the props.
            placeActor(DynamicMonster::create(type), position);
            break;
        default:
            break;
    }
}

// Removes the node from the layer but not from the lists, so a listed actor's pointer must be
// erased beforehand, as removeMonsters does. The effect is placed while the actor's position can
// still be read, because removal may destroy it.
void GameLayer::cacheMonsters(engine::Node* node) {
    if (!node) return;
    if (auto* actor = dynamic_cast<Monster*>(node)) {
        if (const int effect = effectFor(actor->getMonsterType())) {
            placeActor(StaticMonster::create(static_cast<Monster::M_Type>(effect)), actor->getPosition());
        }
    }
    node->removeFromParentAndCleanup(true);
    releaseDepartedActors();
}

// Reaches only forward: with the runner at 1000 and a screen 1000 wide, props from x 1000 to 1800
// are drawn. One already under the magnet is skipped, so its action is not started again.
void GameLayer::propsFlyToRole(float) {
    const float runner = getRunnerX();
    const float reach = kMagnetReachShare * screenSize.width;
    for (Monster* prop : props) {
        const float ahead = prop->getPositionX() - runner;
        if (!prop->getIsMagnet() && ahead >= 0 && ahead <= reach) prop->updateMagnetAction();
    }
}

// Sweeps by horizontal distance on both sides of the runner, whatever the height. Springs stay,
// other monsters go through cacheMonsters, and blocks are thrown off without score.
void GameLayer::removeMonsters(float range) {
    const float runner = getRunnerX();
    auto inRange = [&](const Monster* actor) { return std::fabs(actor->getPositionX() - runner) <= range; };
    const GlobalData* state = GlobalData::getInstance();
    for (auto it = monsters.begin(); it != monsters.end();) {
        Monster* actor = *it;
        if (!inRange(actor) || actor->getMonsterType() == Monster::Spring) {
            ++it;
            continue;
        }
        const int kind = actor->getMonsterType();
        if (kind == Monster::FlyMonster || kind == Monster::GroundMonster) {
            const int s = actor->getScore();
            const engine::Vec2 at = actor->getPosition();
            if (s > 0) {
                // The labels only display numbers; the run's score is added separately below. With
                // a score of 100 and a runner bonus of 25 this one shows 125.
                createScoreImage(static_cast<int>(s * (1 + state->roleScoreBonus / 100.0)),
                                 at - engine::Vec2(0, kRoleImageDrop), 0);
                if (getPet()) {
                    const Role* runner = getRole();
                    const int doubled = runner && runner->isScoreImageX2() ? 2 * s : 0;
                    // The pet's label shows its own share plus twice the score while the runner's
                    // doubling is on: a score of 100 with a pet bonus of 30 gives 30 + 200 = 230.
                    createScoreImage(static_cast<int>((s * state->petScoreBonus) / 100.0) + doubled,
                                     at + engine::Vec2(kPetImageRight, -kPetImageDrop), 1);
                }
            }
            addRunScore(s, state->scoreBonusTotal);
            // Stars are filed with the props, so the monsters list does not change under the
            // iterator. A kind filed with the monsters could not be created here without
            // endangering the loop.
            createFlyMonsters(Monster::FlyStar, at);
        }
        // The erase hands back the next position and takes the pointer out of the list before
        // cacheMonsters can destroy the actor.
        it = monsters.erase(it);
        cacheMonsters(actor);
    }
    for (auto it = blocks.begin(); it != blocks.end();) {
        Monster* block = *it;
        if (!inRange(block)) {
            ++it;
            continue;
        }
        const float x = block->getPositionX();
        const float y = block->getPositionY();
        // The same point serves as both control points. A block at (2000, 150) bends toward (2500,
        // 450) and ends at (3200, 100).
        const engine::Vec2 control(x + kKickControlDx, y + kKickControlDy);
        const engine::BezierConfig flight{control, control, engine::Vec2(x + kKickEndDx, kKickEndY)};
        block->runAction(
            engine::Sequence::create(engine::Spawn::create(engine::BezierTo::create(kKickSeconds, flight),
                                                           engine::RotateBy::create(kKickSeconds, kKickTurn)),
                                     engine::RemoveSelf::create()));
        // The pointer leaves the list as the flight starts, since the action removes the block by
        // itself later. A block in flight is therefore not thrown a second time by another sweep.
        it = blocks.erase(it);
    }
}

void GameLayer::createScoreImage(int value, const engine::Vec2& position, int fontKind) {
    DynamicMonster* label = scoreLabel(value, position, fontKind);
    if (!label) return;
    // A setting that was never written counts as true, so labels carry the tag until it is stored
    // as false. The tag is how changePropLayer finds them.
    if (engine::UserSettings::getInstance()->getBoolForKey(kScoreGuideSetting, true))
        label->setTag(course_tag::kScoreGuide);
    addChild(label, kScoreImageZ);
}

// Along with the label it drops a Guide4 marker at the same point, which carries hint 22. When no
// label is made, there is no marker either.
void GameLayer::createGuideScoreImage(int value, const engine::Vec2& position, int fontKind) {
    DynamicMonster* label = scoreLabel(value, position, fontKind);
    if (!label) return;
    addChild(label, kScoreImageZ, course_tag::kFirstScore);
    createFlyMonsters(Monster::Guide4, position);
}

// Spreads the making of a map's actors over several calls, in the order they were queued. The
// limit counts objects taken, so one that yields no actor still uses up a turn.
void GameLayer::spawnPendingMonsters() {
    releaseDepartedActors();
    for (int i = 0; i < kSpawnsPerFrame && !pendingSpawns.empty(); ++i) {
        // The object is moved out first, because popping destroys the queue's front element.
        engine::ValueMap object = std::move(pendingSpawns.front());
        pendingSpawns.pop_front();
        createMonsters(std::move(object));
    }
}

// Having no parent is the sole test for letting go, so a held actor on its way between two parents
// must not be parentless when this runs.
void GameLayer::releaseDepartedActors() {
    std::erase_if(heldActors, [](const engine::RefPtr<engine::Node>& actor) { return actor->getParent() == nullptr; });
}

engine::Vec2 GameLayer::getMagnetTarget() const {
    const Role* runner = getRole();
    // Without a runner, the place it would hold, at the layer's bottom.
    if (!runner) return {getRunnerX(), 0};
    // While the pet draws all props they fly to it, still raised by the runner's half height.
    const Pet* pet = getPet();
    // The half height is added to either position: a runner at y 200 that is 100 tall gives a
    // target at y 250.
    const engine::Vec2 at = pet && pet->isGetAllProps() ? pet->getPosition() : runner->getPosition();
    return at + engine::Vec2(0, runner->getContentSize().height / 2);
}

// Gives 0 without a runner, so callers need no null test of their own.
float GameLayer::getRunnerWidth() const {
    const Role* runner = getRole();
    return runner ? runner->getContentSize().width : 0;
}
