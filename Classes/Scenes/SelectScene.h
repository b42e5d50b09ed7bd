#pragma once

#include "engine/scene/Scene.h"

namespace engine {
class Label;
}
class WalletBar;

/// The role-and-pet selection screen: wallet and one card line per role.
/// While it lives, GlobalData::liveSelectScene points at it.
class SelectScene : public engine::Layer {
public:
    static constexpr int kRoleTab = 0;
    static constexpr int kPetTab = 1;

    /// A new scene holding a new selection layer on that tab, recorded as the live one.
    static engine::Scene* scene(int tab);
    static SelectScene* create(int tab);
    using engine::Layer::init;
    bool init(int tab);
    ~SelectScene() override;

    /// The wallet labels from the profile.
    void updateNum();
    WalletBar* getWallet() const { return wallet; }
    /// After gift package 250001: the wallet, the card of role 110005, and every
    /// locked role whose unlock rule now holds.
    void updatePackage1(engine::Ref* sender);
    /// The same after gift package 250002, for role 110009.
    void updatePackage2(engine::Ref* sender);

    /// The text of a role's card (for the screen's own refreshes).
    std::string roleCardText(int roleIndex) const;

private:
    void redrawRoleCard(int roleIndex);
    void redrawAfterPackage(int roleIndex);

    int tab = kRoleTab;
    WalletBar* wallet = nullptr;
    engine::Label* roleCards[9] = {};
};
