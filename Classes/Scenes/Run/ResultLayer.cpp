/*
 * Settles a finished run while building its result panel. init works out the final score, stores a
 * new best, credits the coins and updates the short-run count, and it does so even without a
 * layout, since the drawing helpers skip whatever node is missing. The entrance plays once the
 * overlay enters the scene. The return button closes the overlay, and leaveRun then either raises
 * a gift offer or goes to the lobby. GlobalData brings the run's figures in and carries the rank,
 * the counter and the pending offer out.
 */
#include "Scenes/Run/ResultLayer.h"

#include <iterator>

#include "Actors/PetLook.h"
#include "Data/DBManager.h"
#include "Data/GlobalData.h"
#include "Data/GuideProgress.h"
#include "Data/GuideStep.h"
#include "Data/LanguageText.h"
#include "Data/TaskManger.h"
#include "Scenes/Lobby/ReadyScene.h"
#include "Scenes/Run/GameUILayer.h"
#include "Scenes/Shared/Caption.h"
#include "Services/SoundManager.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/base/Log.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserSettings.h"
#include "engine/ui/ActionPlayer.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"

namespace {

using engine::ui::TouchEventType;

constexpr engine::Color4B kCaptionColour{225, 224, 70, 255};
constexpr engine::Color4B kCaptionOutline{150, 69, 47, 255};
constexpr engine::Color4B kReturnOutline{242, 160, 16, 255};
constexpr float kCaptionSize = 23;  // points
constexpr int kCaptionOutlineWidth = 4;
constexpr float kTeamBonusSize = 20;
constexpr int kTeamBonusOutlineWidth = 3;
constexpr float kReturnSize = 26;
constexpr int kTextZ = 19;
constexpr int kStarsZ = 128;
constexpr float kNumberScale = 1.1f;
constexpr float kStarsY = 230;  // points
constexpr float kStarsFirstSpeed = 0.2f;
constexpr int kBigScore = 9999999;  // beyond seven digits the final score shrinks
constexpr float kBigScoreScale = 0.8f;
constexpr int kCoinRoleIndex = 4;  // role 110005, whose lack makes a run short
constexpr float kScorePerMetre = 10;
constexpr float kScorePerCoin = 200;

// A row's caption sits below its anchor and its number right of the caption.
constexpr engine::Vec2 kRowCaptionOffset{0, -17};  // points
constexpr engine::Vec2 kRowNumberOffset{65, -15};

constexpr const char* kLayoutFile = "UI/resultPanel.json";
constexpr const char* kRowFont = "fonts/number7.fnt";
constexpr const char* kFinalScoreFont = "fonts/number9.fnt";
constexpr const char* kTeamBonusFont = "fonts/number8.fnt";
constexpr const char* kEntrance = "resultp_donghua_1";
constexpr const char* kStarsFile = "Armature/xxsankai.ExportJson";
constexpr const char* kEmptySlotPicture = "UI/UI/ready_wenhao.png";
constexpr const char* kGiftNotification = "notification_show_gift";

// Ordered from the best grade down; score level 1 is the first entry.
constexpr const char* kGradePictures[] = {"UI/UI/resultScene_ss.png", "UI/UI/resultScene_s.png",
                                          "UI/UI/resultScene_a.png",  "UI/UI/resultScene_b.png",
                                          "UI/UI/resultScene_c.png",  "UI/UI/resultScene_d.png"};
// Indexed by team slot, so there must be at least as many names as DBManager::kTeamSlots. The
// first one also serves as the parent of the heads and the pet.
constexpr const char* kHeadNames[] = {"resultScene_kuang", "resultScene_kuang_2", "resultScene_kuang_3"};

// The -1 stands when the lookup writes nothing; callers test for a level below 1, so that case
// counts as lacking the role.
int roleLevel(int roleIndex) {
    int level = -1;
    DBManager::getInstance()->getRoleLevelByID(roleIndex, level);
    return level;
}

// A lower level is a better rank: 1 is the top one.
int rankLevel() {
    int rank = -1;
    int level = -1;
    DBManager::getInstance()->getRankOrder(rank, level);
    return level;
}

engine::Label* caption(const std::string& text, float size, int outlineWidth) {
    return Caption::create(text, {size, kCaptionOutline, outlineWidth, kCaptionColour});
}

/// Adds `label` to the parent of the panel's child `anchorName`, at that child's place moved by `offset`.
void addNear(engine::Node* panel, const char* anchorName, engine::Node* label, const engine::Vec2& anchorPoint,
             const engine::Vec2& offset) {
    // Null is accepted for the panel and the label, so callers need no checks of their own. A
    // label that finds no anchor is left without a parent.
    engine::Node* anchor = panel ? panel->getChildByName(anchorName) : nullptr;
    if (!anchor || !label) return;
    label->setAnchorPoint(anchorPoint);
    label->setPosition(anchor->getPositionX() + offset.x, anchor->getPositionY() + offset.y);
    anchor->getParent()->addChild(label, kTextZ);
}

engine::Label* number(const char* font, const std::string& text, float scale) {
    engine::Label* label = engine::Label::createWithBMFont(font, text);
    if (label) label->setScale(scale);
    return label;
}

/// The return button's road, once the overlay is gone: only shared state from here.
void leaveRun() {
    GlobalData* state = GlobalData::getInstance();
    engine::UserSettings* settings = engine::UserSettings::getInstance();
    // Gift offers wait until the guide is finished. The first match wins, so one return raises at
    // most one offer.
    if (state->guideStep == GuideStep::Finished) {
        if (!settings->getBoolForKey("GIFT_BUY250001", false) && roleLevel(kCoinRoleIndex) < 1 &&
            state->shortRunCount == ResultLayer::kGiftOfferShortRuns) {
            // Set before the notification goes out, so that whoever receives it can read which
            // offer is meant. The counter starts over for the next round of short runs.
            state->pendingGiftOffer = GlobalData::kGiftFlowOffer250001;
            state->shortRunCount = 0;
            engine::NotificationCenter::getInstance()->postNotification(kGiftNotification);
            // No scene change on this road: after the notification the function is done.
            return;
        }
        if (state->runDistance <= ResultLayer::kShortRunGiftMetres) {
            state->pendingGiftOffer = GlobalData::kGiftFlowOffer250003;
            engine::NotificationCenter::getInstance()->postNotification(kGiftNotification);
            return;
        }
    }
    GuideProgress::continueAfterRun(settings->getBoolForKey("PROP_GUIDE", true));
    engine::Director::getInstance()->replaceScene(ReadyScene::scene());
}

}  // namespace

