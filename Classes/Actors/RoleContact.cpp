// The runner's contacts with the course objects: what each pick-up does, how
// monsters are stomped, dashed through, kicked by the giant, held off by the
// shield or kill, and how everything collected or defeated pays into the run score
// with the team's bonus percents.
#include <algorithm>

#include "Actors/Monster.h"
#include "Actors/Pet.h"
#include "Actors/Role.h"
#include "Data/GlobalData.h"
#include "Data/TaskManger.h"
#include "Run/RunWorld.h"
#include "Services/RandomSource.h"
#include "Services/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/storage/UserSettings.h"

namespace {

constexpr const char* kScoreGuideSetting = "ADD_SCORE_GUIDE";

// Score images, offsets from the scoring object in points.
constexpr float kRunnerImageDrop = 20;
constexpr float kPetImageRight = 20, kPetImageDrop = 60;
constexpr int kRunnerFont = 0, kPetFont = 1;

// Daily-task keys of the pick-ups.
constexpr int kTaskKeySilver = 160006;
constexpr int kTaskKeyGold = 160005;
constexpr int kTaskKeyFlyStar = 160007;
constexpr int kTaskNoKey = -1;

// The bonus gauge, in percent.
constexpr int kGaugeFull = 100;
constexpr int kGaugeFullEarly = 72;
constexpr int kBigSweetStep = 10;
constexpr int kSmallSweetStep = 1;

constexpr float kGhostSpawnReach = 1.3f;                               // screen widths ahead at which a spawner fires
constexpr float kSpringThrow = 1.2f;                                   // of the jump speed
constexpr float kStompThrow = 0.6f;                                    // of the jump speed
constexpr float kSpringSquash = 0.5f;                                  // vertical scale
constexpr float kSpringSquashTime = 0.1f, kSpringReboundTime = 0.05f;  // seconds
constexpr unsigned kShieldBlinks = 8;

void task(int amount, int key, int kind) {
    TaskManger::getInstance()->checkTaskNum(amount, key, kind);
}

void addRunScore(double amount) {
    GlobalData* state = GlobalData::getInstance();
    state->runScore = static_cast<float>(state->runScore + amount);
}

/// The run score's share of a base score: s x (1 + T / 100).
double teamShare(int score) {
    // A score of 50 with a bonus total of 30 gives 65. Dividing by 100.0 keeps the fraction even
    // when the percent is a whole number.
    return score * (1 + GlobalData::getInstance()->scoreBonusTotal / 100.0);
}

bool isSweet(int kind) {
    // Anything between Sweet10 and Sweet9 in the enum counts, so a kind inserted between them
    // becomes a sweet.
    return kind == Monster::Sweet1 || kind == Monster::Sweet2Big ||
           (kind >= Monster::Sweet10 && kind <= Monster::Sweet9);
}

/// The runner's image and, with a pet, the pet's (plus `petExtra`); nothing for a
/// base score of 0. `explainFirst`: while the score hint is due, the pet's image is
/// the one the hint explains.
void showScoreImages(RunWorld& layer, int score, const engine::Vec2& at, int petExtra, bool explainFirst) {
    if (score <= 0) return;
    const GlobalData* state = GlobalData::getInstance();
    // Images show whole points, cut off and not rounded: 25 with a role bonus of 10 percent shows
    // 27, while the run score keeps its fraction.
    layer.createScoreImage(static_cast<int>(score * (1 + state->roleScoreBonus / 100.0)),
                           at - engine::Vec2(0, kRunnerImageDrop), kRunnerFont);
    if (!layer.getPet()) return;
    // The pet's image shows only its bonus share: 25 at 30 percent is 7, and petExtra is added
    // after the cut.
    const int petValue = static_cast<int>((score * state->petScoreBonus) / 100.0) + petExtra;
    const engine::Vec2 petAt = at + engine::Vec2(kPetImageRight, -kPetImageDrop);
    engine::UserSettings* settings = engine::UserSettings::getInstance();
    // An image too small to show (below 1) keeps the hint for the next one.
    if (explainFirst && petValue >= 1 && settings->getBoolForKey(kScoreGuideSetting, true)) {
        layer.createGuideScoreImage(petValue, petAt, kPetFont);
        settings->setBoolForKey(kScoreGuideSetting, false);
    } else {
        layer.createScoreImage(petValue, petAt, kPetFont);
    }
}

}  // namespace

