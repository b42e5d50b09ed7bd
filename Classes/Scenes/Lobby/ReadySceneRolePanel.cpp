// The lobby's team panel: the start button, the ways to the team screen, the first
// runner and the pet running, the item-package button, and the team's bonus.
#include <string>

#include "Actors/PetLook.h"
#include "Actors/RoleLook.h"
#include "Data/DBManager.h"
#include "Data/GlobalData.h"
#include "Data/LanguageText.h"
#include "Scenes/Lobby/ReadyScene.h"
#include "Scenes/Run/GameUILayer.h"
#include "Scenes/Shared/Caption.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace {

using engine::ui::TouchEventType;

constexpr const char* kNumberFont = "fonts/number6_0.fnt";
constexpr const char* kGiftArmature = "NewAnimation";
constexpr const char* kGiftMovement = "pkg_entrance";
constexpr const char* kRunMovement = "run";
constexpr float kPanelShift = 43;  // points the panel sits left of the panel root's right half
constexpr int kPanelZ = 1;
constexpr int kCaptionZ = 19;
constexpr float kHeadScale = 0.8f;
constexpr float kGiftScale = 0.8f;
constexpr float kRunnerScale = 1.5f;
constexpr float kNumberScale = 0.5f;
constexpr float kCoinNumberRaise = 5;  // points
constexpr float kCompanionWidth = 40;  // points: the caption breaks into two short lines

const CaptionStyle kSelectStyle{26, {242, 160, 16, 255}};
const CaptionStyle kStartStyle{26, {181, 60, 102, 255}};
const CaptionStyle kCompanionStyle{20, {222, 124, 25, 255}, 3};
const CaptionStyle kFigureStyle{24, {17, 103, 100, 255}, 3};
const CaptionStyle kNameStyle{40, {75, 53, 65, 255}, 6};
constexpr engine::Vec2 kButtonCaptionOffset{2, -3};
constexpr engine::Vec2 kNameOffset{0, -4};

/// A team slot beyond the first: its button, its head picture and its caption's place.
struct Slot {
    int index;
    const char* button;
    const char* head;
    const char* captionPlace;
};
constexpr Slot kSlots[] = {{1, "ready_secondanniu", "ready_touxiang1", "tianjia2"},
                           {2, "ready_thirdanniu", "ready_touxiang", "tianjia"}};

/// The team panel's two ways on, as its layout places them.
struct SpareButton {
    const char* name;
    const char* normal;
    const char* pressed;
    engine::Vec2 at;
};
constexpr engine::Size kSparePanelSize{410, 520};
constexpr engine::Size kSpareButtonSize{168, 64};
constexpr SpareButton kSpareButtons[] = {
    {"Button_26", "UI/UI/ready_xz_anniu.png", "UI/UI/ready_xz_anniu2.png", {133, 62}},
    {"Button_26_0", "UI/UI/ready_ks_anniu.png", "UI/UI/ready_ks_anniu2.png", {311, 62}},
};

/// For a lobby whose team panel layout is missing: the panel's frame with only its team
/// and start buttons, so that the player can still pick a team and start a run.
engine::ui::Widget* spareRolePanel() {
    engine::ui::Panel* panel = engine::ui::Panel::create();
    if (!panel) return nullptr;
    panel->setContentSize(kSparePanelSize);
    for (const SpareButton& spare : kSpareButtons) {
        engine::ui::Button* button = engine::ui::Button::create(spare.normal, spare.pressed);
        if (!button) continue;
        button->setName(spare.name);
        button->setContentSize(kSpareButtonSize);
        button->setPosition(spare.at);
        panel->addChild(button);
    }
    return panel;
}

int teamRole(int slot) {
    int roleId = -1;
    DBManager::getInstance()->getSelectRoleByIndex(slot, roleId);
    return roleId;
}

int selectedPet() {
    int petId = -1;
    DBManager::getInstance()->getSelectPet(petId);
    return petId;
}

/// The team's percentages: every role up to the first empty slot, and the pet.
void writeTeamBonus() {
    GlobalData* state = GlobalData::getInstance();
    state->coinBonusTotal = 0;
    state->scoreBonusTotal = 0;
    state->roleScoreBonus = 0;
    state->petScoreBonus = 0;
    for (int slot = 0; slot < DBManager::kTeamSlots; ++slot) {
        const int roleId = teamRole(slot);
        if (roleId < 1) break;
        RoleInfor role;
        DBManager::getInstance()->getRoleInforById(roleId, &role);
        state->coinBonusTotal += role.coinBonusPct;
        state->scoreBonusTotal += role.scoreBonusPct;
        state->roleScoreBonus += role.scoreBonusPct;
    }
    const int petId = selectedPet();
    if (petId < 0) return;
    PetInfor pet;
    DBManager::getInstance()->getPetInforById(petId, &pet);
    state->coinBonusTotal += pet.coinBonusPct;
    state->scoreBonusTotal += pet.scoreBonusPct;
    state->petScoreBonus += pet.scoreBonusPct;
}

