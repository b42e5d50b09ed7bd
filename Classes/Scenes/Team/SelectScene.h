#pragma once

#include <string>

#include "Data/Price.h"
#include "Data/RoleRecords.h"
#include "Scenes/Shared/FullScreen.h"
#include "engine/base/Ref.h"

namespace engine {
class Armature;
class Label;
}  // namespace engine

/// The team screen: the wallet bar, a roles tab and a pets tab over one horizontal card
/// list, and the way back. On the roles tab the player buys roles, levels them up and
/// puts up to three of them in the team slots; on the pets tab the player picks the pet
/// taken on runs or opens the pet draw. While it lives, GlobalData::liveSelectScene
/// points at it, so that offer grants refresh its balances and role cards.
///
/// The team stays packed from slot 1. Leaving the screen saves the profile, so a team
/// edit is never lost; the way back to the lobby needs a first runner.
class SelectScene : public FullScreen {
public:
    // Tabs (also the tags of their buttons) and the other buttons' tags.
    static constexpr int kRoleTab = 191;
    static constexpr int kPetTab = 192;
    static constexpr int kBackTag = 193;  ///< also the tab value once the way back was taken
    static constexpr int kSweetsTag = 194;
    static constexpr int kCoinsTag = 195;
    static constexpr int kDiamondsTag = 196;
    static constexpr int kMailTag = 197;
    static constexpr int kNoTab = 198;  ///< before initialisation

    static constexpr const char* kFrameFile = "UI/shop1.json";
    static constexpr const char* kRoleCardFile = "UI/roleSceneContent1.json";
    static constexpr const char* kRoleMoreFile = "UI/roleSceneContentMore.json";
    static constexpr const char* kDrawCardFile = "UI/petContent.json";
    static constexpr const char* kPetCardFile = "UI/petContent3.json";
    static constexpr const char* kPetMoreFile = "UI/petContentMore.json";

    /// A new scene holding a new team screen on that tab, recorded as the live one.
    static engine::Scene* scene(int tab);
    static SelectScene* create(int tab);
    using engine::Layer::init;
    bool init(int tab);
    ~SelectScene() override;
    /// Stops observing and counting, and saves the profile (the team edits).
    void onExit() override;

    /// Observer of "notification_update_money": the balances, then the pet cards.
    void getUpdateNum(engine::Ref* sender) override;
    /// Observer of "notification_update_guide".
    void updateGuide(engine::Ref* sender);
    /// The three balances from the profile, and the role cards whose look they decide.
    void updateNum() override;
    /// After gift package 250001 or 250002 (offers 2 and 3): the balances and, while the
    /// roles tab shows, the card of role 110005 or 110009 and every card just unlocked.
    void updatePackage1(engine::Ref* sender) override;
    void updatePackage2(engine::Ref* sender) override;
    /// The one handler of the wallet bar, the tabs and the back button.
    void ButtonClicked(engine::Ref* sender, engine::ui::TouchEventType type);
    /// The tutorial's hint for the current step, if this screen has one.
    void showGuideLayer();

    // The roles tab.
    void initRolePanel();
    /// Slot 1..3 puts role `roleIndex` in that team slot; -k takes it out and empties
    /// slots k..3; any other value only hides the card's lock and badge.
    void selectRoleForTeam(int roleIndex, int slot);
    void roleOnItemClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void roleOnButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void RoleDescriptionClicked(engine::Ref* sender, engine::ui::TouchEventType type);
    /// Second halves of a card's turn: the front has turned away / the back has.
    void flipToNagetive(engine::Node* front);
    void flipToPositive(engine::Node* back);
    /// After a level bought in the level-up dialog: the card's level, and the balances.
    void updateRoleLevel(const int& roleId);
    /// Redraws one card front after a purchase or an unlock.
    void unLockRoleListItem(int roleIndex);
    /// Redraws every locked role whose unlock rule now holds.
    void checkUnLockRole();
    /// After every change of the wallet: a locked role's card shows the coin price while
    /// its unlock rule holds (a rule on the coins held may stop holding) and the diamond
    /// price otherwise, so that a tap charges what the card shows.
    void followWallet();

    // The pets tab.
    void initPetPanel();
    /// Lock, shade and badge of the pet cards from the profile.
    void updatePet();
    void petOnItemClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void drawPetClick(engine::Ref* sender, engine::ui::TouchEventType type);

    int getCurrentTab() const { return currentTab; }
    engine::ui::ListView* getCardList() const { return cardList; }
    /// The card of role `roleIndex` (0..8) or of pet card `petCard` (0..8, pet 140009 - petCard),
    /// null when that tab is not showing or the card could not be built.
    engine::ui::Widget* getRoleCard(int roleIndex) const;
    engine::ui::Widget* getPetCard(int petCard) const;
    engine::Armature* getRoleArmature(int roleIndex) const;
    engine::Armature* getPetArmature() const { return petArmature; }
    engine::ui::Button* getRoleTabButton() const { return roleTabButton; }
    engine::ui::Button* getPetTabButton() const { return petTabButton; }

protected:
    SelectScene() = default;
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);

private:
    void buildFrame();
    /// The way back to the lobby, or the no-member message while the first slot is empty.
    void onBackKey() override;
    bool firstSlotEmpty() const;
    void showNoMemberMessage();
    void openPetDraw();
    void lightTab(int tab);
    /// Empties the card list for a new panel.
    void resetList();
    /// Scrolls the card list as near as it goes to having the widget's centre at window x.
    void scrollUnder(engine::Node* widget, float x);

    // Role cards.
    void buildRoleCard(int roleIndex);
    void setRoleLevelNumber(int roleIndex, int shown, bool onMaxMarker);
    void showRoleAction(int roleIndex, int state, const RoleOtherInfo& role);
    void showMaxedAction(engine::ui::Widget* button);
    /// The price on a card's action button; a tap on the button charges it.
    void showRolePrice(int roleIndex, const Price& price, const char* icon);
    /// A locked role's card whose unlock rule stopped holding: lock, shade, rule, diamonds.
    void relockRoleCard(int roleIndex);
    bool presentPackageOffer(int roleIndex);
    void buyRole(int roleIndex, int initialLevel);
    void placeTeamMember(int roleIndex, int slot);
    void takeOutOfTeam(int roleIndex, int slot);
    void resetRing(int roleIndex, bool leader);
    engine::ui::Widget* roleWidget(int roleIndex, const char* name) const;

    // Pet cards.
    void buildDrawCard(engine::ui::Widget* card);
    void buildPetCard(int petCard);
    void showPetAnimation(int petCard);
    engine::ui::Widget* petWidget(int petCard, const char* name) const;

    bool offer2Armed = true;
    bool offer3Armed = true;
    engine::ui::ListView* cardList = nullptr;
    int unlockIds[9] = {};
    Price rolePrices[9];  ///< what each card of a role not owned shows
    engine::Size listSize;
    int currentTab = kNoTab;
    int firstPetItem = 1;           ///< list item of pet card 0 (after the draw card)
    bool petHintFromPrize = false;  ///< the pet step was met at step 8, under the prize card
    engine::Armature* petArmature = nullptr;
    engine::Armature* roleArmatures[9] = {};
    engine::ui::Button* roleTabButton = nullptr;
    engine::ui::Button* petTabButton = nullptr;
};
