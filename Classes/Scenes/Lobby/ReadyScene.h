#pragma once

#include "Scenes/Shared/FullScreen.h"

namespace engine {
namespace ui {
class ListView;
class ScrollView;
class Widget;
enum class TouchEventType;
}  // namespace ui
}  // namespace engine

/// The lobby: the top bar, and under a panel root the prop and rank panels (one
/// place, flipped between) and the team panel with the start button. The hub every
/// screen returns to. While it lives, GlobalData::liveReadyScene points at it.
class ReadyScene : public FullScreen {
public:
    /// Tags of the lobby's buttons; ButtonClicked switches on them.
    struct Tag {
        enum : int {
            Start = 2,
            Sweets = 3,
            Envelope = 4,
            Coins = 108,
            Diamonds = 109,
            Gift = 110,
            Team = 111,
            Pets = 112,
            ToProps = 113,
            ToRank = 114,
            Lottery = 115,
            Shop = 116,
            Settings = 117,
        };
    };
    static constexpr int kDiamondOffer = 11;
    static constexpr int kDialogZ = 300;  ///< the lobby's prompts on the running scene
    static constexpr int kGuideZ = 125;   ///< the tutorial's overlays and start prompt on the lobby
    static constexpr const char* kGiftAnimationFile = "Armature/pkg_entrance/NewAnimation.ExportJson";
    static constexpr const char* kRolePanelFile = "UI/rankingScene1.json";
    static constexpr const char* kPropPanelFile = "UI/readyPanel.json";
    static constexpr const char* kPropCardFile = "UI/readyContent.json";
    static constexpr const char* kRankPanelFile = "UI/rankingPanel2.json";
    static constexpr const char* kRankRowFile = "UI/rankinglistContent.json";

    /// A new scene holding a new lobby layer, recorded as the live lobby. When the
    /// lobby cannot be made, the scene is empty and nothing is recorded.
    static engine::Scene* scene();
    static ReadyScene* create();
    /// Reads the pictures of one more part of the lobby or of a dialog it opens on arrival
    /// (`step` from 0) into the caches, so that a lobby built afterwards has none to
    /// decode; false once every part is read.
    static bool preloadPictures(int step);
    bool init() override;
    ~ReadyScene() override;
    void onEnter() override;
    void onExit() override;

    /// Observer of "notification_update_money": the wallet, then the prop counts.
    void getUpdateNum(engine::Ref* sender) override;
    /// The lobby's tutorial step; observer of "notification_update_guide".
    void showGuideLayer(engine::Ref* sender);
    /// The prop counts on the prop panel's cards; nothing before the cards exist.
    void updatePropNum();
    /// A prop card's buy button (tag: the card): one prop for the row's coin price, or its
    /// diamond price when it has none; too few coins bring the shop prompt, too few diamonds
    /// the diamond offer that covers them; a prop already at 999 is not sold.
    void onItemClicked(engine::Ref* sender, engine::ui::TouchEventType type);

    /// The one click handler of the top bar and the panels.
    void ButtonClicked(engine::Ref* sender, engine::ui::TouchEventType type);
    /// Stops the lobby music and replaces the lobby with a new run, unless the lobby is
    /// already leaving by another way.
    void startGame();

    engine::Node* getPanelRoot() const { return panelRoot; }
    engine::ui::Widget* getRolePanel() const { return rolePanel; }
    engine::ui::Widget* getPropPanel() const { return propPanel; }
    engine::ui::Widget* getRankPanel() const { return rankPanel; }
    engine::ui::ListView* getPropList() const { return propList; }
    engine::ui::ScrollView* getRankList() const { return rankList; }
    /// The scroll percent at which the rank panel shows the player's row.
    float getRankScrollPercent() const { return rankScrollPercent; }

private:
    /// The widget of that name in a panel; a missing one is logged with the panel's file.
    static engine::ui::Widget* widgetIn(engine::Node* panel, const char* name, const char* file);
    void loadScene();
    void initPropPanel();
    void initPropList();
    /// The group of prop card `card` that holds its widgets, or null.
    engine::Node* propCard(int card) const;
    void initRankPanel();
    void initRolePanel();
    void switchToRank();
    void switchToProp();
    void loadGift();
    void showUnLockRole();

    /// Asks the host to confirm leaving the game.
    void onBackKey() override;
    void onButtonPressed(engine::ui::Widget* sender);
    void onButtonReleased(engine::ui::Widget* sender);
    void startClicked();
    void flipAway(engine::ui::Widget* showing, void (ReadyScene::*secondHalf)());
    void showMailbox();
    void showPetDraw();
    void showSettings();

    engine::Node* panelRoot = nullptr;
    engine::ui::Widget* rankPanel = nullptr;
    engine::ui::Widget* propPanel = nullptr;
    engine::ui::Widget* rolePanel = nullptr;
    float rankScrollPercent = 0;
    engine::ui::ScrollView* rankList = nullptr;
    engine::ui::ListView* propList = nullptr;
};
