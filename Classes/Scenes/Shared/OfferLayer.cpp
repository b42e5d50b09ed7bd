/*
 * Builds a prompt that shows one numbered offer and turns the player's answer into a call to
 * GlobalData::payReturn. init checks the number, lets textOf read the name, goods and picture from
 * the database or the language texts, and binds the two buttons to take and decline. The back key
 * and a missing layout both end in decline. Both answers gather what they need first, then close
 * the layer, then send their code.
 */
#include "Scenes/Shared/OfferLayer.h"

#include <cstdio>
#include <string>

#include "Data/DBManager.h"
#include "Data/GlobalData.h"
#include "Data/ItemRecords.h"
#include "Data/LanguageText.h"
#include "Scenes/Shared/Caption.h"
#include "Services/SoundManager.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"

namespace {

using engine::ui::TouchEventType;

constexpr int kLandPackage = 1;
constexpr int kFirstPackage = 2;  // offers 2..4: packages 250001..250003
constexpr int kFirstPackageId = 250001;
constexpr int kRevivePack = 5;
constexpr int kFirstDiamondPack = 6;  // offers 6..11: rows 0..5 of the diamond table
constexpr int kLastDiamondPack = 11;
constexpr int kCaptionZ = 19;
constexpr float kGoodsWidth = 330;  // points: the goods wrap inside the panel's right part
const CaptionStyle kTitleStyle{32, {181, 60, 102, 255}};
const CaptionStyle kTakeStyle{26, {181, 60, 102, 255}};
const CaptionStyle kDeclineStyle{26, {242, 160, 16, 255}};
constexpr engine::Color4B kGoodsColour{92, 35, 32, 255};

struct OfferText {
    std::string name, goods;
    const char* picture = "UI/UI/offer_libao.png";
};

// Gives one line of goods, the item's translated name and its number; a number of 3 ends the line
// with " x3".
std::string itemLine(int item, int number) {
    PropsItemConfig config;
    DBManager::getInstance()->getPropsItemConfigByID(item, &config);
    return languageText(config.nameKey) + " x" + std::to_string(number);
}

// The branches split the numbers by range, and the last one takes everything above the revive
// pack. It relies on init having refused numbers outside 1 to 11.
OfferText textOf(int offer) {
    DBManager* db = DBManager::getInstance();
    OfferText text;
    if (offer == kLandPackage) {
        LandPackage package;
        db->getLandPackageByID(0, package);
        text.name = languageText("package_4");
        for (int i = 0; i < 7; ++i) {
            // A slot with an item id of 0 or less is empty. The line break goes in front of each
            // line but the first, so empty slots leave no blank lines.
            if (package.items[i] <= 0) continue;
            if (!text.goods.empty()) text.goods += "\n";
            text.goods += itemLine(package.items[i], package.numbers[i]);
        }
    } else if (offer < kRevivePack) {
        GiftPackagePrice package;
        // Offer 3 reads package 250001 + 3 - 2 = 250002.
        db->getGiftPackageByID(kFirstPackageId + offer - kFirstPackage, package);
        text.name = package.name;
        text.goods = package.description;
    } else if (offer == kRevivePack) {
        text.name = languageText("relive_1");
        text.goods = languageText("relive_des_1");
        text.picture = "UI/UI/szh.png";
    } else {
        int count = 0;
        ShopPrice row;
        // Offer 8 reads row 8 - 6 = 2. The goods line shows one sum of both amounts, so a row with
        // get 60 and give 6 reads " x66".
        db->getDiamondInShop(offer - kFirstDiamondPack, count, row);
        text.name = languageText("diamond_1");
        text.goods = languageText("diamond_1") + " x" + std::to_string(row.get + row.give);
        text.picture = "UI/UI/offer_zuanshi.png";
    }
    return text;
}

}  // namespace

OfferLayer* OfferLayer::create(int offer, const std::string& declineCode) {
    return engine::createObject<OfferLayer>(offer, declineCode);
}

void OfferLayer::present(int offer) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // No decline code is passed, so declining on a menu screen only closes the prompt. Without a
    // running scene no prompt is made.
    OfferLayer* prompt = scene ? create(offer) : nullptr;
    if (prompt) scene->addChild(prompt, kScreenZ);
}

bool OfferLayer::init(int offerNumber, const std::string& code) {
    if (offerNumber < kLandPackage || offerNumber > kLastDiamondPack) return false;
    if (!initModal({kLayoutFile})) return false;
    offer = offerNumber;
    // Both members are set before the layout check, because a prompt without a layout still
    // answers through decline, which reads the code.
    declineCode = code;
    // Success even without a layout: the layer has to live until its scheduled leave runs.
    if (!getLayoutRoot()) return true;

    const OfferText text = textOf(offer);
    Caption::addAt(findWidget("offer_title"), text.name, kTitleStyle, kCaptionZ);
    if (auto* picture = dynamic_cast<engine::ui::ImageView*>(findWidget("offer_tu")))
        picture->loadTexture(text.picture);
    if (engine::ui::Widget* spot = findWidget("offer_goods")) {
        auto* goods = engine::Label::createWithSystemFont(text.goods, "", 24, kGoodsWidth);
        if (goods) {
            goods->setTextColor(kGoodsColour);
            goods->setPosition(spot->getPosition());
            // The label becomes a sibling of the spot, not its child, because the position copied
            // from the spot counts in the parent's coordinates.
            spot->getParent()->addChild(goods, kCaptionZ);
        }
    }
    struct Answer {
        const char* name;
        const char* key;
        const CaptionStyle& style;
        void (OfferLayer::*act)();
    };
    // The two buttons differ only in these four values; a further answer needs one more row here
    // and a method without parameters.
    for (const Answer& answer : {Answer{"offer_take", "buy_1", kTakeStyle, &OfferLayer::take},
                                 Answer{"offer_decline", "return_1", kDeclineStyle, &OfferLayer::decline}}) {
        // Copied out of the row, because the handler runs long after the loop's temporary list is
        // gone.
        auto act = answer.act;
        engine::ui::Widget* button =
            bindButton(answer.name, kLayoutTag, [this, act](engine::Ref*, TouchEventType type) {
                if (type == TouchEventType::Began) SoundManager::sharedSoundManager()->playBtnSound(false);
                // The answer waits for Ended; a press that finishes in another way has only made
                // the sound.
                if (type == TouchEventType::Ended) (this->*act)();
            });
        Caption::addAt(button, languageText(answer.key), answer.style, kCaptionZ);
    }
    return true;
}

void OfferLayer::take() {
    // Room for two digits and the terminator, which is enough for offers up to 11; offer 5 becomes
    // "05".
    char code[4];
    std::snprintf(code, sizeof code, "%02d", offer);
    close();  // the grant may replace the scene: nothing of the prompt is touched after this
    GlobalData::getInstance()->payReturn(code);
}

void OfferLayer::decline() {
    // A copy, since the member may be freed together with the layer by close.
    const std::string code = declineCode;
    close();
    if (!code.empty()) GlobalData::getInstance()->payReturn(code.c_str());
}

void OfferLayer::leaveWithoutLayout() {
    decline();
}
