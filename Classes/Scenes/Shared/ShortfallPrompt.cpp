/*
 * Picks the prompt for a charge that was not paid: a diamond offer, or a dialog leading to the
 * matching shop panel.
 */
#include "Scenes/Shared/ShortfallPrompt.h"

#include "Data/DBManager.h"
#include "Data/LanguageText.h"
#include "Scenes/Shared/OfferLayer.h"
#include "Scenes/Shop/PopLayer.h"
#include "Scenes/Shop/ShopScene.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

void ShortfallPrompt::present(const Wallet::Charge& answer, int shopReturnTo) {
    if (answer.paid) return;
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) return;
    if (answer.price.currency == Currency::Diamonds) {
        int amount = 0;
        const int offer = DBManager::getInstance()->getDiamondOfferID(answer.price.amount, amount);
        // A negative number means that no pack fits the price; the player then sees no prompt.
        // Other numbers go to OfferLayer as they are, so both must count offers alike.
        if (offer < 0) {
            engine::log("no diamond pack to offer for %d diamonds", answer.price.amount);
            return;
        }
        OfferLayer::present(offer);
        return;
    }
    // Any currency that is neither diamonds nor sweets is treated as coins here.
    const bool sweets = answer.price.currency == Currency::Sweets;
    if (PopLayer* prompt = PopLayer::create(languageText(sweets ? "message_1" : "message_2"), PopKind::ShopPrompt,
                                            sweets ? ShopScene::kSweetsPanel : ShopScene::kCoinsPanel, shopReturnTo))
        running->addChild(prompt, kZ);
}
