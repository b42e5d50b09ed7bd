// SelectScene: the roles tab, its role cards and the team slots.
#include <cstdio>
#include <string>
#include <vector>

#include "Data/DBManager.h"
#include "Data/GlobalData.h"
#include "Data/LanguageText.h"
#include "Data/Wallet.h"
#include "Scenes/Shared/Caption.h"
#include "Scenes/Shared/OfferLayer.h"
#include "Scenes/Shared/ShortfallPrompt.h"
#include "Scenes/Shop/PopLayer.h"
#include "Scenes/Team/LevelUpLayer.h"
#include "Scenes/Team/PriceTag.h"
#include "Scenes/Team/SelectScene.h"
#include "Scenes/Team/SelectSceneCards.h"
#include "Services/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/WidgetSearch.h"

namespace {

using engine::ui::TouchEventType;

/// A role card's look, from its stored level and unlock rule.
enum RoleCardState { Locked, Buyable, Owned, Maxed };

/// A role's still picture and where its running animation stands, by role index.
struct RoleLook {
    const char* picture;
    // Applied to the running animation alone; the still picture is loaded without it.
    float scale;
    engine::Vec2 offset;  // of the animation from the still picture
};

// Entry i belongs to role id kFirstRoleId + i, so the order must match the ids. With fewer entries
// than kRoleCount the array would still compile, and the missing roles would get a null picture
// and scale 0.
const RoleLook kRoleLooks[DBManager::kRoleCount] = {
    {"pictures/bear.png", 1, {2, -6}},          {"pictures/squirrel.png", 0.92f, {-1, -4}},
    {"pictures/monkey.png", 1, {7, -9}},        {"pictures/rabbit.png", 0.88f, {-4, -3}},
    {"pictures/tortoise.png", 0.97f, {1, -8}},  {"pictures/halle.png", 0.9f, {-6, -6}},
    {"pictures/unicorn.png", 0.92f, {-2, -12}}, {"pictures/cookie.png", 0.92f, {-1, -15}},
    {"pictures/reindeer.png", 0.88f, {-2, -8}},
};

// Indexed by slot - 1, so the leader in slot 1 gets the first picture. There must be one entry for
// each team slot.
const char* const kBadges[] = {"UI/UI/roleScene_using.png", "UI/UI/roleScene_second.png", "UI/UI/roleScene_third.png"};
constexpr const char* kRing = "UI/UI/petScene_dj_di.png";
constexpr const char* kLeaderRing = "UI/UI/roleScene_js_tiaowen.png";
constexpr const char* kFront = "UI/UI/common_jb_di.png";
constexpr const char* kLeaderFront = "UI/UI/common_js_di2.png";
constexpr const char* kPlate = "UI/UI/roleScene_js_mingzidi.png";
constexpr const char* kLeaderPlate = "UI/UI/roleScene_js_mingzidi2.png";
constexpr const char* kMaxedButton = "UI/UI/petScene_cq_anniu.png";
constexpr const char* kMaxedButtonPressed = "UI/UI/petScene_cq_anniu2.png";
constexpr const char* kUnlockedCoin = "UI/UI/ready_jinbi.png";
constexpr float kRingTurnSeconds = 3.0f;
constexpr float kFlipSeconds = 0.3f;
constexpr int kArmatureZ = 20;
constexpr int kPackage1Role = 4;          // role 110005: offer 2, gift package 250001
constexpr int kPackage2Role = 8;          // role 110009: offer 3, gift package 250002
// These two are role indices, while the names count from 1: index 3 gives "role4_goldbuy". Coin
// purchases of indices 0 to 2 send no event.
constexpr int kFirstGoldBuyEvent = 3;     // "role4_goldbuy" is the first coin purchase event
constexpr int kFirstDiamondBuyEvent = 1;  // "role2_diamondbuy"
// The two faces of a card are siblings, and each flip finds the other face through the shared
// parent by these names.
constexpr const char* kFrontName = "roleSceneContent2_di";
constexpr const char* kBackName = "roleSceneContent2_di_0";

const CaptionStyle kNameStyle{28, {64, 121, 175, 255}};
constexpr engine::Color4B kLeaderNameOutline{146, 89, 85, 255};
const CaptionStyle kLevelUpStyle{26, {242, 160, 16, 255}};
const CaptionStyle kDetailsStyle{26, {64, 121, 175, 255}};
constexpr float kNameRaise = 3;  // points above the plate's centre

// The -1 that marks an empty team slot fails this test, so it serves both to find free slots and
// to skip them.
bool isRoleId(int id) {
    return id >= DBManager::kFirstRoleId && id < DBManager::kFirstRoleId + DBManager::kRoleCount;
}

// A negative level means not owned and still subject to the unlock rule, 0 means open for coins,
// and 1 or more means owned. The -1 start makes a role count as not owned if the database leaves
// the value untouched.
int storedLevel(int roleIndex) {
    int level = -1;
    DBManager::getInstance()->getRoleLevelByID(roleIndex, level);
    return level;
}

RoleOtherInfo roleInfo(int roleIndex) {
    RoleOtherInfo role;
    DBManager::getInstance()->getRoleInforById(DBManager::kFirstRoleId + roleIndex, &role);
    return role;
}

bool unlockHolds(int unlockId) {
    return DBManager::getInstance()->isUnLockRoleByID(unlockId);
}

// Maxed is tested before Owned because a top level passes both tests. The level >= 1 part keeps an
// unowned role with maxLevel 0 from counting as Maxed. The unlock rule is asked only for a
// negative level.
RoleCardState stateOf(int level, const RoleOtherInfo& role) {
    if (level >= role.maxLevel && level >= 1) return Maxed;
    if (level >= 1) return Owned;
    if (level == 0 || unlockHolds(role.unlockId)) return Buyable;
    return Locked;
}

// A snapshot of the stored role ids, with slot 1 at index 0 and -1 as the starting value. Later
// writes to the database don't change it.
std::vector<int> team() {
    std::vector<int> slots(DBManager::kTeamSlots, -1);
    for (int s = 0; s < DBManager::kTeamSlots; ++s) DBManager::getInstance()->getSelectRoleByIndex(s, slots[s]);
    return slots;
}

// The format must take exactly one int. Index 3 with "role%d_goldbuy" gives "role4_goldbuy"; a
// name longer than 31 characters would be cut off.
std::string numbered(const char* format, int roleIndex) {
    char name[32];
    std::snprintf(name, sizeof name, format, roleIndex + 1);
    return name;
}

engine::ui::Widget* child(engine::Node* root, const char* name) {
    return root ? engine::ui::WidgetSearch::seekWidgetByName(root, name) : nullptr;
}

}  // namespace

