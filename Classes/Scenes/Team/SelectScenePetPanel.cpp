// SelectScene: the pets tab, its draw card and pet cards.
#include <string>

#include "Data/DBManager.h"
#include "Data/LanguageText.h"
#include "Scenes/Shared/Caption.h"
#include "Scenes/Team/PriceTag.h"
#include "Scenes/Team/SelectScene.h"
#include "Scenes/Team/SelectSceneCards.h"
#include "Services/SoundManager.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/WidgetSearch.h"

namespace {

using engine::ui::TouchEventType;

// How one pet is shown: the still picture while it is not selected, the armature in its place once
// it is.
struct PetLook {
    const char* picture;
    float scale;
    engine::Vec2 offset;  // of the still picture from its place in the card layout
    const char* animationFile;
    const char* armature;
};

// By pet card: card i shows pet 140009 - i.
const PetLook kPetLooks[DBManager::kPetCount] = {
    {"pictures/flower.png", 0.86f, {7, 14}, "Armature/pet_flower.ExportJson", "pet_flower"},
    {"pictures/cactus.png", 0.75f, {-2, 16}, "Armature/pet_cactus.ExportJson", "pet_cactus"},
    {"pictures/renshen.png", 0.6f, {-3, 13}, "Armature/pet_ginseng.ExportJson", "pet_ginseng"},
    {"pictures/pumpkin.png", 0.76f, {2, 16}, "Armature/pet_pumpkin.ExportJson", "pet_pumpkin"},
    {"pictures/sea_dog.png", 0.87f, {-3, 2}, "Armature/pet_sea_dog.ExportJson", "pet_sea_dog"},
    {"pictures/paper.png", 0.8f, {0, 16}, "Armature/pet_Paper.ExportJson", "pet_Paper"},
    {"pictures/poley.png", 0.7f, {0, 28}, "Armature/pet_Poley.ExportJson", "pet_Poley"},
    {"pictures/youlin.png", 0.75f, {-4, 18}, "Armature/pet_goblin.ExportJson", "pet_goblin"},
    {"pictures/danzai.png", 0.8f, {12, 16}, "Armature/pet_egg.ExportJson", "pet_egg"},
};

/// The look of a pet's quality (1..4).
struct QualityLook {
    const char* panel;
    const char* plate;
    engine::Color4B nameOutline;
    const char* frame;
};

// Row is quality minus 1, so quality 1 reads the first row and quality 4 the last.
const QualityLook kQualityLooks[] = {
    {"UI/UI/petScene_cdi.png", "UI/UI/petScene_c_mzdi.png", {67, 146, 138, 255}, "UI/UI/petScene_cc_di.png"},
    {"UI/UI/common_jb_di.png", "UI/UI/roleScene_js_mingzidi.png", {62, 135, 173, 255}, "UI/UI/petScene_c_di.png"},
    {"UI/UI/petScene_abdi.png", "UI/UI/petScene_ab_mzdi.png", {121, 54, 103, 255}, "UI/UI/petScene_ab_di.png"},
    {"UI/UI/common_js_di2.png", "UI/UI/roleScene_js_mingzidi2.png", {146, 89, 85, 255}, "UI/UI/petScene_s_di.png"},
};

constexpr int kDrawPrice = 30;  // diamonds a paid pet draw costs
// One above kSkillZ, so where both hang on the same parent the pet is drawn over the skill text.
constexpr int kArmatureZ = 20;
constexpr int kNameZ = 255;
constexpr int kSkillZ = 19;
constexpr int kBonusZ = 3;
constexpr float kNameRaise = 3;   // points above the plate's centre
constexpr float kSkillShift = 5;  // points left of its spot
constexpr engine::Color4B kBonusOutline{88, 73, 55, 255};
const CaptionStyle kDrawButtonStyle{26, {64, 121, 175, 255}};
const CaptionStyle kDrawTitleStyle{30, {75, 53, 65, 255}};
constexpr const char* kPanelName = "roleSceneContent_dib";

// Cards run backwards through the ids: card 0 is pet 140009, card 8 is pet 140001. The same
// subtraction turns an id back into its card.
int petIdOfCard(int card) {
    return DBManager::kLastPetId - card;
}

// If the profile leaves the variable untouched the result is -1, which matches no card.
int selectedPet() {
    int pet = -1;
    DBManager::getInstance()->getSelectPet(pet);
    return pet;
}

// Accepting a null root lets lookups be chained: a missing panel yields null children, and the
// caller checks once at the end.
engine::ui::Widget* child(engine::Node* root, const char* name) {
    return root ? engine::ui::WidgetSearch::seekWidgetByName(root, name) : nullptr;
}

// A bonus below 1 gets no line, so a pet with score 10 and coins 0 shows one line, and a pet with
// neither gives an empty string.
std::string bonusText(const PetOtherInfo& pet) {
    std::string text;
    if (pet.scoreBonusPct >= 1)
        text += languageText("integral_add_1") + "  " + std::to_string(pet.scoreBonusPct) + "%\n";
    if (pet.coinBonusPct >= 1) text += languageText("money_add_1") + "  " + std::to_string(pet.coinBonusPct) + "%\n";
    return text;
}

}  // namespace

