#pragma once

#include "Data/Wallet.h"

/// What a screen shows when a charge falls short (Wallet::charge): too few sweets or
/// coins bring up the shared dialog's go-to-shop prompt of that shop panel ("message_1"
/// for sweets, "message_2" for coins), whose buy button opens the shop and comes back to
/// `shopReturnTo` (ShopScene::scene); too few diamonds bring up the diamond pack that
/// covers the price (DBManager::getDiamondOfferID), since the shop sells no diamonds.
/// Both go on the running scene at z 300.
struct ShortfallPrompt {
    static constexpr int kZ = 300;  ///< the go-to-shop prompt; the diamond pack: OfferLayer::kScreenZ

    /// Nothing for a charge that was paid.
    static void present(const Wallet::Charge& answer, int shopReturnTo);
};
