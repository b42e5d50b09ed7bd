#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Run/BossRoll.h"
#include "Run/CourseGround.h"
#include "Run/CoursePlan.h"
#include "Run/RunMode.h"
#include "Run/RunPhases.h"
#include "Run/RunWorld.h"
#include "Run/RunnerTeam.h"
#include "Run/TutorialLifts.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/scene/Scene.h"

namespace engine {
class Armature;
enum class MovementEventType;
class Sprite;
class TileMap;
}  // namespace engine
class Monster;
class Pet;
class Role;
namespace engine::ui {
enum class TouchEventType;
}  // namespace engine::ui

/// The run's world: it lays the course from tile-map chunks ahead of the runner,
/// scrolls it, drops what scrolled away and answers the collision queries of the
/// runner and the course objects (what they ask of it: RunWorld, whose answers here
/// are final, so that the layer's own calls to them stay direct). Lives in the run
/// scene at z 0.
class GameLayer : public RunWorld {
public:
    static constexpr float kCourseLead = 500;  ///< points of course kept beyond the screen's right edge

    /// Priority of the layer's frame step: before the per-frame updates of the actors
    /// (priority 0), however late the layer was scheduled, so that every actor moves in
    /// the world the step has just scrolled.
    static constexpr int kFrameStepPriority = -1;

    /// Null when initialisation fails. Only the run scene creates it.
    static GameLayer* create();
    bool init() override;
    ~GameLayer() override;
    void onEnter() override;
    void onExit() override;
    /// The per-frame step; does nothing while the run is paused.
    void update(float dt) override;

    /// The load sequence of a run: shared counters, theme, course string, first map.
    void loadLayer();
    /// Starts a fresh course of a theme (1 or 3) and its course string: new family
    /// bags, counts and course end 0, empty course lists. Part of the load sequence;
    /// tests start their own courses with it.
    void startCourse(int theme, std::string course);
    /// Scrolls the world and the background by the scroll speed and counts the distance.
    void updateScreen(float dt);

    // --- course ------------------------------------------------------------------
    /// Lays the next map of the run mode (a tutorial run past its last map goes to
    /// the lobby; a bonus course past its last map is left). A course string that ends
    /// before position 80 goes on from position 40, or from 0 when it ends before 40;
    /// a character other than '0' to '4' lays the start chunk.
    void createMap();
    /// Loads one map file and lays it at the course end. A missing file, or one
    /// without objects, is logged and lays nothing.
    void generateMap(const std::string& fileName);
    void generateBridges() final;
    /// Drops what has scrolled off the screen's left edge (first in every frame step).
    void clearOldMap();
    /// Drops the whole course; course end, course index and special-map count stay.
    void clearNowMap();
    /// Leaves the bonus course for the normal course (the tutorial course in the tutorial run).
    void levelBnousMap();

    // --- collision (answered by the course's ground) --------------------------------
    bool examCollision(int side, engine::Node* node) final;
    /// The block half of examCollision.
    bool examCollisionWithBlocks(int side, engine::Node* node);
    bool examCollisionForJumpDown(int side, engine::Node* node, const float& fall) final;
    void removeBlock(engine::Node* block) final;

    // --- run follow-ups ------------------------------------------------------------
    /// Called by the offer grants on the live run (main thread), with a LiveRun::RelifeKind:
    /// the revive at once, or after 1 s the result (addMesh) or the gift notification
    /// (addNotification).
    virtual void endRelife(int kind);
    /// The result overlay with its sound on the running run scene; nothing once the run is gone.
    static void addMesh();
    /// Posts "notification_show_gift".
    static void addNotification();

