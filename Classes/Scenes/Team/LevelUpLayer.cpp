/*
 * Shows one role's level, attributes and fate and sells it the next level. init reads the stored
 * level and the price of the one after it, then builds the rows, the runner, the level number, the
 * button and the fate text. A press on the button charges nextPrice and calls updateLevel, which
 * stores the level, refreshes the labels and moves on to showNextLevel or showMaximum. nextPrice
 * must always belong to the stored level plus one, because the charge relies on it.
 */
#include "Scenes/Team/LevelUpLayer.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "Data/DBManager.h"
#include "Data/GlobalData.h"
#include "Data/LanguageText.h"
#include "Data/Wallet.h"
#include "Scenes/Shared/Caption.h"
#include "Scenes/Shared/ShortfallPrompt.h"
#include "Scenes/Team/PriceTag.h"
#include "Scenes/Team/SelectScene.h"
#include "Scenes/Team/SelectSceneCards.h"
#include "Services/SoundManager.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/render/Label.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"

namespace {

using engine::ui::TouchEventType;

// Describes one attribute row as data, so that building, refreshing and finishing a row are the
// same code for times and percentages. The two function pointers pick the row's figure out of the
// role's present values and out of the next level's table entry.
struct Attribute {
    const char* image;  // the row's icon in "lvupinfo_sjz"; the row's texts stand right of it
    const char* captionKey;
    bool isTime;  // seconds with one decimal, else a percentage
    // Identifies the row's plus sign among the children of the common holder. It has to differ
    // from row to row, since showMaximum removes the sign by this tag.
    int plusTag;
    float (*current)(const RoleInfor&);
    float (*increment)(const LevelData&);
};

const Attribute kAttributes[LevelUpLayer::kRowCount] = {
    {"lvupinfo_fxtb", "sprint_time_1", true, 99, [](const RoleInfor& r) { return r.dashTime; },
     [](const LevelData& d) { return d.dashTime; }},
    {"lvupinfo_wd", "giant_time_1", true, 98, [](const RoleInfor& r) { return r.giantTime; },
     [](const LevelData& d) { return d.giantTime; }},
    {"lvupinfo_ct", "magnet_time_1", true, 97, [](const RoleInfor& r) { return r.magnetTime; },
     [](const LevelData& d) { return d.magnetTime; }},
    {"lvupinfo_jb", "money_add_1", false, 96, [](const RoleInfor& r) { return float(r.coinBonusPct); },
     [](const LevelData& d) { return float(d.addCoin); }},
    {"lvupinfo_jf", "integral_add_1", false, 95, [](const RoleInfor& r) { return float(r.scoreBonusPct); },
     [](const LevelData& d) { return float(d.addScore); }},
};

// Row texts, in points right of the row's icon.
constexpr float kCaptionX = 33;
// This and the columns below are the earliest places a text may start; placeRow moves a text
// further right when the one before it is too long. kMaxX is an alternative to the plus and
// increment columns, not an addition to them.
constexpr float kValueX = 133;
constexpr float kUnitX = 175;
constexpr float kPlusX = 210;
constexpr float kIncrementX = 239;
constexpr float kNextUnitX = 280;
constexpr float kMaxX = 240;
constexpr float kColumnGap = 4;  // points at least between a row's texts

constexpr int kZ = 19;  // everything the dialog adds to its layout
constexpr const char* kValueFont = "fonts/number7.fnt";
constexpr const char* kNextFont = "fonts/number8.fnt";
constexpr float kLevelScale = 0.9f;
constexpr float kNameScale = 0.75f;
constexpr float kNameDrop = 4;
constexpr float kPriceGap = 9;  // points between the price and its caption

const CaptionStyle kRowCaption{20, {75, 53, 65, 255}};
const CaptionStyle kNextUnit{20, {133, 54, 34, 255}, 4, {255, 229, 62, 255}};
const CaptionStyle kNameStyle{40, {75, 53, 65, 255}, 6};
const CaptionStyle kMaxCaption{26, {242, 160, 16, 255}};
const CaptionStyle kFate{20, {75, 53, 65, 255}, 3};
const CaptionStyle kActiveFate{20, {133, 54, 34, 255}, 3, {255, 229, 62, 255}};

/// The role whose presence in the team makes a role's fate count, by role index.
constexpr int kFatePartners[DBManager::kRoleCount] = {110002, 110003, 110001, 110005, 110004,
                                                      110008, 110006, 110009, 110007};

// A time of 12.34 becomes "12.3", with its unit in a separate label; a percentage of 15 becomes
// "15 %", sign included. The cast drops any fraction, so 7.9 would read "7 %".
std::string formatted(const Attribute& attribute, float value) {
    char text[32];
    if (attribute.isTime)
        std::snprintf(text, sizeof text, "%0.1f", value);
    else
        std::snprintf(text, sizeof text, "%d %%", static_cast<int>(value));
    return text;
}

// Passes null straight through, so a creation call can be nested in it and a failed label simply
// leaves its row field null. Texts are anchored at the left middle, which lets placeRow treat x as
// the start of the text.
engine::Label* rowLabel(engine::Label* label, engine::Node* holder, float x, float y) {
    if (!label) return nullptr;
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(x, y);
    holder->addChild(label, kZ);
    return label;
}

engine::Label* number(const char* font, const std::string& text) {
    return engine::Label::createWithBMFont(font, text, engine::TextHAlignment::Left);
}

}  // namespace