// Null while another tab is showing, so callers that test the card first can run at any time and
// simply do nothing. The extra card after the roles is out of range here too.
engine::ui::Widget* SelectScene::getRoleCard(int roleIndex) const {
    if (currentTab != kRoleTab || !cardList || roleIndex < 0 || roleIndex >= DBManager::kRoleCount) return nullptr;
    // Without its card layout the panel holds no cards at all, so item i is role i's card.
    return cardList->getItem(roleIndex);
}

// Null unless placeTeamMember has made an animation for the role.
engine::Armature* SelectScene::getRoleArmature(int roleIndex) const {
    return roleIndex >= 0 && roleIndex < DBManager::kRoleCount ? roleArmatures[roleIndex] : nullptr;
}

// A missing widget is logged only when its card exists; otherwise every call made from another tab
// would fill the log.
engine::ui::Widget* SelectScene::roleWidget(int roleIndex, const char* name) const {
    engine::ui::Widget* widget = child(getRoleCard(roleIndex), name);
    if (!widget && getRoleCard(roleIndex)) engine::log("%s: no widget %s", kRoleCardFile, name);
    return widget;
}

// Builds the tab in a fixed order: empty list, one item per role, the extra card, the contents of
// each card, then the stored team. The team comes last because buildRoleCard hides the badge and
// sets the plain ring, which would undo a member's look.
void SelectScene::initRolePanel() {
    // Each rebuild of the panel lets both package offers appear once more.
    offer2Armed = true;
    offer3Armed = true;
    resetList();
    if (!cardList) return;
    engine::ui::Widget* model = engine::ui::LayoutReader::widgetFromFile(kRoleCardFile);
    if (!model) return;  // logged by the reader: no cards, the tabs and the way back still work
    cardList->setItemModel(model);
    for (int i = 0; i < DBManager::kRoleCount; ++i) cardList->pushBackDefaultItem();
    // Added after the role cards, so that item i stays role i's card.
    if (engine::ui::Widget* more = engine::ui::LayoutReader::widgetFromFile(kRoleMoreFile)) {
        cardList->pushBackCustomItem(more);
        SelectSceneCards::captionMoreCard(more, "roleSceneContent2_di", "roleSceneContent2_mingzi",
                                          "roleSceneContent4_suo", "more_roles_1", kRoleMoreFile);
    }
    for (int i = 0; i < DBManager::kRoleCount; ++i) buildRoleCard(i);
    const std::vector<int> slots = team();
    for (int s = 0; s < DBManager::kTeamSlots; ++s) {
        // The team is kept packed from slot 1, so the first empty slot ends it.
        if (slots[s] < 1) break;
        selectRoleForTeam(slots[s] - DBManager::kFirstRoleId, s + 1);
    }
}