    // --- read accessors ------------------------------------------------------------
    RunMode getRunMode() const { return runPhases.getRunMode(); }
    bool roleIsinBossMap() const final { return getRunMode() == RunMode::Boss; }
    bool roleIsinBonusMap() const final { return getRunMode() == RunMode::Bonus; }
    bool isReadyForBonusMap() const final { return runPhases.isBonusReady(); }
    /// Where the run is between its courses and the boss and bonus maps (tests move it
    /// through its transitions without the scene work the layer does for them).
    RunPhases& getRunPhases() { return runPhases; }
    int getRunTheme() const { return coursePlan.getTheme(); }
    /// Which map comes next (tests read its counts and move it on).
    CoursePlan& getCoursePlan() { return coursePlan; }
    int getSpeedTier() const { return speedTier; }
    /// The run's boss roll (the benchmark calls its boss through it).
    BossRoll& getBossRoll() { return bossRoll; }
    float getCourseEnd() const { return courseEnd; }
    /// The next map is laid at layer x `x`; the frame step extends the course once
    /// the course end comes within kCourseLead of the screen's right edge.
    void setCourseEnd(float x) { courseEnd = x; }
    int getScrollSpeed() const final;
    float getRunnerX() const final;
    ActorList& getMonstersList() final { return monsters; }
    ActorList& getPropsList() final { return props; }
    ActorList& getBlocksList() final { return blocks; }
    /// Object dictionaries, x in layer coordinates.
    const std::vector<CourseSurface>& getPlatforms() const { return ground.getPlatforms(); }
    const std::vector<CourseSurface>& getLatentBridges() const { return ground.getLatentBridges(); }
    /// Map objects waiting to become actors, oldest first; the frame step spawns at
    /// most five a frame from the front.
    const std::deque<engine::ValueMap>& getPendingSpawns() const { return pendingSpawns; }
    /// Queues a map object (x in layer coordinates) to become an actor, as laying a map does.
    void queueSpawn(engine::ValueMap object) { pendingSpawns.push_back(std::move(object)); }
    const std::vector<engine::Sprite*>& getBridgePieces() const { return ground.getBridgePieces(); }
    /// The course's solid ground (tests lay their own platforms and bridges on it).
    CourseGround& getGround() { return ground; }
    /// The maps on the course in laying order; each knows its file name.
    const std::vector<engine::TileMap*>& getLaidMaps() const { return laidMaps; }

protected:
    GameLayer();
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);

private:
    // Run state.
    bool paused = false;      ///< while true the frame step does nothing
    bool scrollStop = false;  ///< the tutorial finish has arrived: course and background stand still
    engine::Size screenSize;
    RunPhases runPhases;
    BossRoll bossRoll;
    int speedTier = 0;  ///< 0, 1 or 2: gates the speed-ups

    // Course.
    CoursePlan coursePlan;
    std::deque<engine::ValueMap> pendingSpawns;
    std::vector<engine::TileMap*> laidMaps;
    ActorList monsters;
    ActorList props;
    ActorList blocks;
    CourseGround ground{*this, blocks};
    float courseEnd = 0;  ///< layer x at which the next map is laid

    void rollForBoss();
    void updateSpeedTier();
    void speedUp();
    void endTutorialCourse();
    void addArmatureFileInfo();
    void removeArmatureFileInfo();
    /// Loads what the run meets later, so that meeting it does not stall a frame.
    void preloadLateAssets();

    engine::RefPtr<engine::Armature> speedUpBanner;

    // Run commands, pause and resume.
