/*
 * Lays out three caption and number pairs in a row and fills the numbers from the profile. init
 * creates the labels and then calls refresh, which callers repeat whenever the money changes.
 */
#include "Scenes/WalletBar.h"

#include <string>

#include "Data/DBManager.h"
#include "engine/render/Label.h"

namespace {

constexpr float kTextSize = 24;        // points
constexpr float kColumnWidth = 220;    // points between the three numbers
constexpr engine::Color4B kCaptionColour{92, 35, 32, 255};
constexpr const char* kCaptionKeys[3] = {"lollipop_1", "gold_1", "diamond_1"};

}  // namespace

WalletBar* WalletBar::create() { return engine::createObject<WalletBar>(); }

bool WalletBar::init() {
    if (!Node::init()) return false;
    for (int i = 0; i < 3; ++i) {
        std::string caption;
        DBManager::getInstance()->getLanguageByKey(kCaptionKeys[i], caption);
        auto* name = engine::Label::createWithSystemFont(caption, "", kTextSize);
        auto* value = engine::Label::createWithSystemFont("0", "", kTextSize);
        if (!name || !value) return false;
        name->setAnchorPoint({1, 0.5f});
        name->setTextColor(kCaptionColour);
        // Captions end at 90 and numbers start at 100 within each column, leaving a gap of 10
        // points: the second pair meets at 310 and 320.
        name->setPosition(i * kColumnWidth + 90, 0);
        value->setAnchorPoint({0, 0.5f});
        value->setPosition(i * kColumnWidth + 100, 0);
        value->setTextColor(kCaptionColour);
        value->enableOutline({255, 229, 62, 255}, 2);
        addChild(name);
        addChild(value);
        labels_[i] = value;
    }
    refresh();
    return true;
}

// Needs the labels that init creates. The index constants tie each amount to its column and must
// match the order of kCaptionKeys.
void WalletBar::refresh() {
    int money[3] = {};
    DBManager::getInstance()->getMoney(money[kSweets], money[kCoins], money[kDiamonds]);
    for (int i = 0; i < 3; ++i) labels_[i]->setString(std::to_string(money[i]));
}