int ResultLayer::finalScore(int runMetres, float runScore) {
    // Example: 1234 metres and a run score of 567.8 give 12340 + 567.8 = 12907.8, cut to 12907.
    const float sum = static_cast<float>(runMetres * static_cast<int>(kScorePerMetre)) + runScore;
    return static_cast<int>(sum);
}

int ResultLayer::coinReward(int score, int coinBonusPercent) {
    // Example: a score of 12907 with a 20 percent bonus gives 64.535 * 1.2 = 77.44, so 77 coins.
    // The fraction is dropped only at the end; cutting the base to 64 first would give 76.
    const float base = static_cast<float>(score) / kScorePerCoin;
    return static_cast<int>(static_cast<double>(base) * (coinBonusPercent * 0.01 + 1.0));
}

ResultLayer* ResultLayer::create() {
    return engine::createObject<ResultLayer>();
}

ResultLayer::~ResultLayer() {
    // The pet's animation data stays loaded: the next run uses it.
    if (starsLoaded) engine::ArmatureDataCache::getInstance()->removeArmatureFile(kStarsFile);
}

bool ResultLayer::init() {
    if (!initModal({kLayoutFile})) return false;
    GlobalData* state = GlobalData::getInstance();
    DBManager* db = DBManager::getInstance();
    engine::Node* panel = getLayoutRoot() ? getLayoutRoot()->getChildByName("resultScene_di") : nullptr;

    int previousBest = 0;
    // Read before recordBestScore overwrites it, because the panel shows the best score from
    // before this run.
    db->getHistoryScore(previousBest);
    // The rank before this run's score is stored; recordBestScore compares the new rank with it.
    state->rankTier = rankLevel();
    finalScoreValue = finalScore(state->runDistance, state->runScore);
    // Needs finalScoreValue, as do the coins and the grade further down.
    recordBestScore(panel, previousBest);
    addRunNumbers(panel, previousBest);
    engine::Node* team = panel ? panel->getChildByName("resultScene_kuang") : nullptr;
    showPet(team);
    showHeads(team);
    showGrade(panel);
    addReturnButton();
    addStars();
    // Both change the profile in memory only: the next save of the profile takes them.
    db->checkUnLockRole();
    TaskManger::getInstance()->saveTaskData();
    countShortRun();

    // The label was created empty and gets its text here, as the last step; it is null when the
    // panel had no place for it.
    if (finalScoreLabel) {
        finalScoreLabel->setString(std::to_string(finalScoreValue));
        if (finalScoreValue > kBigScore || finalScoreValue < -kBigScore) finalScoreLabel->setScale(kBigScoreScale);
    }
    return true;
}