engine::ui::Widget* SelectScene::getPetCard(int card) const {
    // The roles tab fills the same list, so without the tab check an index could return a role
    // card.
    if (currentTab != kPetTab || !cardList || card < 0 || card >= DBManager::kPetCount) return nullptr;
    // Without the pet card layout the panel holds no pet cards (nor the closing card).
    return cardList->getItems().size() > static_cast<size_t>(firstPetItem + DBManager::kPetCount - 1)
               ? cardList->getItem(firstPetItem + card)
               : nullptr;
}

engine::ui::Widget* SelectScene::petWidget(int card, const char* name) const {
    engine::ui::Widget* widget = child(getPetCard(card), name);
    // Logged only when the card exists and lacks the widget; asking while the other tab shows
    // stays silent.
    if (!widget && getPetCard(card)) engine::log("%s: no widget %s", kPetCardFile, name);
    return widget;
}

// currentTab must already be kPetTab here, otherwise getPetCard answers null and the cards stay
// unbuilt.
void SelectScene::initPetPanel() {
    resetList();
    if (cardList) {
        // Stays 0 if the draw card's layout does not load, so that the pet cards are then counted
        // from the first item.
        firstPetItem = 0;
        if (engine::ui::Widget* draw = engine::ui::LayoutReader::widgetFromFile(kDrawCardFile)) {
            cardList->pushBackCustomItem(draw);
            buildDrawCard(draw);
            firstPetItem = 1;
        }
        if (engine::ui::Widget* model = engine::ui::LayoutReader::widgetFromFile(kPetCardFile)) {
            cardList->setItemModel(model);
            for (int i = 0; i < DBManager::kPetCount; ++i) cardList->pushBackDefaultItem();
            if (engine::ui::Widget* more = engine::ui::LayoutReader::widgetFromFile(kPetMoreFile)) {
                // Appended after the pet cards, so it does not shift their item numbers.
                cardList->pushBackCustomItem(more);
                SelectSceneCards::captionMoreCard(more, kPanelName, "roleSceneContent_mingzi",
                                                  "roleSceneContent4_suo_0", "more_pets_1", kPetMoreFile);
            }
            // A separate loop after the pushes: getPetCard returns null until all nine cards are
            // in the list, so building each one as it is pushed would skip the earlier ones.
            for (int i = 0; i < DBManager::kPetCount; ++i) buildPetCard(i);
        }
    }
    showGuideLayer();
}