RunWorld* Role::contactWorld() const {
    return RunWorld::around(*this);
}

void Role::examRoleCollisionWithProps() {
    // The runner's own walk needs it to be on the layer. collectPropsIn asks contactWorld instead,
    // so a pet can still collect while the runner is lifted off.
    if (state == PState::Dead || !runWorld()) return;
    collectPropsIn(boundingBox());
}

void Role::collectPropsIn(const engine::Rect& box, int onlyKind) {
    RunWorld* layer = contactWorld();
    if (!layer) return;
    RunWorld::ActorList& props = layer->getPropsList();
    for (auto it = props.begin(); it != props.end();) {
        Monster* prop = *it;
        const bool wanted = onlyKind < 0 || prop->getMonsterType() == onlyKind;
        if (!wanted || !prop->getBoundingBox().intersectsRect(box)) {
            ++it;
            continue;
        }
        // Taken out first, because processing removes the prop from the layer and the list must
        // not keep a dead pointer. erase returns the next entry, so the loop does not step here.
        it = props.erase(it);
        processPropsCollisionwithRole(prop);
    }
}

// Kinds that leave the switch by break are paid and removed at the end. Guides and a bonus gate
// with enough coins remove the prop themselves and return without its score.
void Role::processPropsCollisionwithRole(Monster* prop) {
    RunWorld* layer = contactWorld();
    if (!prop || !layer) return;
    SoundManager* sound = SoundManager::sharedSoundManager();
    const int kind = prop->getMonsterType();
    const int score = prop->getScore();
    const engine::Vec2 at = prop->getPosition();
    // Everything below reads the prop before this removes it.
    auto paid = [&] {
        addRunScore(teamShare(score));
        layer->cacheMonsters(prop);
    };
    switch (kind) {
        case Monster::Silver:
            sound->playSliverSound(false);
            task(1, kTaskKeySilver, TaskManger::kItemCollected);
            ++coinCount;
            break;
        case Monster::Gold:
        case Monster::BounceGold:
            sound->playCoinSound(false);
            task(1, kTaskKeyGold, TaskManger::kItemCollected);
            ++coinCount;
            break;
        case Monster::FlyStar: {
            sound->playCoinSound(false);
            // The doubling adds twice the score on top of the normal share, without team percents:
            // 50 points with no team bonus pay 50 + 100 = 150.
            const int extra = info.doubleFlyStar ? 2 * score : 0;
            showScoreImages(*layer, score, at, extra, false);
            task(1, kTaskKeyFlyStar, TaskManger::kItemCollected);
            addRunScore(extra);
            break;
        }
        case Monster::BombPickup:
            sound->playItemSound(false);
            layer->createFlyMonsters(Monster::BossBomb, at);
            break;
        case Monster::TeamPickup:
            sound->playItemSound(false);
            showScoreImages(*layer, score, at, 0, true);
            if (!deathFly) layer->addRoleTeam();
            break;
        case Monster::FlyProp:
            sound->playItemSound(false);
            // Without the state test a second prop would restart a running dash, as setRoleState
            // re-arms Fly.
            if (state != PState::Fly && !layer->roleIsinBonusMap()) setRoleState(PState::Fly, info.dashTime);
            break;
        case Monster::ProtectProp:
            sound->playItemSound(false);
            // A false result is ignored: with the shield already up the prop is still used up and
            // paid.
            setRoleProtectedProp();
            break;
        case Monster::MagnetProp:
            sound->playItemSound(false);
            // A running magnet is not extended.
            if (!magnetOn) {
                magnetOn = true;
                magnetTimer = 0;
                magnetDuration = info.magnetTime;
            }
            break;
        case Monster::InvincibleProp:
            sound->playItemSound(false);
            if (state != PState::Fly && !invincible) takeGiantProp(*layer);
            break;
        case Monster::Guide2:
        case Monster::Guide3:
        case Monster::Guide4: {
            // The index is read before cacheMonsters, after which the prop may not be used.
            const int guideIndex = prop->getGuideIndex();
            layer->cacheMonsters(prop);
            layer->showGuideByIndex(guideIndex);
            return;
        }
        case Monster::BossBomb:
            coinCount = 0;  // the course's coin-count reset
            break;
        case Monster::BonusGate:
            // coinCount holds the silver, gold and sweets since its last reset. With 30 needed, 30
            // opens the bonus and 29 only pays the gate's own score.
            if (coinCount >= prop->getBonusCount()) {
                layer->cacheMonsters(prop);
                layer->showBonus(coinCount);
                return;
            }
            break;  // too few coins: the gate goes without a reward
        default:
            if (isSweet(kind)) {
                sound->playItemSound(false);
                ++coinCount;
                bonusGaugeStep(*layer, kind);
            }
            break;
    }
    paid();
}

