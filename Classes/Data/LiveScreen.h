#pragma once

namespace engine {
class Ref;
}

/// A menu screen as an offer grant refreshes it while the screen lives (GlobalData's
/// live-screen pointers): the lobby, the shop and the team screen implement it, so that
/// the grants reach them without the data layer knowing the screens. Each screen answers
/// what it shows; a refresh a screen has no part for does nothing.
class LiveScreen {
public:
    /// The wallet's balances.
    virtual void updateNum() = 0;
    /// The balances and what else shows the goods (the lobby's prop counts).
    virtual void getUpdateNum(engine::Ref*) { updateNum(); }
    /// The balances and the mailbox badge.
    virtual void updateBonus(engine::Ref* sender) = 0;
    /// After gift package 250001 or 250002, on the team screen: its package role cards.
    virtual void updatePackage1(engine::Ref*) {}
    virtual void updatePackage2(engine::Ref*) {}
    /// After gift package 250001 or 250002, in the shop: the package card shows bought.
    virtual void updateBuyGift1(engine::Ref*) {}
    virtual void updateBuyGift2(engine::Ref*) {}

protected:
    ~LiveScreen() = default;
};