void SelectScene::buildDrawCard(engine::ui::Widget* card) {
    engine::ui::Widget* panel = child(card, "bottom_panel");
    engine::ui::Widget* button = child(panel, "roleSceneContent_sjanniu");
    engine::ui::Widget* title = child(panel, "draw_pet");
    engine::ui::Widget* price = child(panel, "price_label");
    // All three are required before anything is attached; if one is missing the card stays in the
    // list, but without listener, captions or price.
    if (!button || !title || !price) {
        engine::log("%s: the draw card lacks its button, title or price", kDrawCardFile);
        return;
    }
    button->addTouchEventListener([this](engine::Ref* s, TouchEventType t) { drawPetClick(s, t); });
    button->setTouchEnabled(true);
    Caption::addAt(button, languageText("lottery_1"), kDrawButtonStyle, 20);
    Caption::addAt(title, languageText("pet_extract_1"), kDrawTitleStyle, 19);
    // The layout's price widget only marks the place; the tag is added beside it on the same
    // parent and reads "x30".
    PriceTag::add(price->getParent(), price->getPosition(), PriceTag::kDiamondIcon, "x" + std::to_string(kDrawPrice),
                  19, {2, 0, 0});
}

// Meant to run once per fresh card: it adds captions and a listener and moves the picture relative
// to where it stands, so a second run would double the texts and shift the picture again. Later
// changes go through updatePet and petOnItemClick.
void SelectScene::buildPetCard(int i) {
    engine::ui::Widget* card = getPetCard(i);
    if (!card) return;
    PetOtherInfo pet;
    DBManager::getInstance()->getPetInforById(petIdOfCard(i), &pet);
    engine::ui::Widget* panel = petWidget(i, kPanelName);
    engine::ui::Widget* plate = petWidget(i, "roleSceneContent_mingzi");
    // Guards the table index. A pet with another quality keeps the layout's pictures and gets no
    // name caption.
    if (pet.quality >= 1 && pet.quality <= 4) {
        const QualityLook& look = kQualityLooks[pet.quality - 1];
        if (auto* image = dynamic_cast<engine::ui::ImageView*>(panel)) image->loadTexture(look.panel);
        if (auto* image = dynamic_cast<engine::ui::ImageView*>(plate)) image->loadTexture(look.plate);
        if (auto* image = dynamic_cast<engine::ui::ImageView*>(petWidget(i, "petContent2_di")))
            image->loadTexture(look.frame);
        Caption::addAt(plate, pet.name, {28, look.nameOutline}, kNameZ, {0, kNameRaise});
    }
    if (auto* still = dynamic_cast<engine::ui::ImageView*>(petWidget(i, "roleSceneContent_dongwu"))) {
        const PetLook& look = kPetLooks[i];
        still->loadTexture(look.picture);
        still->setScale(look.scale);
        // Relative to the layout: for card 0, a picture at (100, 100) ends at (107, 114).
        still->setPosition(still->getPositionX() + look.offset.x, still->getPositionY() + look.offset.y);
    }
    if (engine::ui::Widget* button = petWidget(i, "selectButton")) {
        // The tag carries the card index, which petOnItemClick reads back to know which pet was
        // tapped.
        button->setTag(i);
        button->addTouchEventListener([this](engine::Ref* s, TouchEventType t) { petOnItemClick(s, t); });
    }
    // Takes the card index, not the pet id, and true means owned: the lock is hidden on it.
    const bool owned = DBManager::getInstance()->getPetLockByIndex(i);
    // Hidden first for every card; showPetAnimation below lights it again for the selected pet, so
    // this order matters.
    if (engine::ui::Widget* badge = petWidget(i, "roleSceneContent_order")) badge->setVisible(false);
    if (engine::ui::Widget* lock = petWidget(i, "roleSceneContent_lock")) lock->setVisible(!owned);
    if (engine::ui::Widget* shade = petWidget(i, "petContent_mask"); shade && owned) shade->setVisible(false);
    if (selectedPet() == petIdOfCard(i)) showPetAnimation(i);

    SelectSceneCards::addCardText(petWidget(i, "Label_Skill"), pet.description, SelectSceneCards::kSkillTextWidth,
                                  kSkillZ, {-kSkillShift, 0});
    if (engine::Label* bonus = SelectSceneCards::addCardText(petWidget(i, "Label_score"), bonusText(pet),
                                                             SelectSceneCards::kBonusTextWidth, kBonusZ))
        bonus->enableOutline(kBonusOutline, 1);
}