void ResultLayer::recordBestScore(engine::Node* panel, int previousBest) {
    engine::Node* badge = panel ? panel->getChildByName("Image_new") : nullptr;
    if (badge) badge->setVisible(false);
    // A score equal to the old best is no record.
    if (finalScoreValue <= previousBest) return;
    DBManager* db = DBManager::getInstance();
    GlobalData* state = GlobalData::getInstance();
    db->setHistoryScore(finalScoreValue);
    db->saveGameConfig();
    if (badge) badge->setVisible(true);
    // Asked again after the new best is stored, so it can differ from rankTier. Going from level 3
    // to level 2 counts as improved, staying at 2 does not.
    const int level = rankLevel();
    state->rankImproved = level < state->rankTier;
    if (level == 1)
        state->callUM("ranking_lvs");
    else if (level == 2)
        state->callUM("ranking_lva");
}

void ResultLayer::addRunNumbers(engine::Node* panel, int previousBest) {
    GlobalData* state = GlobalData::getInstance();
    const engine::Vec2 middle{0.5f, 0.5f};
    const engine::Vec2 left{0, 0.5f};
    const engine::Vec2 corner{0, 0};

    addNear(panel, "lishigaofen", caption(languageText("high_score_1"), kCaptionSize, kCaptionOutlineWidth), left, {});
    addNear(panel, "lishifenshu", number(kRowFont, std::to_string(previousBest), kNumberScale), middle, {});
    finalScoreLabel = number(kFinalScoreFont, "", 1);
    addNear(panel, "fenshu", finalScoreLabel, middle, {});
    // Without a parent nothing holds the label, so the pointer is dropped rather than kept for the
    // end of init.
    if (finalScoreLabel && !finalScoreLabel->getParent()) finalScoreLabel = nullptr;

    // Computed from the final score, which already includes the distance, and not from the run
    // score shown in the row above it.
    const int coins = coinReward(finalScoreValue, state->coinBonusTotal);
    struct Row {
        const char* anchor;
        const char* textKey;
        int value;
    };
    const Row rows[] = {
        {"juli", "game_distance_1", state->runDistance},
        {"defen", "game_goal_1", static_cast<int>(state->runScore)},
        {"qianbi", "money_1", coins},
    };
    for (const Row& row : rows) {
        addNear(panel, row.anchor, caption(languageText(row.textKey) + ":", kCaptionSize, kCaptionOutlineWidth), corner,
                kRowCaptionOffset);
        addNear(panel, row.anchor, number(kRowFont, std::to_string(row.value), kNumberScale), corner, kRowNumberOffset);
    }

    // Outside any check of the panel, so the coins are credited and saved even when nothing can be
    // drawn.
    DBManager::getInstance()->setMoney(0, coins, 0);
    DBManager::getInstance()->saveGameConfig();

    // The team bonus: caption and number centred together on their anchor.
    engine::Node* anchor = panel ? panel->getChildByName("zuduijiacheng") : nullptr;
    engine::Label* bonusCaption = caption(languageText("team_add_1") + ":", kTeamBonusSize, kTeamBonusOutlineWidth);
    engine::Label* bonusNumber = number(kTeamBonusFont, std::to_string(state->scoreBonusTotal), 1);
    if (!anchor || !bonusCaption || !bonusNumber) return;
    // With widths 80 and 40 the caption starts 60 left of the anchor and the number 20 right of
    // it, so together they span 60 points to either side.
    const float width = bonusCaption->getContentSize().width + bonusNumber->getContentSize().width;
    addNear(panel, "zuduijiacheng", bonusCaption, left, {-width / 2, 0});
    addNear(panel, "zuduijiacheng", bonusNumber, left, {-width / 2 + bonusCaption->getContentSize().width, 0});
}

void ResultLayer::showPet(engine::Node* team) {
    engine::Node* placeholder = team ? team->getChildByName("resultScene_chongwu") : nullptr;
    if (!placeholder) return;
    // Hidden before the pet is looked up: with no pet selected, or none that can be shown, the
    // place stays empty.
    placeholder->setVisible(false);
    int petId = -1;
    DBManager::getInstance()->getSelectPet(petId);
    const PetLook* look = PetLook::find(petId);
    if (!look) return;
    engine::ArmatureDataCache::getInstance()->addArmatureFile(look->animationFile);
    engine::Armature* pet = engine::Armature::create(look->armatureName, look->animationFile);
    if (!pet) return;
    pet->play("run");
    pet->setAnchorPoint({0.5f, 0.5f});
    // The pet joins the placeholder's own parent, so the position can be taken over as it is.
    pet->setPosition(placeholder->getPosition());
    team->addChild(pet, kTextZ);
}