LevelUpLayer* LevelUpLayer::create(int roleId) {
    return engine::createObject<LevelUpLayer>(roleId);
}

// Read afresh at each call and not cached, so showPrice sees the new level right after updateLevel
// has stored it. The database takes the role's index, not its id.
int LevelUpLayer::storedLevel() const {
    int level = 0;
    DBManager::getInstance()->getRoleLevelByID(roleId - DBManager::kFirstRoleId, level);
    return level;
}

engine::Node* LevelUpLayer::rowHolder() const {
    return getLayoutRoot() ? findWidget("lvupinfo_sjz") : nullptr;
}

bool LevelUpLayer::init(int role) {
    // Set before anything else, because storedLevel and the build methods all work from it.
    roleId = role;
    if (!initModal({kLayoutFile, Placement::Centred})) return false;
    if (!getLayoutRoot()) return true;  // it closes on its first frame
    DBManager* db = DBManager::getInstance();
    RoleOtherInfo other;
    db->getRoleInforById(roleId, &other);
    maxLevel = other.maxLevel;
    tableType = other.tableType;
    const int level = storedLevel();
    // At level 3 this fetches the entry for level 4. At the maximum there is no next entry to ask
    // for, and nextPrice is left alone.
    if (level < maxLevel) {
        LevelData next;
        db->getRoleLevelUpData(tableType, level + 1, &next);
        nextPrice = next.cost();
    }
    buildRows(level);
    buildRole();
    if (engine::ui::Widget* plate = findWidget("lvupinfo_dz")) {
        if (engine::Label* name = Caption::addAt(plate, other.name, kNameStyle, kZ, {0, -kNameDrop}))
            name->setScale(kNameScale);
    }
    buildLevel(level);
    bindButton("lvupinfo_gbanniu", kLayoutTag, [this](engine::Ref* s, TouchEventType t) { onBackClick(s, t); });
    levelUpButton = findWidget("lvupinfo_anniu");
    if (levelUpButton) {
        // A role already at its maximum gets no listener at all, and its button takes no touches.
        if (level < maxLevel)
            levelUpButton->addTouchEventListener([this](engine::Ref* s, TouchEventType t) { onLevelUpClick(s, t); });
        else
            levelUpButton->setTouchEnabled(false);
        showPrice();
    }
    buildFate();
    return true;
}

