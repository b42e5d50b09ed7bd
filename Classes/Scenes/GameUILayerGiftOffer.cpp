/*
 * Shows one gift or revive offer as a panel over a dimmed screen and reports the player's answer.
 * The offer number picks a row of a fixed table, which supplies the texts and the two answer
 * codes. Both buttons end the same way: the layer removes itself and passes its code to
 * GlobalData::payReturn, which decides what follows. The number is stored at creation because the
 * buttons look the row up again when pressed.
 */
#include "Scenes/GameUILayerGiftOffer.h"

#include <string>

#include "Data/DBManager.h"
#include "Data/GlobalData.h"
#include "Data/ItemRecords.h"
#include "Scenes/TextButton.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/TouchListenerOneByOne.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"

namespace {

// Black at 178 of 255, about 70 percent, so the game stays visible behind the panel.
constexpr engine::Color4B kDim{0, 0, 0, 178};
constexpr engine::Color4B kPanel{255, 244, 222, 255};
constexpr engine::Color4B kTextColour{92, 35, 32, 255};
constexpr engine::Color4B kTakeColour{181, 60, 102, 255};
constexpr engine::Color4B kDeclineColour{150, 150, 150, 255};
constexpr engine::Size kPanelSize{560, 340};   // points
constexpr engine::Size kButtonSize{180, 64};   // points

// One offer. The two language keys are null in a row with a package, so they may be read only when
// packageId is 0.
struct OfferRow {
    int offer;
    int packageId;           ///< 0: no package row, the texts come from the language table
    const char* titleKey;    ///< language keys of an offer without a package row
    const char* detailsKey;
    const char* takeCode;
    const char* declineCode;
};
// A declined package goes on exactly as the taken one would, without its goods; a
// declined revive pack ends the run with its result, as a declined revive does.
constexpr OfferRow kOffers[] = {{2, 250001, nullptr, nullptr, "02", "GIFT1"},
                                {4, 250003, nullptr, nullptr, "04", "GIFT2"},
                                {5, 0, "relive_1", "relive_des_1", "05", "YES"}};

// The result points into the constant table, so it stays valid after the layer is gone. Numbers
// without a row, such as 1 or 3, give null.
const OfferRow* rowOf(int offer) {
    for (const OfferRow& row : kOffers) {
        if (row.offer == offer) return &row;
    }
    return nullptr;
}

std::string languageText(const char* key) {
    std::string out;
    DBManager::getInstance()->getLanguageByKey(key, out);
    return out;
}

}  // namespace

GameUILayerGiftOffer* GameUILayerGiftOffer::create(int offer) {
    return engine::createObject<GameUILayerGiftOffer>(offer);
}

// Fails for an unknown number before anything is built. A layer that was created therefore has a
// row, which is why take and decline use rowOf without a null test.
bool GameUILayerGiftOffer::init(int offerNumber) {
    const OfferRow* row = rowOf(offerNumber);
    if (!row) return false;
    engine::Size size = engine::Director::getInstance()->getWinSize();
    if (!initWithColor(kDim, size.width, size.height)) return false;
    offer = offerNumber;

    GiftPackagePrice package;
    if (row->packageId) {
        DBManager::getInstance()->getGiftPackageByID(row->packageId, package);
    } else {
        package.name = languageText(row->titleKey);
        package.description = languageText(row->detailsKey);
    }
    auto* panel = engine::LayerColor::create(kPanel, kPanelSize.width, kPanelSize.height);
    auto* name = engine::Label::createWithSystemFont(package.name, "", 32);
    auto* goods = engine::Label::createWithSystemFont(package.description, "", 22, kPanelSize.width - 60);
    auto* takeButton = TextButton::create(languageText("buy_1"), kButtonSize, kTakeColour, [this] { take(); });
    auto* declineButton =
        TextButton::create(languageText("return_1"), kButtonSize, kDeclineColour, [this] { decline(); });
    // Checked before the first addChild, so a part that could not be made does not leave a
    // half-built panel.
    if (!panel || !name || !goods || !takeButton || !declineButton) return false;
    // Centres the panel: on a screen 960 wide its left edge is at (960 - 560) / 2 = 200. The
    // children below are placed in the panel's own coordinates.
    panel->setPosition((size.width - kPanelSize.width) / 2, (size.height - kPanelSize.height) / 2);
    addChild(panel);
    name->setTextColor(kTextColour);
    name->setPosition(kPanelSize.width / 2, kPanelSize.height * 0.8f);
    panel->addChild(name);
    goods->setTextColor(kTextColour);
    goods->setPosition(kPanelSize.width / 2, kPanelSize.height * 0.52f);
    panel->addChild(goods);
    // The buttons sit at 392 and 168, which is 224 apart; at a width of 180 that leaves 44 points
    // between them.
    takeButton->setPosition(kPanelSize.width * 0.7f, 60);
    panel->addChild(takeButton);
    declineButton->setPosition(kPanelSize.width * 0.3f, 60);
    panel->addChild(declineButton);

    auto* swallow = engine::TouchListenerOneByOne::create();
    swallow->setSwallowTouches(true);
    // Returning true claims the touch, and with swallowing on it goes no further, so the game
    // under the dim does not react while the offer is up.
    swallow->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::Director::getInstance()->getEventDispatcher()->addListenerWithSceneGraphPriority(swallow, this);
    return true;
}

void GameUILayerGiftOffer::take() {
    // Looked up before removeFromParent, which can destroy this layer; after that call only the
    // row is used, no member.
    const OfferRow* row = rowOf(offer);
    removeFromParent();
    GlobalData::getInstance()->payReturn(row->takeCode);
}

void GameUILayerGiftOffer::decline() {
    // The same order as in take, for the same reason; for offer 2 the code sent is "GIFT1" instead
    // of "02".
    const OfferRow* row = rowOf(offer);
    removeFromParent();
    GlobalData::getInstance()->payReturn(row->declineCode);
}