// Swaps the still picture for the running pet. It overwrites petArmature without removing an
// earlier one, so the caller must take that off first or it would keep running with nothing
// pointing at it.
void SelectScene::showPetAnimation(int i) {
    engine::ui::Widget* still = petWidget(i, "roleSceneContent_dongwu");
    engine::ui::Widget* shade = petWidget(i, "petContent_mask");
    // Lit before the widget check, so the selected pet keeps its badge even when the card lacks
    // its picture or shade.
    if (engine::ui::Widget* badge = petWidget(i, "roleSceneContent_order")) badge->setVisible(true);
    if (!still || !shade) return;
    const PetLook& look = kPetLooks[i];
    // The animation data has to be in the cache before an armature is created from it by name.
    engine::ArmatureDataCache::getInstance()->addArmatureFile(look.animationFile);
    engine::Armature* pet = engine::Armature::create(look.armature, look.animationFile);
    if (pet) {
        pet->play("run");
        pet->setAnchorPoint({0.5f, 0.5f});
        // The shade's position serves as the pet's place, although the pet is added to the
        // picture's parent; the two must share one coordinate space.
        pet->setPosition(shade->getPosition());
        still->getParent()->addChild(pet, kArmatureZ);
        petArmature = pet;
    }
    still->setVisible(false);
}

// Refreshes badge, lock and shade in place, without rebuilding cards or touching the running
// animation.
void SelectScene::updatePet() {
    if (currentTab != kPetTab) return;
    const int selected = selectedPet();
    for (int i = 0; i < DBManager::kPetCount; ++i) {
        if (!getPetCard(i)) continue;
        const bool owned = DBManager::getInstance()->getPetLockByIndex(i);
        if (engine::ui::Widget* badge = petWidget(i, "roleSceneContent_order"))
            badge->setVisible(selected == petIdOfCard(i));
        if (engine::ui::Widget* lock = petWidget(i, "roleSceneContent_lock")) lock->setVisible(!owned);
        // The shade is only ever switched off: it starts visible from the layout, and an owned pet
        // is not shaded again.
        if (engine::ui::Widget* shade = petWidget(i, "petContent_mask"); shade && owned) shade->setVisible(false);
    }
}

void SelectScene::petOnItemClick(engine::Ref* sender, TouchEventType type) {
    if (type == TouchEventType::Began) SoundManager::sharedSoundManager()->playChooseItemSound(false);
    auto* widget = dynamic_cast<engine::Node*>(sender);
    // The sound plays on touch down, but the choice waits for the touch to end on the button, so a
    // cancelled touch changes nothing.
    if (type != TouchEventType::Ended || !widget) return;
    const int i = widget->getTag();
    if (!getPetCard(i)) return;
    DBManager* db = DBManager::getInstance();
    // A pet not yet owned cannot be selected; the tap leads to the draw instead.
    if (!db->getPetLockByIndex(i)) {
        openPetDraw();
        return;
    }
    const int selected = selectedPet();
    // Tapping the selected pet again neither restarts its animation nor writes the profile.
    if (selected == petIdOfCard(i)) return;
    // Selected pet 140006 gives card 3. With no selection, -1 gives 140010, for which getPetCard
    // returns null, so there is no old card to restore.
    const int oldCard = DBManager::kLastPetId - selected;
    if (getPetCard(oldCard)) {
        if (engine::ui::Widget* still = petWidget(oldCard, "roleSceneContent_dongwu")) still->setVisible(true);
        if (engine::ui::Widget* badge = petWidget(oldCard, "roleSceneContent_order")) badge->setVisible(false);
    }
    if (petArmature) petArmature->removeFromParent();
    // Cleared so that no stale pointer remains if showPetAnimation cannot create the new armature.
    petArmature = nullptr;
    showPetAnimation(i);
    // Set before saving, so the written profile holds the new choice.
    db->setSelectPet(petIdOfCard(i));
    db->saveGameConfig();
}

// Reaches the same openPetDraw as a tap on a locked pet card.
void SelectScene::drawPetClick(engine::Ref*, TouchEventType type) {
    if (type == TouchEventType::Began) SoundManager::sharedSoundManager()->playChooseItemSound(false);
    if (type == TouchEventType::Ended) openPetDraw();
}