void LevelUpLayer::buildRows(int level) {
    engine::Node* holder = rowHolder();
    if (!holder) return;
    RoleInfor info;
    DBManager::getInstance()->getRoleInforById(roleId, &info);
    LevelData next;
    // Filled only below the maximum, which is also the only case in which the loop reads it.
    if (level < maxLevel) DBManager::getInstance()->getRoleLevelUpData(tableType, level + 1, &next);
    for (int r = 0; r < kRowCount; ++r) {
        const Attribute& attribute = kAttributes[r];
        engine::ui::Widget* icon = findWidget(attribute.image);
        if (!icon) continue;
        const float y = icon->getPositionY();
        rowLabel(Caption::create(languageText(attribute.captionKey), kRowCaption), holder,
                 icon->getPositionX() + kCaptionX, y);
        RowLabels& row = rows[r];
        // The row's labels start at x 0; placeRow at the end of the loop body gives them their
        // real columns.
        row.value = rowLabel(number(kValueFont, formatted(attribute, attribute.current(info))), holder, 0, y);
        // Only times need a unit label, as formatted already writes the percent sign.
        if (attribute.isTime) row.unit = rowLabel(Caption::create(languageText("sec_1"), kRowCaption), holder, 0, y);
        if (level >= maxLevel) {
            row.maxMark = rowLabel(number(kNextFont, "max"), holder, 0, y);
        } else {
            row.plus = rowLabel(number(kNextFont, "+"), holder, 0, y);
            if (row.plus) row.plus->setTag(attribute.plusTag);
            row.increment = rowLabel(number(kNextFont, formatted(attribute, attribute.increment(next))), holder, 0, y);
            if (attribute.isTime)
                row.nextUnit = rowLabel(Caption::create(languageText("sec_1"), kNextUnit), holder, 0, y);
        }
        placeRow(r);
    }
}

// Lays a row out from left to right, each text at its column or just after the previous text,
// whichever is further right. With the icon at x 100, a value 30 wide runs from 233 to 263 and its
// unit stays at column 275; a value 50 wide ends at 283 and pushes the unit to 287. It must run
// again whenever a text of the row changes.
void LevelUpLayer::placeRow(int r) {
    engine::ui::Widget* icon = findWidget(kAttributes[r].image);
    if (!icon) return;
    // The columns are where the texts start; our digits are wide, so a longer value pushes the rest along.
    const float x = icon->getPositionX();
    float end = x;
    auto place = [&end, x](engine::Label* label, float column, float gap) {
        // A missing label leaves end untouched, so one call sequence serves rows with or without a
        // unit and rows at the maximum.
        if (!label) return;
        label->setPositionX(std::max(x + column, end + gap));
        end = label->getPositionX() + label->getContentSize().width;
    };
    const RowLabels& row = rows[r];
    place(row.value, kValueX, 0);
    place(row.unit, kUnitX, kColumnGap);
    place(row.maxMark, kMaxX, kColumnGap);
    place(row.plus, kPlusX, kColumnGap);
    place(row.increment, kIncrementX, 0);
    place(row.nextUnit, kNextUnitX, kColumnGap);
}

void LevelUpLayer::buildRole() {
    engine::ui::Widget* spot = findWidget("lvupinfo_dw");
    const int index = roleId - DBManager::kFirstRoleId;
    // The index selects an animation entry, so an id outside the known roles gets no runner.
    if (!spot || index < 0 || index >= DBManager::kRoleCount) return;
    // The layout's widget only marks the place: it is hidden, and the runner is added beside it at
    // the same position.
    spot->setVisible(false);
    const SelectSceneCards::RoleAnimation& look = SelectSceneCards::roleAnimation(index);
    // The file is loaded into the cache first, because the armature below is created from it.
    engine::ArmatureDataCache::getInstance()->addArmatureFile(look.file);
    if (engine::Armature* runner = engine::Armature::create(look.armature, look.file)) {
        runner->setAnchorPoint({0.5f, 0.5f});
        runner->setPosition(spot->getPosition());
        spot->getParent()->addChild(runner, kZ);
        runner->play("run");
    }
}