// Fills both faces of a fresh card from the stored level and the role's data, and connects its
// buttons. It adds new labels and listeners on each call, so it is meant to run once per card;
// later changes go through unLockRoleListItem, relockRoleCard and updateRoleLevel.
void SelectScene::buildRoleCard(int i) {
    engine::ui::Widget* card = getRoleCard(i);
    if (!card) return;
    const RoleOtherInfo role = roleInfo(i);
    const int level = storedLevel(i);
    const RoleCardState state = stateOf(level, role);
    // Kept so that followWallet and checkUnLockRole can test the rule without reading the whole
    // role again.
    unlockIds[i] = role.unlockId;

    engine::ui::Widget* plate = roleWidget(i, "roleSceneContent2_mingzi");
    if (engine::Label* name = Caption::addAt(plate, role.name, kNameStyle, 2, {0, kNameRaise}))
        name->setTag(SelectSceneCards::kNameTag);

    // Only an unowned card turns over when tapped, so an owned one needs no text or button on its
    // back.
    if (level < 1) {
        engine::ui::Widget* back = roleWidget(i, kBackName);
        if (engine::Label* name = Caption::create(role.name, kNameStyle); name && back && plate) {
            // The front plate's position is reused as coordinates inside the back, so the name
            // stands in the same place on both faces as long as the two share one layout.
            name->setPosition(plate->getPositionX(), plate->getPositionY() + kNameRaise);
            back->addChild(name, 2);
        }
        if (engine::ui::Widget* button = roleWidget(i, "Button_Select_0")) {
            button->setTag(i);
            button->addTouchEventListener([this](engine::Ref* s, TouchEventType t) { RoleDescriptionClicked(s, t); });
        }
        SelectSceneCards::addCardText(roleWidget(i, "skill_label"), role.description, SelectSceneCards::kRoleTextWidth);
        SelectSceneCards::addCardText(roleWidget(i, "lock_label"), role.unlockText, SelectSceneCards::kRoleTextWidth);
    }

    // Unowned cards advertise the top level. With a maximum of 10, an owned role at level 3 shows
    // 3 beside the level mark, while a locked, buyable or maxed one shows 10 beside the max
    // marker.
    const bool onMaxMarker = state != Owned;
    setRoleLevelNumber(i, onMaxMarker ? role.maxLevel : level, onMaxMarker);
    if (auto* ring = dynamic_cast<engine::ui::ImageView*>(roleWidget(i, "xuanzhuan"))) ring->loadTexture(kRing);
    if (auto* still = dynamic_cast<engine::ui::ImageView*>(roleWidget(i, "roleSceneContent2_dongwu")))
        still->loadTexture(kRoleLooks[i].picture);
    if (engine::ui::Widget* badge = roleWidget(i, "roleSceneContent_order")) badge->setVisible(false);
    if (engine::ui::Widget* lock = roleWidget(i, "roleSceneContent_Lock")) lock->setVisible(state == Locked);
    // A buyable role loses the lock but stays shaded until it is owned.
    if (engine::ui::Widget* shade = roleWidget(i, "roleSceneContent2_mask"))
        shade->setVisible(state == Locked || state == Buyable);
    SelectSceneCards::addCardText(roleWidget(i, "description"), state == Locked ? role.unlockText : role.description,
                                  SelectSceneCards::kRoleTextWidth);

    if (engine::ui::Widget* select = roleWidget(i, "Button_Select")) {
        // The tag carries the role index to the click handlers, which have only the sender to go
        // by.
        select->setTag(i);
        select->addTouchEventListener([this](engine::Ref* s, TouchEventType t) { roleOnItemClick(s, t); });
    }
    if (engine::ui::Widget* action = roleWidget(i, "roleSceneContent2_sjanniu")) {
        action->setTag(i);
        action->addTouchEventListener([this](engine::Ref* s, TouchEventType t) { roleOnButtonClick(s, t); });
    }
    showRoleAction(i, state, role);
}