void Role::takeGiantProp(RunWorld& layer) {
    invincibleTimer = 0;
    invincibleDuration = info.giantTime;
    becomeGiant(true);
    // setRoleState shakes the layer only on entering Running, so a runner already there needs this
    // call; one in the air starts the shake when it next runs.
    if (state == PState::Running) shakeLayer();
}

void Role::bonusGaugeStep(RunWorld& layer, int kind) {
    // While the bonus map is ready or deathFly is set, a sweet counts neither for the gauge nor
    // for runSweets.
    if (layer.isReadyForBonusMap() || deathFly) return;
    GlobalData* global = GlobalData::getInstance();
    if (kind == Monster::Sweet2 || kind == Monster::Sweet2Big) {
        global->bonusProgress += kBigSweetStep;
    } else if (kind == Monster::Sweet1) {
        global->bonusProgress += kSmallSweetStep;
    }
    global->runSweets += 1;
    // With earlyBonus the goal is 72: from 68 a big step gives 78, which is cut back to 72.
    const int goal = info.earlyBonus ? kGaugeFullEarly : kGaugeFull;
    if (global->bonusProgress < goal) {
        layer.showBonusProgress(global->bonusProgress);
        return;
    }
    // A gauge filled during a start dash stays full until the next sweet after it.
    global->bonusProgress = goal;
    layer.showBonusProgress(goal);
    if (!startFly) layer.readyForBonusMap();
}

void Role::examRoleCollisionWithMonsters() {
    RunWorld* layer = runWorld();
    if (state == PState::Dead || !layer) return;
    engine::Rect box = boundingBox();
    if (invincible || state == PState::Fly) {
        // removeBlock takes the block and its neighbours out of the list: one per frame.
        RunWorld::ActorList& blocks = layer->getBlocksList();
        auto met = std::find_if(blocks.begin(), blocks.end(),
                                [&](const Monster* block) { return block->getBoundingBox().intersectsRect(box); });
        if (met != blocks.end()) layer->removeBlock(*met);
    }
    RunWorld::ActorList& monsters = layer->getMonstersList();
    for (auto it = monsters.begin(); it != monsters.end();) {
        Monster* monster = *it;
        const engine::Vec2 before = getPosition();
        const Contact contact = touchMonster(*layer, monster, box);
        // The end of a dash may have cleared the lists, so the iterator must not be used again
        // after Stop.
        if (contact == Contact::Stop) return;
        if (contact == Contact::Unlist) {
            it = monsters.erase(it);
        } else {
            ++it;
        }
        if (getPosition() != before) box = boundingBox();  // thrown up: later entries meet the new place
    }
}

