// The lobby's prop panel: six prop cards to buy from, a button bar to the pet draw, the
// shop and the settings, and the tab to the rank panel.
#include "Data/LanguageText.h"
#include "Scenes/Caption.h"
#include "Scenes/ReadyScene.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetSearch.h"

namespace {

using engine::ui::TouchEventType;

constexpr const char* kLayoutFile = "UI/readyPanel.json";
constexpr float kPanelShift = 7;  // points left of the panel root's left half
constexpr int kPanelZ = 1;
constexpr int kTabCaptionZ = 19;
constexpr float kTabCaptionTurn = 90;  // degrees: the captions run down the tabs
constexpr engine::Color4B kBarOutline{63, 74, 102, 255};
const CaptionStyle kPropsTabStyle{30, {242, 160, 16, 255}};
const CaptionStyle kRankTabStyle{30, {64, 121, 175, 255}};

/// One entry of the button bar: the icon that looks pressed, the touch button that acts
/// and the caption at the icon's right.
struct BarEntry {
    const char* icon;
    const char* touch;
    int tag;
    const char* captionKey;
    float size;
    int z;
    float gap;        // points from the icon's right edge to the caption's middle
    float wrapWidth;  // 0: one line
};
constexpr BarEntry kBarEntries[] = {
    {"rankingScene_yaoqinghaoyou", "frend_button", ReadyScene::Tag::Lottery, "lottery_1", 22, 19, 22, 0},
    {"rankingScene_xitongjiangli", "draw_button", ReadyScene::Tag::Shop, "shop_1", 20, 3, 22, 40},
    {"rankingScene_shezhianniu_2", "set_button", ReadyScene::Tag::Settings, "settings_1", 22, 3, 29, 0},
};

}  // namespace

void ReadyScene::initPropPanel() {
    propPanel = engine::ui::LayoutReader::widgetFromFile(kLayoutFile);
    if (!propPanel) return;
    propPanel->setAnchorPoint({0.5f, 0.5f});
    propPanel->setPositionX(-propPanel->getContentSize().width / 2 - kPanelShift);
    panelRoot->addChild(propPanel, kPanelZ);

    auto find = [this](const char* name) {
        engine::ui::Widget* widget = engine::ui::WidgetSearch::seekWidgetByName(propPanel, name);
        if (!widget) engine::log("%s: no widget %s", kLayoutFile, name);
        return widget;
    };
    auto click = [this](engine::Ref* sender, TouchEventType type) { ButtonClicked(sender, type); };

    for (const BarEntry& entry : kBarEntries) {
        if (engine::ui::Widget* touch = find(entry.touch)) {
            touch->setTag(entry.tag);
            touch->addTouchEventListener(click);
        }
        engine::ui::Widget* icon = find(entry.icon);
        if (!icon) continue;
        const CaptionStyle style{entry.size, kBarOutline};
        const engine::Vec2 offset{icon->getContentSize().width / 2 + entry.gap, 0};
        engine::Label* caption = Caption::addAt(icon, languageText(entry.captionKey), style, entry.z, offset);
        if (caption && entry.wrapWidth > 0) caption->setWrapWidth(entry.wrapWidth);
    }

    // This panel is showing: its own tab does nothing, the other one starts the flip.
    if (engine::Label* caption =
            Caption::addAt(find("ready_dj_anniu_1_0"), languageText("props_1"), kPropsTabStyle, kTabCaptionZ, {2, -5}))
        caption->setRotation(kTabCaptionTurn);
    engine::ui::Widget* rankTab = find("ready_fh_anniu_1");
    if (rankTab) {
        rankTab->setTag(Tag::ToRank);
        rankTab->addTouchEventListener(click);
    }
    if (engine::Label* caption = Caption::addAt(rankTab, languageText("rank_1"), kRankTabStyle, kTabCaptionZ, {7, -5}))
        caption->setRotation(kTabCaptionTurn);
}

void ReadyScene::updatePropNum() {
    if (!propList) return;
}