// Shows one of the two marks and puts the number at its right edge. The label is created on the
// first call and found by its tag afterwards, so repeated calls move and rewrite one number
// instead of stacking several.
void SelectScene::setRoleLevelNumber(int i, int shown, bool onMaxMarker) {
    engine::ui::Widget* levelMark = roleWidget(i, "Image_LV");
    engine::ui::Widget* maxMark = roleWidget(i, "Panel_max");
    engine::ui::Widget* front = roleWidget(i, kFrontName);
    if (!levelMark || !maxMark || !front) return;
    levelMark->setVisible(!onMaxMarker);
    maxMark->setVisible(onMaxMarker);
    engine::Label* number = front->getChildByTag<engine::Label>(SelectSceneCards::kLevelTag);
    if (!number) {
        number = SelectSceneCards::levelNumber(shown);
        if (!number) return;
        number->setTag(SelectSceneCards::kLevelTag);
        front->addChild(number, 3);
    }
    number->setString(std::to_string(shown));
    engine::ui::Widget* mark = onMaxMarker ? maxMark : levelMark;
    number->setPosition(SelectSceneCards::rightEdge(mark), mark->getPositionY());
}

// Sets the button to what a tap will do. A locked role can be bought at once for diamonds, a
// buyable one costs coins, and an owned one offers the level-up. RoleCardState is local to this
// file, so the state arrives as an int, and Maxed falls to the default case.
void SelectScene::showRoleAction(int i, int state, const RoleOtherInfo& role) {
    engine::ui::Widget* button = roleWidget(i, "roleSceneContent2_sjanniu");
    if (!button) return;
    switch (state) {
        case Buyable:
            showRolePrice(i, Price::coins(role.coinPrice), PriceTag::kCoinIcon);
            break;
        case Locked:
            showRolePrice(i, Price::diamonds(role.diamondPrice), PriceTag::kDiamondIcon);
            break;
        case Owned:
            SelectSceneCards::captionCentre(button, languageText("levelup_1"), kLevelUpStyle);
            break;
        default:
            showMaxedAction(button);
            break;
    }
}

void SelectScene::showMaxedAction(engine::ui::Widget* button) {
    // The button may still carry the level-up caption when a role has just reached its top level,
    // so it is emptied before the new caption goes on.
    SelectSceneCards::clearButton(button);
    if (auto* face = dynamic_cast<engine::ui::Button*>(button)) {
        face->loadTextureNormal(kMaxedButton);
        face->loadTexturePressed(kMaxedButtonPressed);
    }
    SelectSceneCards::captionCentre(button, languageText("detailed_1"), kDetailsStyle);
}