public:
    /// First argument of ClickedEvent (3 is not used).
    enum ClickCommand { kClickSlide = 0, kClickJump = 1, kClickPause = 2, kClickRevive = 4, kClickResume = 5 };
    /// Steers the run. `touchEvent` is an engine::ui::TouchEventType value: commands act
    /// on began (0) and ended (2) only. Pause does not test the paused flag; its senders do.
    virtual void ClickedEvent(int command, int touchEvent);
    /// Freezes the run: the layer's own step and actions, the runner, the pet, the boss
    /// and the listed monsters and props. Leaves the paused flag to the caller.
    void gamePause();
    /// Undoes gamePause and resumes the music. Leaves the paused flag to the caller.
    void gameResume();
    /// Observer of "notification_game_resume": pauses a running run.
    void EnterBackgroundPause(engine::Ref* sender);
    /// Registers the key listener (any released key pauses a running run) and the
    /// background observer; called once the layer has loaded (the run scene does). The
    /// layer forgets both when it goes.
    void listenForCommands();
    bool isRunPaused() const final { return paused; }
    void setRunPaused(bool runPaused) { paused = runPaused; }
    bool isScrollStopped() const { return scrollStop; }
    /// Set by the tutorial's finish flag: the course and the background stop scrolling.
    void setScrollStop(bool stop) { scrollStop = stop; }
    /// True while the current runner is dead; false while the run has no runner.
    bool isRunnerDead() const;
    /// Replays the tutorial run in place from its first map (the tutorial reward
    /// prompt's replay button, after it set the tutorial step to 1). The runner keeps
    /// its state, team and speed; the speed tier and the team pickup mark stay.
    void restartGuide();

private:
    void onKeyReleased();
    void openPauseOverlay();
    void revive();
    /// Stops the background observer when the layer is destroyed.
    struct BackgroundObserver {
        ~BackgroundObserver();
        const GameLayer* layer = nullptr;
    } backgroundObserver;

    // Spawning and clearing of course objects.
public:
    static constexpr int kActorZ = 1;       ///< course actors and effects
    static constexpr int kArrowZ = 2;       ///< bullet warnings
    static constexpr int kScoreImageZ = 3;  ///< floating score labels
    static constexpr int kSpawnsPerFrame = 5;
    /// Turns one queued map object into an actor, adds it at z 1 and files it by
    /// kind; a kind that is no course object makes nothing.
    void createMonsters(engine::ValueMap object);
    void createFlyMonsters(int kind, const engine::Vec2& position) final;
    void cacheMonsters(engine::Node* node) final;
    void propsFlyToRole(float unused) final;
    void removeMonsters(float range) final;
    void createScoreImage(int value, const engine::Vec2& position, int fontKind) final;
    void createGuideScoreImage(int value, const engine::Vec2& position, int fontKind) final;
    /// Hands at most kSpawnsPerFrame pending spawns, oldest first, to createMonsters.
    /// Part of the frame step, after the clearing.
    void spawnPendingMonsters();
    engine::Vec2 getMagnetTarget() const final;
    float getRunnerWidth() const final;

private:
    /// Adds a new actor at z 1 at `position`; false (nothing added) for null.
    bool placeActor(Monster* actor, const engine::Vec2& position);
    /// Lets go of the extra references of actors that have left the layer and the scene.
    void releaseDepartedActors();
    /// Extra references to the actors that the tutorial moves between the layer and the scene.
    std::vector<engine::RefPtr<engine::Node>> heldActors;

    // Called by the runner.
public:
    void enterBnousMap() final;
    void levelBossMap() final;
    void showRebornView() final;

    // Start props and the death flow's overlays.
public:
    static constexpr int kStartPropZ = 455;
    static constexpr int kStartPropTag400 = 1989;   ///< the start dash to 400 m (prop index 1)
    static constexpr int kStartPropTag1500 = 1990;  ///< the start dash to 1500 m (prop index 2)
    static constexpr float kStartPropSpread = 80;   ///< points each button moves off the centre when both show
    /// Offers the owned start dashes as buttons on the running scene; scheduled once,
    /// 0.2 s after the layer loaded. The argument is not read.
    void showProps(float unused);
    /// Touch handler of the start-prop buttons, whose tag is the prop index: a release
    /// fires that prop (one per run) and removes both buttons.
    void propsClick(engine::Ref* sender, engine::ui::TouchEventType type);
    /// Applies one owned prop (index 1..5) to the current runner, spends and saves it;
    /// other indexes, or no runner, do nothing.
    void usePropForRole(int propIndex);

private:
    /// The profile's count of the prop.
    static int ownedProps(int propIndex);

    // The boss and the pet.