void LevelUpLayer::buildLevel(int level) {
    engine::ui::Widget* plate = findWidget("lvupinfo_dz");
    engine::ui::Widget* spot = findWidget("Label_Level");
    if (!plate || !spot) return;
    engine::ui::ImageView* mark = engine::ui::ImageView::create("UI/UI/LV.png");
    levelLabel = number(kValueFont, std::to_string(level));
    if (!mark || !levelLabel) return;
    levelLabel->setScale(kLevelScale);
    const float markWidth = mark->getContentSize().width;
    // The content width does not include the scale, so the scale is multiplied in. A number 20
    // wide and a mark 40 wide make 58, which puts the mark 29 left of the spot and the end of the
    // number 29 right of it.
    const float width = levelLabel->getContentSize().width * kLevelScale + markWidth;
    rowLabel(levelLabel, plate->getParent(), 0, spot->getPositionY());
    mark->setAnchorPoint({0, 0.5f});
    mark->setPosition(spot->getPositionX() - width / 2, spot->getPositionY());
    plate->getParent()->addChild(mark, kZ);
    // The number starts where the mark ends, so when updateLevel sets a longer one, it grows away
    // from the mark.
    levelLabel->setPositionX(mark->getPositionX() + markWidth);
}

// Shows the fate text, highlighted and with an extra phrase when the role and its partner are both
// in the team. With this role at index 0, the team must hold it and 110002. The relation is read
// one way: the partner's own entry is not looked at. updateLevel does not come back here, since a
// new level leaves the team as it was.
void LevelUpLayer::buildFate() {
    engine::ui::Widget* box = findWidget("kuang");
    if (!box) return;
    const int index = roleId - DBManager::kFirstRoleId;
    bool inTeam = false, partnerInTeam = false;
    for (int slot = 0; slot < DBManager::kTeamSlots; ++slot) {
        // Starts as an empty slot, so a lookup that sets nothing ends the loop.
        int id = -1;
        DBManager::getInstance()->getSelectRoleByIndex(slot, id);
        // The first empty slot ends the search, which relies on the team being filled from slot 0
        // without gaps.
        if (id < 1) break;
        inTeam = inTeam || id == roleId;
        // The index check comes before the array access; a role outside the table has no partner.
        partnerInTeam = partnerInTeam || (index >= 0 && index < DBManager::kRoleCount && id == kFatePartners[index]);
    }
    RoleOtherInfo other;
    DBManager::getInstance()->getRoleInforById(roleId, &other);
    const bool active = inTeam && partnerInTeam;
    const std::string text = active ? other.fateText + languageText("trigger_1") : other.fateText;
    fateLabel = Caption::create(text, active ? kActiveFate : kFate);
    if (!fateLabel) return;
    fateLabel->setWrapWidth(box->getContentSize().width);
    fateLabel->setPosition(box->getPosition());
    box->getParent()->addChild(fateLabel, kZ);
}

// Rebuilds the button's content from scratch for one of three cases: maximum level, no price, or
// price with caption. Call it after the stored level and nextPrice are both up to date.
void LevelUpLayer::showPrice() {
    if (!levelUpButton) return;
    SelectSceneCards::clearButton(levelUpButton);
    // Dropped together with the old content, so the two cases without a price do not leave it
    // pointing at the former number.
    costLabel = nullptr;
    const engine::Size size = levelUpButton->getContentSize();
    if (storedLevel() >= maxLevel) {
        SelectSceneCards::captionCentre(levelUpButton, languageText("maxlevel_1"), kMaxCaption);
        return;
    }
    if (nextPrice.amount <= 0) {
        // A level the tables give no price is not for sale: no price, and the button does nothing.
        SelectSceneCards::captionCentre(levelUpButton, languageText("levelup_1"), kRowCaption);
        return;
    }
    // Made before the price because its width goes into the tag's layout: a caption 80 wide passes
    // 80 + 9 = 89. It is then placed 9 past the end of the number.
    engine::Label* caption = Caption::create(languageText("levelup_1"), kRowCaption);
    if (!caption) return;
    const float captionWidth = caption->getContentSize().width;
    PriceTag price = PriceTag::add(levelUpButton, {size.width / 2, size.height / 2},
                                   nextPrice.currency == Currency::Coins ? PriceTag::kCoinIcon : PriceTag::kDiamondIcon,
                                   std::to_string(nextPrice.amount), kZ, {0, 2, captionWidth + kPriceGap});
    SelectSceneCards::tagPrice(price);
    costLabel = price.number;
    rowLabel(caption, levelUpButton, price.numberEnd() + kPriceGap, size.height / 2 - 1);
}