// The sign of slot gives the direction: 1 to kTeamSlots puts the role in that slot, -1 to
// -kTeamSlots takes it out, and any other value only resets the card's look. For example, 2 places
// the role second and -2 removes it from second place.
void SelectScene::selectRoleForTeam(int i, int slot) {
    if (!getRoleCard(i)) return;  // a stored id that is no role draws nothing
    const bool member = slot >= 1 && slot <= DBManager::kTeamSlots;
    const bool leaving = slot <= -1 && slot >= -DBManager::kTeamSlots;
    const bool leader = slot == 1;
    if (auto* front = dynamic_cast<engine::ui::ImageView*>(roleWidget(i, kFrontName)))
        front->loadTexture(leader ? kLeaderFront : kFront);
    auto* plate = dynamic_cast<engine::ui::ImageView*>(roleWidget(i, "roleSceneContent2_mingzi"));
    if (plate) plate->loadTexture(leader ? kLeaderPlate : kPlate);
    engine::Node* front = roleWidget(i, kFrontName);
    // The name sits on the plate, so its outline changes with the plate picture. The label is
    // found by the tag that buildRoleCard gave it.
    if (auto* name = front ? front->getChildByTag<engine::Label>(SelectSceneCards::kNameTag) : nullptr)
        name->enableOutline(leader ? kLeaderNameOutline : kNameStyle.outline, kNameStyle.outlineWidth);

    if (member)
        placeTeamMember(i, slot);
    else if (leaving)
        takeOutOfTeam(i, -slot);
    if (!member) {
        if (engine::ui::Widget* lock = roleWidget(i, "roleSceneContent_Lock")) lock->setVisible(false);
        if (engine::ui::Widget* badge = roleWidget(i, "roleSceneContent_order")) badge->setVisible(false);
    }
    // Runs for every case, so a former leader's ring stops and a new leader's starts.
    resetRing(i, leader);
}

// Swaps the still picture for the running animation, shows the slot's badge and stores the role in
// the team. The slot must be between 1 and kTeamSlots, which selectRoleForTeam has checked.
void SelectScene::placeTeamMember(int i, int slot) {
    const RoleLook& look = kRoleLooks[i];
    const SelectSceneCards::RoleAnimation& animation = SelectSceneCards::roleAnimation(i);
    engine::ui::Widget* still = roleWidget(i, "roleSceneContent2_dongwu");
    engine::ui::Widget* frame = roleWidget(i, "Panel_kuang");
    if (still) still->setVisible(false);
    // The animation data has to be loaded before Armature::create can build from it.
    engine::ArmatureDataCache::getInstance()->addArmatureFile(animation.file);
    // A member moving up from slot 3 to slot 2 already has an animation; without this the card
    // would show two.
    if (roleArmatures[i]) roleArmatures[i]->removeFromParent();
    roleArmatures[i] = nullptr;
    if (engine::ui::Widget* lock = roleWidget(i, "roleSceneContent_Lock")) lock->setVisible(false);
    if (auto* badge = dynamic_cast<engine::ui::ImageView*>(roleWidget(i, "roleSceneContent_order"))) {
        badge->loadTexture(kBadges[slot - 1]);
        badge->setVisible(true);
    }
    engine::Armature* runner = frame ? engine::Armature::create(animation.armature, animation.file) : nullptr;
    if (runner) {
        runner->play("run");
        runner->setAnchorPoint({0.5f, 0.5f});
        runner->setScale(look.scale);
        // The still picture is hidden but keeps its position, which anchors the animation. Without
        // that widget the offset counts from the frame's origin.
        const engine::Vec2 at = still ? still->getPosition() : engine::Vec2{};
        runner->setPosition(at.x + look.offset.x, at.y + look.offset.y);
        frame->addChild(runner, kArmatureZ);
        roleArmatures[i] = runner;
    }
    // Stored even when no animation could be made, so a missing picture file doesn't change who is
    // in the team.
    DBManager::getInstance()->setSelectRoleByIndex(slot - 1, DBManager::kFirstRoleId + i);
}

// Empties the given slot and all slots after it, not just the one. The caller must put the later
// members back, as roleOnItemClick does from its snapshot.
void SelectScene::takeOutOfTeam(int i, int fromSlot) {
    if (roleArmatures[i]) roleArmatures[i]->removeFromParent();
    // The parent held the animation, so the pointer must not be used after the removal.
    roleArmatures[i] = nullptr;
    if (engine::ui::Widget* still = roleWidget(i, "roleSceneContent2_dongwu")) still->setVisible(true);
    for (int s = fromSlot; s <= DBManager::kTeamSlots; ++s) DBManager::getInstance()->setSelectRoleByIndex(s - 1, -1);
}