public:
    static constexpr int kPetZ = 5;  ///< the pet's z among the layer's children
    void bossDeadGift(const engine::Vec2& position) final;
    /// A boss gift of `kind` (11 gold, 22 fly star, 27/29/30/31 sweets, 36 team pickup)
    /// bursting out at `position`, filed as a prop; any other kind makes nothing.
    void createGiftMonster(int kind, const engine::Vec2& position);
    /// The way back after the boss died runs (set by bossDeadGift).
    bool isBossLeaving() const { return runPhases.isLeaving(); }
    Pet* getPet() const final;
    /// Creates the pet of `petId` (140001..140009), adds it at kPetZ and keeps it for the
    /// run, in place of any earlier one; any other id (no pet selected) leaves the run
    /// without a pet. Returns the pet or null.
    Pet* loadPet(int petId);

private:
    engine::RefPtr<engine::Node> livePet;  ///< the pet, also a child of the layer

    // Tutorial hints and lifts.
public:
    static constexpr int kTutorialLiftZ = TutorialLifts::kLiftZ;  ///< world nodes lifted above the tutorial's dim
    void showGuideByIndex(const int& guideIndex) final;
    /// Whether showGuideByIndex pauses the run before that hint.
    static bool guideHintPausesRun(int guideIndex);
    /// Up moves the current runner, then the course node tagged 979, onto the running
    /// scene above the tutorial's dim at the same place on screen; down puts back what
    /// was lifted. Nodes that are not there are skipped.
    void changeRoleLayer(bool up);
    /// The same for the pet.
    void changePetLayer(bool up);
    /// The same for course nodes: which 1 the node tagged 987, 2 tag 988, 3 tag 989,
    /// 4 tags 985 and 986.
    void changePropLayer(bool up, int which);
    /// End of the frame step: the lifts the HUD's raise flags ask for.
    void liftForTutorial();

private:
    /// What the tutorial lifted: the runner's group 0, the pet's 10, course nodes by `which` 1..4.
    TutorialLifts tutorialLifts{*this};

    // The team of runners: loading, hand-over, the death flow and revive, the pet's carry.
public:
    static constexpr int kTeamSlots = RunnerTeam::kSlots;
    static constexpr int kRunnerZ = 2;           ///< the current runner's z among the layer's children
    static constexpr float kRunnerStartY = 300;  ///< points: where a runner taking over starts
    Role* getRole() const final { return team.current(); }
    /// The team runner of slot 1..3, or null.
    Role* getTeamRunner(int slot) const { return team.runner(slot); }
    int getTeamCount() const { return team.count(); }
    int getCurrentSlot() const { return team.currentSlot(); }
    int getReserveCount() const { return team.reserve(); }
    bool isDeathDashUsed() const { return deathDashUsed; }
    void addRoleTeam() final;
    /// Per-frame callback of the pet's carry of a fallen runner: steps the pet.
    void updateSaveDownRole(float dt);
    /// End of the pet's carry: the runner falls back onto a cleared course.
    void rebornOver();
    /// Whether the pet's carry of a fallen runner runs.
    bool isPetCarrying() const { return petCarrying; }

    /// Takes `runners` (by slot 1..3 at index 0..2, null for an empty slot) as the
    /// run's team; the first becomes the current runner at its start place. The load
    /// sequence hands it the runners made from the profile's team; tests and the run
    /// benchmark hand it their own.
    void setTeam(const std::array<Role*, kTeamSlots>& runners);

private:
    int teamPickupMark = 0;  ///< 0, then 200 and 600 after the scrolling's two team pickups
    void loadTeam();
    /// Frame-step tests of a runner pushed off the left edge or fallen below the screen.
    void checkRunnerOut();
    void startPetCarry();
    void spawnTeamPickups();
    /// Replaces the current runner by the team runner of `slot` at the start place, at
    /// the current speed, with a one-second dash.
    void takeOver(int slot);
    /// Where a runner starts and takes over: its screen place, at kRunnerStartY.
    engine::Vec2 runnerStart() const;
    RunnerTeam team{*this};
    bool deathDashUsed = false;
    bool petCarrying = false;

    // Boss and bonus maps.
