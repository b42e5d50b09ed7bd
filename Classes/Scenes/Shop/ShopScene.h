#pragma once

#include <string>

#include "Scenes/Shared/FullScreen.h"

/// The shop: the wallet bar, a tab row (sweets, coins, item packages) with the back
/// button, and one horizontal list that the shown panel fills. Sweets and coins are
/// bought for diamonds; a package card presents its offer. While it lives,
/// GlobalData::liveShopScene points at it, so that a grant can refresh it.
class ShopScene : public FullScreen {
public:
    // Panels (also the tags of their tabs); 2 is accepted and shows an empty list.
    static constexpr int kSweetsPanel = 0;
    static constexpr int kCoinsPanel = 1;
    static constexpr int kPackagesPanel = 3;
    // Tags of the back button and the envelope.
    static constexpr int kBackTag = 4;
    static constexpr int kEnvelopeTag = 5;
    static constexpr int kReturnToLobby = 0;  ///< `returnTo`; 191 and 192 are the team screen's tabs
    static constexpr int kPackageCards = 4;   ///< three packages and the locked card
    static constexpr const char* kLayoutFile = "UI/shop1.json";
    static constexpr const char* kItemFile = "UI/shopjbContent.json";
    static constexpr const char* kHintFile = "Armature/pkg_hint/NewAnimation.ExportJson";

    /// A new scene holding a new shop on `panel`, recorded as the live shop. Back leads
    /// to the team screen's tab `returnTo` (191, 192), else to the lobby.
    static engine::Scene* scene(const int& panel, const int& returnTo);
    static ShopScene* create(const int& panel, const int& returnTo);
    using engine::Layer::init;
    bool init(const int& panel, const int& returnTo);
    ~ShopScene() override;
    /// Adds the glowing hint at the packages tab.
    void onEnter() override;
    /// Stops observing, counting and the hint's file.
    void onExit() override;

    /// After package 250001: the wallet, then (once) the first package card shows as
    /// bought and "GIFT_BUY250001" is stored; the card is marked when the packages panel
    /// shows, and the stored flag marks it whenever that panel is built later.
    void updateBuyGift1(engine::Ref* sender) override;
    /// The same for package 250002, card 1 and "GIFT_BUY250002".
    void updateBuyGift2(engine::Ref* sender) override;

    /// The tab row's, the back button's and the envelope's handler; a tap on the tab of
    /// the panel showing does nothing at all.
    void ButtonClicked(engine::Ref* sender, engine::ui::TouchEventType type);

    // The panels: each empties the list and fills it; false when its table has no rows.
    bool initLifePanel();
    bool initCoinPanel();
    bool initGiftPackagePanel();
    /// Buy buttons: a row is bought when the diamonds cover it, else the diamond offer
    /// that does is presented; a package card presents its package's offer.
    void onLifeItemClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void onCoinItemClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void onGiftItemClick(engine::Ref* sender, engine::ui::TouchEventType type);

    /// The tag of the last tab, back or envelope release that was not ignored.
    int getCurrentPanel() const { return currentPanel; }
    int getReturnTo() const { return shopReturnTo; }
    /// The panel whose cards the list holds (-1: none).
    int getShownPanel() const { return shownPanel; }
    /// Null when the frame could not be loaded.
    engine::ui::ListView* getShopList() const { return shopList; }
    /// The tab of panel 0, 1 or 3; null for any other.
    engine::ui::Button* getTab(int panel) const;

private:
    struct RowTable;  ///< a sweets or coins table and what its rows buy
    static const RowTable kSweetRows;
    static const RowTable kCoinRows;

    bool buildFrame();
    void lightTabs(int panel);
    void showPanel(int panel);
    bool fillRows(const RowTable& table);
    void buyRow(const RowTable& table, engine::Ref* sender, engine::ui::TouchEventType type);
    void fillPackageCard(int card);
    void updateBuyGift(int card);
    /// Goes back as the back button does.
    void onBackKey() override;
    void goBack();
    void openMailbox();

    int shopReturnTo = kReturnToLobby;
    int currentPanel = kSweetsPanel;
    int shownPanel = -1;
    engine::ui::ListView* shopList = nullptr;
    engine::ui::Button* sweetTabButton = nullptr;
    engine::ui::Button* coinTabButton = nullptr;
    engine::ui::Button* packageTabButton = nullptr;
    engine::ui::Widget* tabGroup = nullptr;  ///< "shop1_anniuzu": the tabs, the back button, the hint
};