void SelectScene::resetRing(int i, bool leader) {
    auto* ring = dynamic_cast<engine::ui::ImageView*>(roleWidget(i, "xuanzhuan"));
    if (!ring) return;
    // Stopping first keeps a card that is placed as leader twice from running two rotations, which
    // would add up to double speed. Resetting the angle lets the plain ring stand straight.
    ring->stopAllActions();
    ring->setRotation(0);
    ring->loadTexture(leader ? kLeaderRing : kRing);
    if (leader) ring->runAction(engine::RepeatForever::create(engine::RotateBy::create(kRingTurnSeconds, 360)));
}

// A tap on an unowned card turns it over to its description. On an owned card it toggles team
// membership: a member leaves, anyone else takes the first free slot, and a full team brings up a
// message.
void SelectScene::roleOnItemClick(engine::Ref* sender, TouchEventType type) {
    if (type == TouchEventType::Began) SoundManager::sharedSoundManager()->playChooseItemSound(false);
    auto* widget = dynamic_cast<engine::Node*>(sender);
    if (type != TouchEventType::Ended || !widget) return;
    const int i = widget->getTag();
    if (!getRoleCard(i)) return;
    if (storedLevel(i) < 1) {
        engine::ui::Widget* front = roleWidget(i, kFrontName);
        if (!front || front->getNumberOfRunningActions() > 0) return;  // already turning
        // The front turns 90 degrees until it is edge-on and invisible, and only then does
        // flipToNagetive swap the faces.
        front->runAction(
            engine::Sequence::create(engine::OrbitCamera::create(kFlipSeconds, 1, 0, 0, -90, 0, 0),
                                     engine::CallFuncN::create([this](engine::Node* node) { flipToNagetive(node); })));
        return;
    }
    const int id = DBManager::kFirstRoleId + i;
    // Taken before any change, because removing a member clears the later slots in the database
    // and their ids are still needed below.
    const std::vector<int> slots = team();
    for (int s = 0; s < DBManager::kTeamSlots; ++s) {
        if (slots[s] != id) continue;
        // The later members move up one slot each, so the team stays packed from slot 1.
        selectRoleForTeam(i, -(s + 1));
        // With A, B and C in the team and B tapped, slots 2 and 3 are cleared, then C is placed in
        // slot 2 and slot 3 stays empty. If A is tapped, B becomes the leader.
        int next = s + 1;
        for (int later = s + 1; later < DBManager::kTeamSlots; ++later)
            if (isRoleId(slots[later])) selectRoleForTeam(slots[later] - DBManager::kFirstRoleId, next++);
        return;
    }
    for (int s = 0; s < DBManager::kTeamSlots; ++s) {
        if (isRoleId(slots[s])) continue;
        selectRoleForTeam(i, s + 1);  // the first empty slot
        return;
    }
    // Reached only when every slot holds a valid role.
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (PopLayer* full = running ? PopLayer::create(languageText("maxmember_1"), PopKind::Message, -1, -1) : nullptr)
        running->addChild(full, 128);
}

// The way back from the description: the same half turn as in roleOnItemClick, started on the back
// face and finished by flipToPositive.
void SelectScene::RoleDescriptionClicked(engine::Ref* sender, TouchEventType type) {
    if (type == TouchEventType::Began) SoundManager::sharedSoundManager()->playChooseItemSound(false);
    auto* widget = dynamic_cast<engine::Node*>(sender);
    if (type != TouchEventType::Ended || !widget) return;
    engine::ui::Widget* back = roleWidget(widget->getTag(), kBackName);
    if (!back || back->getNumberOfRunningActions() > 0) return;
    back->runAction(
        engine::Sequence::create(engine::OrbitCamera::create(kFlipSeconds, 1, 0, 0, -90, 0, 0),
                                 engine::CallFuncN::create([this](engine::Node* node) { flipToPositive(node); })));
}

// Second half of the turn. The back starts edge-on at 90 degrees and turns by -90 to face the
// player, so a whole flip takes 0.3 + 0.3 = 0.6 seconds.
void SelectScene::flipToNagetive(engine::Node* front) {
    engine::Node* back = front && front->getParent() ? front->getParent()->getChildByName(kBackName) : nullptr;
    if (!back) return;
    front->setVisible(false);
    back->setVisible(true);
    back->runAction(engine::OrbitCamera::create(kFlipSeconds, 1, 0, 90, -90, 0, 0));
}

