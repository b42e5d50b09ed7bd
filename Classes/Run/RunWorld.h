#pragma once

#include <list>

#include "engine/base/Types.h"
#include "engine/scene/Scene.h"

class Monster;
class Pet;
class Role;

/// The run as its actors see it: the runner, the pet, the boss and the course objects
/// live in it as children, ask it for collision with the course and for spawning and
/// clearing, walk its actor lists and tell it what the run and its HUD must show. The
/// game layer implements it; an actor knows no scene.
///
/// Coordinates are the layer's own: the layer moves left as the world scrolls, so a
/// point's screen x is its x plus the layer's x.
class RunWorld : public engine::Layer {
public:
    /// The world `node` lives in: its parent when that is one, else null.
    static RunWorld* holding(const engine::Node& node);
    /// The same, or the live run's world while the tutorial has lifted `node` onto the
    /// running scene; null outside a run.
    static RunWorld* around(const engine::Node& node);
    /// The live run's world, or null (the run scene answers it: GameScene.cpp).
    static RunWorld* live();

    ~RunWorld() override;

    // --- collision with the course ---------------------------------------------------
    /// Sides of a collision query.
    enum Side { kHead = 0, kFeet = 1, kFront = 3 };
    /// Contact of one side of the node's box (position and content size, in layer
    /// coordinates) with blocks, then platforms; may put the node flush against the surface.
    virtual bool examCollision(int side, engine::Node* node) = 0;
    /// Landing test of a node falling by `fall` points this frame, before it moves.
    virtual bool examCollisionForJumpDown(int side, engine::Node* node, const float& fall) = 0;
    /// Kicks the block and every block within its width off the course; they stop being solid at once.
    virtual void removeBlock(engine::Node* block) = 0;
    /// Makes solid the latent bridges that lie ahead of the runner, within 1200 points.
    virtual void generateBridges() = 0;

    // --- course objects -------------------------------------------------------------
    /// Ordered list of actors. Appending (a spawn while a list is walked) and erasing
    /// another entry keep a walk's iterators valid.
    using ActorList = std::list<Monster*>;
    /// Actor lists; the world owns the actors as children, the lists hold plain pointers.
    virtual ActorList& getMonstersList() = 0;
    virtual ActorList& getPropsList() = 0;
    virtual ActorList& getBlocksList() = 0;
    /// Spawns an actor of `kind` at `position` (layer coordinates) during the run
    /// and files it by kind; a ghost also brings its warning arrow.
    virtual void createFlyMonsters(int kind, const engine::Vec2& position) = 0;
    /// Removes the node from the world and leaves its effect (coins, sweets, monsters).
    /// Does not touch the lists: the caller takes the actor out of its list. Null is ignored.
    virtual void cacheMonsters(engine::Node* node) = 0;
    /// Clears hazards (springs excepted) and blocks within `range` points of the
    /// runner; defeated monsters pay their score and drop a fly star.
    virtual void removeMonsters(float range) = 0;
    /// Starts the magnet pull of every prop from the runner to 0.8 screen widths
    /// ahead of it. The argument is not read.
    virtual void propsFlyToRole(float unused) = 0;
    /// Where a magnet pulls to: the runner's position raised by half its height
    /// (without a runner, its place on screen at the layer's bottom).
    virtual engine::Vec2 getMagnetTarget() const = 0;
    /// A floating "+value" at `position` (font kind 0 the runner's, above 0 the pet's);
    /// nothing for a value below 1.
    virtual void createScoreImage(int value, const engine::Vec2& position, int fontKind) = 0;
    /// The runner's first score image while the score hint is due (tag 986), with the
    /// marker (hint 22) that opens the hint at the runner's next touch.
    virtual void createGuideScoreImage(int value, const engine::Vec2& position, int fontKind) = 0;
    /// The giant's kick: the monster spins off the course, flying right by `speed`
    /// x 48 + 500 points; where it lands in the bonus map it bursts into 1 to 5 bouncing
    /// gold coins; then it goes with its effect. The caller takes it out of its list.
    virtual void kickMonster(Monster* monster, float speed) = 0;
    /// The pet knocks a bullet away: its save action, and the bullet spins off to the
    /// right for 0.8 s, then goes. The caller takes the bullet out of the monster list.
    /// Returns true.
    virtual bool saveRoleFromBullt(Monster* bullet) = 0;
    /// Every fly star the pet's box meets counts as taken by the runner and leaves the
    /// prop list; nothing while the run has no runner.
    virtual void getFlyStarForPet(Pet* pet) = 0;
    /// The boss's prizes at `position`: each boss gift whose draw (0..99) is at most its
    /// odds drops its number of gift actors; then the 5 s way back out of the boss map
    /// starts. Called by the boss 5 s after its death.
    virtual void bossDeadGift(const engine::Vec2& position) = 0;