void ResultLayer::showHeads(engine::Node* team) {
    if (!team) return;
    for (int slot = 0; slot < DBManager::kTeamSlots; ++slot) {
        auto* head = dynamic_cast<engine::ui::ImageView*>(team->getChildByName(kHeadNames[slot]));
        if (!head) continue;
        int roleId = -1;
        DBManager::getInstance()->getSelectRoleByIndex(slot, roleId);
        // An empty slot gets a picture from a file, a filled one a sprite frame. A role without a
        // photo frame keeps the layout's picture.
        if (roleId == -1)
            head->loadTexture(kEmptySlotPicture);
        else if (const char* frame = GameUILayer::rolePhotoFrame(roleId))
            head->loadTexture(frame, true);
    }
}

void ResultLayer::showGrade(engine::Node* panel) {
    auto* grade = panel ? dynamic_cast<engine::ui::ImageView*>(panel->getChildByName("resultScene_dj")) : nullptr;
    const int level = DBManager::getInstance()->getScoreLevel(finalScoreValue);
    // Levels 1 to 6 map to entries 0 to 5; with a level outside that range the layout's own
    // picture stays.
    if (grade && level >= 1 && level <= static_cast<int>(std::size(kGradePictures)))
        grade->loadTexture(kGradePictures[level - 1]);
}

void ResultLayer::addReturnButton() {
    if (!getLayoutRoot()) return;
    engine::ui::Widget* button =
        bindButton("resultScene_button", kLayoutTag,
                   [this](engine::Ref* sender, TouchEventType type) { resumeClick(sender, type); });
    Caption::addAt(button, languageText("return_1"), {kReturnSize, kReturnOutline, kCaptionOutlineWidth}, kTextZ);
}

void ResultLayer::addStars() {
    // Remembered for the destructor, which unloads the file again.
    starsLoaded = engine::ArmatureDataCache::getInstance()->addArmatureFile(kStarsFile);
    engine::Armature* stars = engine::Armature::create("xxsankai");
    if (!stars) return;
    stars->play("xx");
    // The opening movement runs at a fifth of its speed; animationEvent restores full speed for
    // the loop that follows.
    stars->setSpeedScale(kStarsFirstSpeed);
    // They stand on the panel, whose layout the frame centres in the window.
    const float frameBottom = getLayoutRoot() ? getLayoutRoot()->getPositionY() : 0;
    stars->setPosition(engine::Director::getInstance()->getWinSize().width / 2, frameBottom + kStarsY);
    addChild(stars, kStarsZ);
    stars->setMovementEventCallback([this](engine::Armature* armature, engine::MovementEventType type,
                                           const std::string& movement) { animationEvent(armature, type, movement); });
}

void ResultLayer::countShortRun() {
    GlobalData* state = GlobalData::getInstance();
    // Runs from init, so the current run is already counted when leaveRun checks the total. Having
    // the role at level 1 or higher stops the counting.
    if (roleLevel(kCoinRoleIndex) < 1 && state->runDistance <= kShortRunMetres) state->shortRunCount += 1;
}

void ResultLayer::onEnter() {
    ModalLayer::onEnter();
    playEntrance(kEntrance);
}

void ResultLayer::onExit() {
    // The actions were loaded under the layout file's name and are released by it when the overlay
    // leaves the scene.
    engine::ui::ActionPlayer::getInstance()->releaseActions(kLayoutFile);
    ModalLayer::onExit();
}

void ResultLayer::animationEvent(engine::Armature* armature, engine::MovementEventType type,
                                 const std::string& movement) {
    // The check for the opening movement keeps the endless one started below from restarting
    // itself after each of its loops.
    if (type != engine::MovementEventType::LoopComplete || movement != "xx") return;
    armature->setSpeedScale(1.0f);
    armature->play("xunhuan");
}

void ResultLayer::resumeClick(engine::Ref*, TouchEventType type) {
    if (type == TouchEventType::Began) {
        SoundManager::sharedSoundManager()->playBtnSound(false);
        return;
    }
    if (type != TouchEventType::Ended) return;
    close();  // the overlay may be gone from here on
    // A free function on purpose: it uses shared state and no member, so it may run after the
    // overlay is destroyed.
    leaveRun();
}

// Takes the same road as the return button, since there is no button to press. The score and coins
// were already settled by init.
void ResultLayer::leaveWithoutLayout() {
    close();
    leaveRun();
}