void SelectScene::flipToPositive(engine::Node* back) {
    engine::Node* front = back && back->getParent() ? back->getParent()->getChildByName(kFrontName) : nullptr;
    if (!front) return;
    back->setVisible(false);
    front->setVisible(true);
    front->runAction(engine::OrbitCamera::create(kFlipSeconds, 1, 0, 90, -90, 0, 0));
}

// An owned role opens the level-up dialog. For an unowned one the order is offer, payment, then
// purchase, and each step can end the tap.
void SelectScene::roleOnButtonClick(engine::Ref* sender, TouchEventType type) {
    if (type == TouchEventType::Began) SoundManager::sharedSoundManager()->playChooseItemSound(false);
    auto* widget = dynamic_cast<engine::Node*>(sender);
    if (type != TouchEventType::Ended || !widget) return;
    const int i = widget->getTag();
    if (!getRoleCard(i)) return;
    if (storedLevel(i) >= 1) {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        LevelUpLayer* dialog = running ? LevelUpLayer::create(DBManager::kFirstRoleId + i) : nullptr;
        if (!dialog) return;
        dialog->setSelectLayer(this);
        running->addChild(dialog);
        return;
    }
    // Before the charge, so the tap that opens an offer costs nothing. The next tap on the same
    // role goes on to the normal purchase.
    if (presentPackageOffer(i)) return;
    // The price the card shows: the cards follow every change of the wallet.
    const Price price = rolePrices[i];
    const Wallet::Charge cost = Wallet::charge(price);
    // Nothing is granted unless the charge went through.
    if (!cost.paid) {
        ShortfallPrompt::present(cost, kRoleTab);
        return;
    }
    buyRole(i, roleInfo(i).initialLevel);
    // The price was copied before the charge, so this is the currency actually paid even if the
    // card's stored price has changed since.
    const bool inCoins = price.currency == Currency::Coins;
    if (i >= (inCoins ? kFirstGoldBuyEvent : kFirstDiamondBuyEvent))
        GlobalData::getInstance()->callUM(numbered(inCoins ? "role%d_goldbuy" : "role%d_diamondbuy", i).c_str());
}

// True means the offer has used up this tap. The flag is cleared as the offer opens, so each offer
// shows once per build of the panel.
bool SelectScene::presentPackageOffer(int i) {
    if (i == kPackage1Role && offer2Armed) {
        offer2Armed = false;
        OfferLayer::present(2);
        return true;
    }
    if (i == kPackage2Role && offer3Armed) {
        offer3Armed = false;
        OfferLayer::present(3);
        return true;
    }
    return false;
}

// The level is stored before the card is redrawn, because unLockRoleListItem reads it back to
// choose the look. The other roles are checked last, since their unlock rules may depend on what
// has just changed.
void SelectScene::buyRole(int i, int initialLevel) {
    DBManager::getInstance()->setRoleLevelByID(i, initialLevel);
    DBManager::getInstance()->saveGameConfig();
    updateNum();
    unLockRoleListItem(i);
    checkUnLockRole();
}

// Serves two moments. A role with level 1 or more gets the owned look and the level-up caption;
// one that has merely become buyable keeps its shade and the max marker but now shows a coin
// price.
void SelectScene::unLockRoleListItem(int i) {
    if (!getRoleCard(i)) return;
    const RoleOtherInfo role = roleInfo(i);
    const int level = storedLevel(i);
    setRoleLevelNumber(i, level < 1 ? role.maxLevel : level, level < 1);
    if (engine::ui::Widget* lock = roleWidget(i, "roleSceneContent_Lock")) lock->setVisible(false);
    if (engine::ui::Widget* badge = roleWidget(i, "roleSceneContent_order")) badge->setVisible(false);
    if (engine::ui::Widget* shade = roleWidget(i, "roleSceneContent2_mask"); shade && level > 0)
        shade->setVisible(false);
    // A locked card shows its unlock rule here, which no longer applies.
    engine::Node* front = roleWidget(i, kFrontName);
    if (auto* text = front ? front->getChildByTag<engine::Label>(SelectSceneCards::kTextTag) : nullptr)
        text->setString(role.description);

    engine::ui::Widget* button = roleWidget(i, "roleSceneContent2_sjanniu");
    if (!button) return;
    if (level > 0) {
        SelectSceneCards::clearButton(button);
        SelectSceneCards::captionCentre(button, languageText("levelup_1"), kLevelUpStyle);
        return;
    }
    // Also switches the stored price to coins, which followWallet takes as the sign that the card
    // already has its unlocked look.
    showRolePrice(i, Price::coins(role.coinPrice), kUnlockedCoin);
}