public:
    static constexpr int kBossZ = 2;         ///< the boss's z among the layer's children (tag Boss::kLayerTag)
    static constexpr int kFlashZ = 5;        ///< on the running scene: above the world, below the HUD
    static constexpr int kBossWarningZ = 5;  ///< on the running scene
    static constexpr int kBossWarningTag = 1009;
    static constexpr int kBonusBannerZ = 255;     ///< on the running scene, above the HUD
    static constexpr int kShakeActionTag = 1005;  ///< the layer's shake: a new shake replaces the one running
    void shakeWorld() final;
    /// The boss timers (RunPhases::step): the warning layout, the boss map's start, the
    /// way back after the boss died. Part of every unpaused frame step; does nothing
    /// outside the boss map.
    void playEffectInMap(float dt);
    /// Starts the fight at the screen's left edge: fresh course, boss background, the boss
    /// at 0.8 of the screen's width and height, the runner dashing for 1 s.
    void enterBossMap();
    void readyForBonusMap() final;
    /// Movement events of the speed-up and the bonus banner: a banner whose movement
    /// completed leaves the scene; the layer keeps it for its next showing.
    void animationEvent(engine::Armature* armature, engine::MovementEventType type, const std::string& movement);
    /// Removes `node` from its parent; the end step of action sequences. Null is ignored.
    static void removeNodeInScene(engine::Node* node);
    bool isBossWarningUp() const { return runPhases.isWarningUp(); }
    /// The warning layout was put up in the current warning phase.
    bool isBossWarningShown() const { return runPhases.isWarningShown(); }
    /// The bonus banner (kept by the layer, on the running scene only while it shows), or null.
    engine::Armature* getBonusBanner() const { return bonusBanner.get(); }
    /// The speed-up banner, likewise.
    engine::Armature* getSpeedUpBanner() const { return speedUpBanner.get(); }

private:
    /// The white full-screen flash that marks a change of map.
    void flash();
    /// Puts the warning layout on the running scene; it goes when its action ends.
    void showBossWarning();
    /// Shows a banner on the running scene, taking it off any parent it still has.
    void showBanner(engine::Armature* banner, const engine::Vec2& position, int z, const std::string& movement);
    /// Called for every boss map laid: past the 25th the boss is told to escape.
    void orderBossEscape();
    /// The runner's one-second dash onto a fresh course; nothing without a runner.
    void dashOntoFreshCourse();
    engine::RefPtr<engine::Armature> bonusBanner;

    // What the runner's and the pet's contacts ask of the layer.
public:
    /// Throws the monster off (throwOff) to land in kickMonsterCallBack.
    void kickMonster(Monster* monster, float speed) final;
    /// End of the flight of a monster kicked away by the giant runner: in the bonus
    /// map it bursts into 1 to 5 bouncing gold coins; then it goes with its effect.
    void kickMonsterCallBack(engine::Node* node);
    bool saveRoleFromBullt(Monster* bullet) final;
    /// End of the saved bullet's flight: the bullet goes and the pet ends its save action.
    void bulltDeleteCallBack(engine::Node* node);
    /// The flight of an actor knocked off the course: it spins 1080 degrees in 0.8 s
    /// while it flies right by `speed` x 48 + 500 points and to 0.3..0.8 screen
    /// heights; then `land` of the layer that holds it then, or its plain removal.
    void throwOff(Monster* actor, float speed, void (GameLayer::*land)(engine::Node*));
    void getFlyStarForPet(Pet* pet) final;
    void showBonus(const int& coins) final;
    void showBonusProgress(int percent) final;
    void showEarlyBonusMark(bool shown) final;
};