void LevelUpLayer::onBackClick(engine::Ref*, TouchEventType type) {
    if (type == TouchEventType::Began) SoundManager::sharedSoundManager()->playChooseItemSound(false);
    if (type == TouchEventType::Ended) close();
}

void LevelUpLayer::onLevelUpClick(engine::Ref*, TouchEventType type) {
    if (type == TouchEventType::Began) SoundManager::sharedSoundManager()->playChooseItemSound(false);
    // An amount of 0 or less stops here, before the charge, so a level without a price cannot be
    // had for nothing.
    if (type != TouchEventType::Ended || nextPrice.amount <= 0) return;
    const Wallet::Charge cost = Wallet::charge(nextPrice);
    // A refused charge ends in the prompt, and neither the level nor the dialog changes.
    if (!cost.paid) {
        ShortfallPrompt::present(cost, SelectScene::kRoleTab);
        return;
    }
    updateLevel();
}

// Assumes the level has been paid for. The new level is stored before the role's values are read
// again, so the rows show the figures that go with it.
void LevelUpLayer::updateLevel() {
    DBManager* db = DBManager::getInstance();
    const int level = storedLevel() + 1;
    db->setRoleLevelByID(roleId - DBManager::kFirstRoleId, level);
    if (levelLabel) levelLabel->setString(std::to_string(level));
    RoleInfor info;
    db->getRoleInforById(roleId, &info);
    for (int r = 0; r < kRowCount; ++r)
        if (rows[r].value) rows[r].value->setString(formatted(kAttributes[r], kAttributes[r].current(info)));
    // Follows setRoleLevelByID so that the save includes the new level.
    db->saveGameConfig();
    // The dialog sits on the team screen's scene; it refreshes only the screen that is still live.
    if (selectLayer && GlobalData::getInstance()->liveSelectScene == selectLayer) selectLayer->updateRoleLevel(roleId);
    // With a maximum of 10, going from 8 to 9 prepares level 10, and going from 9 to 10 ends the
    // sale.
    if (level < maxLevel)
        showNextLevel(level + 1);
    else
        showMaximum();
}

// Only the increments need new text here, as updateLevel has already set the values; plus signs
// and units are the same at every level below the maximum.
void LevelUpLayer::showNextLevel(int nextLevel) {
    LevelData next;
    DBManager::getInstance()->getRoleLevelUpData(tableType, nextLevel, &next);
    for (int r = 0; r < kRowCount; ++r) {
        if (rows[r].increment) rows[r].increment->setString(formatted(kAttributes[r], kAttributes[r].increment(next)));
        // Both the value and the increment may have changed width, for example from "9.5" to
        // "10.0".
        placeRow(r);
    }
    // Has to come before showPrice, which reads it, and it is also what the next press will
    // charge.
    nextPrice = next.cost();
    showPrice();
}

// Turns the open dialog into the form that buildRows gives a role already at its maximum: the
// offer for a next level goes and a "max" mark takes its place.
void LevelUpLayer::showMaximum() {
    engine::Node* holder = rowHolder();
    for (int r = 0; r < kRowCount && holder; ++r) {
        RowLabels& row = rows[r];
        holder->removeChildByTag(kAttributes[r].plusTag);
        row.plus = nullptr;
        // Goes through the addresses of the fields so that each one is set to null along with its
        // removal; placeRow would otherwise move labels that are gone.
        for (engine::Label** label : {&row.increment, &row.nextUnit}) {
            if (*label) (*label)->removeFromParent();
            *label = nullptr;
        }
        if (engine::ui::Widget* icon = findWidget(kAttributes[r].image))
            row.maxMark = rowLabel(number(kNextFont, "max"), holder, 0, icon->getPositionY());
        placeRow(r);
    }
    // Clears the offer so that the price of the level just bought cannot be charged again.
    nextPrice = Price{};
    if (levelUpButton) levelUpButton->setTouchEnabled(false);
    showPrice();
    // The number in the event counts from 1: the role with id kFirstRoleId sends "role1_lvmax". It
    // is sent on reaching the maximum, not when the dialog opens on a finished role.
    const std::string event = "role" + std::to_string(roleId - DBManager::kFirstRoleId + 1) + "_lvmax";
    GlobalData::getInstance()->callUM(event.c_str());
}