    // --- the runner and the pet -----------------------------------------------------
    /// The current runner, or null while the run has none (an empty first team slot).
    virtual Role* getRole() const = 0;
    /// The run's pet, or null.
    virtual Pet* getPet() const = 0;
    /// Points per frame the world scrolls by: the current runner's integer speed; the
    /// start speed while the run has no runner.
    virtual int getScrollSpeed() const = 0;
    /// The runner's x in layer coordinates; while no runner exists, the place it would
    /// hold on screen (run_rules::kRunnerScreenShare of the screen width).
    virtual float getRunnerX() const = 0;
    /// The runner's content width (0 while the run has no runner).
    virtual float getRunnerWidth() const = 0;
    /// Puts one spent team member back in reserve and lights its head; nothing once
    /// every other member is in reserve.
    virtual void addRoleTeam() = 0;

    // --- the run's course and its turns -----------------------------------------------
    virtual bool roleIsinBossMap() const = 0;
    virtual bool roleIsinBonusMap() const = 0;
    virtual bool isReadyForBonusMap() const = 0;
    virtual bool isRunPaused() const = 0;
    /// The bonus map is earned (the sweets filled the bonus progress): no more boss rolls,
    /// a 1 s dash, at whose end the runner enters the bonus map, and the bonus banner.
    virtual void readyForBonusMap() = 0;
    /// Enters the bonus course at the screen's left edge: run mode Bonus, course
    /// cleared, bonus progress 0, bonus background; a runner who is not a giant yet
    /// grows into an invincible giant and the layer shakes. Called when a timed dash
    /// ends while the bonus map is ready, again from its first map if that happens in it.
    virtual void enterBnousMap() = 0;
    /// Leaves the boss map (or its warning) for the normal course, which goes on where
    /// it stopped; the next boss roll comes at least 650 metres later. Called by the
    /// boss timers, by the boss at the end of its escape and by a runner who died there.
    virtual void levelBossMap() = 0;
    /// The death flow once the dead runner has fallen out of sight outside the boss map.
    virtual void showRebornView() = 0;
    /// The giant's shake of the world: y 0, then up 10 points in 0.1 s and down again,
    /// forever; a shake already running starts over instead of adding a second.
    virtual void shakeWorld() = 0;
    /// Entry of the in-run tutorial hints (a guide marker's index; 15 from the start-prop
    /// offer): pauses the run before the hints that stop it, then hands the index to the HUD.
    virtual void showGuideByIndex(const int& guideIndex) = 0;

    // --- the HUD --------------------------------------------------------------------
    /// The bonus gate's reward for `coins` coins: 3 points a coin, at least 1, added to
    /// the run score and shown by the HUD.
    virtual void showBonus(const int& coins) = 0;
    /// The bonus bar at `percent` (0..100).
    virtual void showBonusProgress(int percent) = 0;
    /// The early-bonus mark beside the bonus bar.
    virtual void showEarlyBonusMark(bool shown) = 0;

protected:
    /// A world can be found (holding) from its construction to its destruction.
    RunWorld();
};