// The order of the tests decides the outcome. Springs come before the dash, giant and shield, so
// they throw the runner in those cases too. After the dash come the stomp, the giant's kick, the
// shield, the blink and the pet's save, and death is what remains when none of them applies.
Role::Contact Role::touchMonster(RunWorld& layer, Monster* monster, const engine::Rect& box) {
    SoundManager* sound = SoundManager::sharedSoundManager();
    const int kind = monster->getMonsterType();
    if (kind == Monster::GhostSpawner) {
        // In a window 1000 points wide, a spawner fires once it is no more than 1300 points ahead;
        // its box is not tested.
        if (monster->getPositionX() - getPositionX() > kGhostSpawnReach * winSize.width) return Contact::Keep;
        layer.createFlyMonsters(Monster::Ghost, monster->getPosition());
        // Its work is done: it leaves the layer too, instead of lingering unlisted.
        layer.cacheMonsters(monster);
        return Contact::Unlist;
    }
    if (!monster->getBoundingBox().intersectsRect(box)) return Contact::Keep;
    if (kind == Monster::Spring) {
        sound->playSpringSound(false);
        monster->runAction(engine::Sequence::create(engine::ScaleTo::create(kSpringSquashTime, 1.0f, kSpringSquash),
                                                    engine::ScaleTo::create(kSpringReboundTime, 1.0f, 1.0f)));
        if (state == PState::Fly) {
            // Out of a dash the dash ends as it would by itself; that may clear the course.
            finishDash();
            // finishDash can end in death, and a throw would then turn Dead into Pop.
            if (state != PState::Dead) throwUp(kSpringThrow);
            return Contact::Stop;
        }
        throwUp(kSpringThrow);
        return Contact::Keep;
    }
    const bool stompable = kind == Monster::FlyMonster || kind == Monster::GroundMonster;
    if (state == PState::Fly) {
        sound->playBoomSound(false);
        payDefeat(layer, *monster, false);
        // A dash defeats whatever else it meets here, but only the two stompable kinds leave a
        // star.
        if (stompable) layer.createFlyMonsters(Monster::FlyStar, monster->getPosition());
        layer.cacheMonsters(monster);
        return Contact::Unlist;
    }
    // Being off the ground is enough for a stomp; neither height nor falling is tested. The jump
    // count goes back to 1 even for Stab and Ghost, which cannot be stomped and go on to the tests
    // below.
    if (state != PState::Running && state != PState::Slip && !invincible) {
        jumpCount = 1;
        if (kind != Monster::Stab && kind != Monster::Ghost) {
            sound->playBoomSound(false);
            payDefeat(layer, *monster, true);
            throwUp(kStompThrow);
            layer.createFlyMonsters(Monster::FlyStar, monster->getPosition());
            task(1, kTaskNoKey, TaskManger::kMonsterStomped);
            // Comes last, because the pay and the star still read the monster's score and
            // position.
            layer.cacheMonsters(monster);
            return Contact::Unlist;
        }
    }
    if (invincible) {
        sound->playBoomSound(false);
        payDefeat(layer, *monster, false);
        // The monster goes to kickMonster instead of cacheMonsters, and leaving the list keeps
        // later walks from testing it again.
        kick(layer, monster);
        return Contact::Unlist;
    }
    if (shielded) {
        // The monster stays listed, but the blinking set here stops it, and others met later in
        // this walk, from killing the runner.
        breakShield();
        return Contact::Keep;
    }
    if (blinking) return Contact::Keep;
    Pet* pet = layer.getPet();
    if (kind == Monster::Ghost && pet && pet->getSaveRoleFromBullt()) {
        // The save is spent by one Ghost; the next one kills unless the flag has been set again.
        pet->setSaveRoleFromBullt(false);
        layer.saveRoleFromBullt(monster);
        return Contact::Unlist;
    }
    setRoleState(PState::Dead, -1.0f);
    return Contact::Stop;
}

void Role::throwUp(float share) {
    setRoleState(PState::Pop, -1.0f);
    // With a jump speed of 20 a spring gives 24 and a stomp 12 points per frame. The runner moves
    // within this same frame, which is why the monster walk measures its box again.
    speedY = share * info.jumpSpeed;
    setPosition(getPositionX() + stepX, getPositionY() + speedY);
}

void Role::payDefeat(RunWorld& layer, const Monster& monster, bool explainFirst) {
    const int score = monster.getScore();
    if (score <= 0) return;
    // The extra is not raised by the team percents: 20 points with a bonus total of 50 and
    // doubling pay 30 + 20 = 50.
    const int extra = info.doubleScoreImage ? score : 0;
    showScoreImages(layer, score, monster.getPosition(), extra, explainFirst);
    addRunScore(teamShare(score) + extra);
}

void Role::kick(RunWorld& layer, Monster* monster) {
    monster->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    layer.kickMonster(monster, info.runSpeed);
}

void Role::breakShield() {
    shielded = false;
    blinkTimer = 0;
    if (shieldArmature) shieldArmature->setVisible(false);
    // With the default duration, 8 blinks in 2 seconds take 0.25 seconds each. The action is only
    // what the player sees; touchMonster tests the blinking flag.
    engine::Action* blink = engine::Blink::create(blinkDuration, kShieldBlinks);
    blink->setTag(kBlinkTag);
    runAction(blink);
    blinking = true;
}