/// A looping armature of a loaded file at a widget's place in the widget's parent; null
/// when it cannot be made.
engine::Armature* playAt(engine::Node* place, const char* file, const char* name, const char* movement) {
    if (!place || !place->getParent()) return nullptr;
    engine::Armature* armature = engine::Armature::create(name, file);
    if (!armature) return nullptr;
    armature->play(movement);
    armature->setPosition(place->getPosition());
    place->getParent()->addChild(armature);
    return armature;
}

void addNumberAt(engine::Node* place, int value, float raise) {
    if (!place || !place->getParent()) return;
    engine::Label* number =
        engine::Label::createWithBMFont(kNumberFont, std::to_string(value), engine::TextHAlignment::Left);
    if (!number) return;
    number->setScale(kNumberScale);
    number->setPosition(place->getPositionX(), place->getPositionY() + raise);
    place->getParent()->addChild(number, kCaptionZ);
}

}  // namespace

void ReadyScene::initRolePanel() {
    writeTeamBonus();
    // Loaded whatever the layout holds: leaving the running scene unloads it.
    auto* animations = engine::ArmatureDataCache::getInstance();
    animations->addArmatureFile(kGiftAnimationFile);
    rolePanel = engine::ui::LayoutReader::widgetFromFile(kRolePanelFile);
    const bool spare = !rolePanel;  // the reader has logged the file
    if (spare) rolePanel = spareRolePanel();
    if (!rolePanel) return;
    rolePanel->setAnchorPoint({0.5f, 0.5f});
    rolePanel->setPositionX(rolePanel->getContentSize().width / 2 - kPanelShift);
    panelRoot->addChild(rolePanel, kPanelZ);

    auto find = [this](const char* name) { return widgetIn(rolePanel, name, kRolePanelFile); };
    auto bind = [this](engine::ui::Widget* button, int tag) {
        if (!button) return;
        button->setTag(tag);
        button->addTouchEventListener(
            [this](engine::Ref* sender, TouchEventType type) { ButtonClicked(sender, type); });
    };

    engine::ui::Widget* select = find("Button_26");
    engine::ui::Widget* start = find("Button_26_0");
    bind(select, Tag::Team);
    bind(start, Tag::Start);
    Caption::addAt(select, languageText("selectRole"), kSelectStyle, kCaptionZ, kButtonCaptionOffset);
    Caption::addAt(start, languageText("startGame"), kStartStyle, kCaptionZ, kButtonCaptionOffset);
    if (spare) return;

    for (const Slot& slot : kSlots) {
        bind(find(slot.button), Tag::Team);
        if (const char* frame = GameUILayer::rolePhotoFrame(teamRole(slot.index))) {
            if (auto* head = dynamic_cast<engine::ui::ImageView*>(find(slot.head))) {
                head->loadTexture(frame, true);
                head->setScale(kHeadScale);
            }
        }
        if (engine::Label* caption =
                Caption::addAt(find(slot.captionPlace), languageText("companion_1"), kCompanionStyle, kCaptionZ))
            caption->setWrapWidth(kCompanionWidth);
    }

    GlobalData* state = GlobalData::getInstance();
    Caption::addAt(find("coin"), languageText("gold_1"), kFigureStyle, kCaptionZ);
    addNumberAt(find("fenshu"), state->coinBonusTotal, kCoinNumberRaise);
    Caption::addAt(find("biaoxian"), languageText("game_goal_1"), kFigureStyle, kCaptionZ);
    addNumberAt(find("fenshu2"), state->scoreBonusTotal, 0);

    engine::ui::Widget* gift = find("Button_gift");
    bind(gift, Tag::Gift);
    if (engine::Armature* glow = playAt(gift, kGiftAnimationFile, kGiftArmature, kGiftMovement))
        glow->setScale(kGiftScale);

    engine::ui::Widget* stage = find("Button_select");
    bind(stage, Tag::Team);
    const int runnerId = teamRole(0);
    if (const RoleLook* look = RoleLook::find(runnerId)) {
        animations->addArmatureFile(look->animationFile);
        if (engine::Armature* runner = playAt(stage, look->animationFile, look->armatureName, kRunMovement))
            runner->setScale(kRunnerScale);
        RoleOtherInfo about;
        DBManager::getInstance()->getRoleInforById(runnerId, &about);
        Caption::addAt(find("ready_dz"), about.name, kNameStyle, kCaptionZ, kNameOffset);
    }

    bind(find("Button_pet"), Tag::Pets);
    if (const PetLook* look = PetLook::find(selectedPet())) {
        animations->addArmatureFile(look->animationFile);
        playAt(find("Panel_pet"), look->animationFile, look->armatureName, kRunMovement);
    }
}