// Records the price that the next tap will charge and draws it, so the shown and the charged
// amount can't drift apart. The old number and icon are removed by tag, and the new ones are
// tagged for the next call.
void SelectScene::showRolePrice(int i, const Price& price, const char* icon) {
    rolePrices[i] = price;
    engine::ui::Widget* button = roleWidget(i, "roleSceneContent2_sjanniu");
    if (!button) return;
    button->removeChildByTag(SelectSceneCards::kPriceNumberTag);
    button->removeChildByTag(SelectSceneCards::kPriceIconTag);
    const engine::Size size = button->getContentSize();
    SelectSceneCards::tagPrice(PriceTag::add(button, {size.width / 2, size.height / 2}, icon,
                                             std::to_string(price.amount), 3, SelectSceneCards::kCardPrice));
}

// Undoes the buyable look of unLockRoleListItem. The level number needs no change, as an unowned
// card shows the maximum either way.
void SelectScene::relockRoleCard(int i) {
    const RoleOtherInfo role = roleInfo(i);
    if (engine::ui::Widget* lock = roleWidget(i, "roleSceneContent_Lock")) lock->setVisible(true);
    if (engine::ui::Widget* shade = roleWidget(i, "roleSceneContent2_mask")) shade->setVisible(true);
    engine::Node* front = roleWidget(i, kFrontName);
    if (auto* text = front ? front->getChildByTag<engine::Label>(SelectSceneCards::kTextTag) : nullptr)
        text->setString(role.unlockText);
    showRolePrice(i, Price::diamonds(role.diamondPrice), PriceTag::kDiamondIcon);
}

// Compares each locked role's rule with the look its card has now and redraws only where they
// differ. A card showing diamonds whose rule now holds turns to coins; one showing coins whose
// rule no longer holds goes back to diamonds.
void SelectScene::followWallet() {
    for (int i = 0; i < DBManager::kRoleCount; ++i) {
        if (!getRoleCard(i) || storedLevel(i) >= 0) continue;  // only a locked role's look has a rule
        const bool buyable = unlockHolds(unlockIds[i]);
        const bool showsCoins = rolePrices[i].currency == Currency::Coins;
        if (buyable && !showsCoins)
            unLockRoleListItem(i);
        else if (!buyable && showsCoins)
            relockRoleCard(i);
    }
}

// Works in one direction only: it opens roles whose rule now holds and never locks one again,
// which is left to followWallet.
void SelectScene::checkUnLockRole() {
    if (currentTab != kRoleTab) return;
    for (int i = 0; i < DBManager::kRoleCount; ++i)
        if (storedLevel(i) < 0 && unlockHolds(unlockIds[i])) unLockRoleListItem(i);
}

// The role's new level must be stored before this runs, because the card is redrawn from the
// database.
void SelectScene::updatePackage1(engine::Ref*) {
    updateNum();
    unLockRoleListItem(kPackage1Role);
    checkUnLockRole();
}

void SelectScene::updatePackage2(engine::Ref*) {
    updateNum();
    unLockRoleListItem(kPackage2Role);
    checkUnLockRole();
}

// Takes a role id, not an index: 110005 becomes index 4. An id without a card changes no card, but
// the wallet numbers are refreshed in any case.
void SelectScene::updateRoleLevel(const int& roleId) {
    const int i = roleId - DBManager::kFirstRoleId;
    if (getRoleCard(i)) {
        const int level = storedLevel(i);
        const RoleOtherInfo role = roleInfo(i);
        const bool maxed = level >= role.maxLevel;
        setRoleLevelNumber(i, level, maxed);
        // Below the maximum the button already has its level-up caption and needs no change.
        if (maxed)
            if (engine::ui::Widget* button = roleWidget(i, "roleSceneContent2_sjanniu")) showMaxedAction(button);
    }
    updateNum();
}
