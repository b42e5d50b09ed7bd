#pragma once

#include "engine/scene/Scene.h"

namespace engine {
class Label;
}
class TextButton;
class WalletBar;

/// The shop: wallet, mailbox badge and the two one-time package cards.
/// While it lives, GlobalData::liveShopScene points at it.
class ShopScene : public engine::Layer {
public:
    /// A new scene holding a new shop layer on `panel`, recorded as the live shop;
    /// `returnTo` names the screen its back button leads to (any value: the lobby).
    static engine::Scene* scene(const int& panel, const int& returnTo);
    static ShopScene* create(const int& panel, const int& returnTo);
    using engine::Layer::init;
    bool init(const int& panel, const int& returnTo);
    ~ShopScene() override;

    /// The wallet labels from the profile.
    void updateNum();
    WalletBar* getWallet() const { return wallet; }
    /// After package 250001: the wallet, then (once) the first card's bought mark
    /// and the stored flag "GIFT_BUY250001".
    void updateBuyGift1(engine::Ref* sender);
    /// The same for package 250002 and "GIFT_BUY250002".
    void updateBuyGift2(engine::Ref* sender);
    /// The wallet and the mailbox badge (pending rewards that are 0 or more).
    void updateBonus(engine::Ref* sender);

    /// The panel showing and where back leads.
    int getCurrentPanel() const { return currentPanel; }
    int getReturnTo() const { return shopReturnTo; }

    TextButton* getPackageButton(int card) const { return packageButtons[card]; }
    engine::Label* getBadgeLabel() const { return badge; }

private:
    void markBought(int card);

    int currentPanel = 0;
    int shopReturnTo = 0;
    WalletBar* wallet = nullptr;
    engine::Label* badge = nullptr;
    TextButton* packageButtons[2] = {};
    engine::Label* boughtMarks[2] = {};
};
