// The lobby's rank panel: the ranking ladder around the player's row, sharing its place
// with the prop panel; the two tabs flip one panel away and the other in.
#include <string>

#include "Data/DBManager.h"
#include "Data/GlobalData.h"
#include "Data/LanguageText.h"
#include "Scenes/Lobby/ReadyScene.h"
#include "Scenes/Run/GameUILayer.h"
#include "Scenes/Shared/Caption.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetSearch.h"

namespace {

using engine::ui::TouchEventType;

constexpr float kPanelShift = 7;  // points left of the panel root's left half, as the prop panel
constexpr int kPanelZ = 1;
constexpr int kTextZ = 19;
constexpr float kTabCaptionTurn = 90;  // degrees
constexpr float kRowLeft = 7;          // points in from the list's left side
constexpr int kTopSlot = 19;           // a window holds 20 rows, slots 19 down to 0
constexpr int kUnranked = 99;          // the rank of a best score below every ladder row
constexpr int kLowestTier = 5;
constexpr float kNumberScale = 0.6f;
constexpr float kScoreScale = 0.5f;
constexpr float kTurnInSeconds = 0.3f;
constexpr float kTurnInFrom = 72;  // degrees, back to flat

const CaptionStyle kPropsTabStyle{30, {242, 160, 16, 255}};
const CaptionStyle kRankTabStyle{30, {64, 121, 175, 255}};
const CaptionStyle kScoreCaption{22, {150, 69, 47, 255}, 3, {255, 255, 0, 255}};
const CaptionStyle kOwnScoreCaption{22, {150, 69, 47, 255}, 3, {255, 255, 255, 255}};

/// The ladder rows a tier's window shows, laid from the top slot down.
struct Window {
    int first, last;
    int topSlot;
};
constexpr Window kWindows[] = {{1, 20, 19}, {20, 39, 19}, {40, 59, 19}, {60, 79, 19}, {80, 98, 18}};
constexpr int kLastLadderRow = 98;

bool holds(const Window& window, int rank) {
    return (rank >= window.first && rank <= window.last) || (rank > kLastLadderRow && window.last == kLastLadderRow);
}

/// The window of the player's tier. A tier outside 1 to 5, or a table whose tiers put the
/// player's rank outside that window, takes the first window that holds the rank, so the
/// player's row is always among the rows shown.
Window windowFor(int tier, int rank) {
    int index = tier - 1;
    if (index < 0 || index >= kLowestTier || !holds(kWindows[index], rank)) {
        index = 0;
        while (index < kLowestTier - 1 && !holds(kWindows[index], rank)) ++index;
    }
    Window window = kWindows[index];
    if (rank > window.last) window.topSlot = kTopSlot;  // the player's row comes after the ladder's last
    return window;
}

const char* gradePicture(int level) {
    const char* pictures[] = {"UI/UI/resultScene_s.png", "UI/UI/resultScene_a.png", "UI/UI/resultScene_b.png",
                              "UI/UI/resultScene_c.png", "UI/UI/resultScene_d.png"};
    return level >= 1 && level <= 5 ? pictures[level - 1] : nullptr;
}

engine::Node* child(engine::Node* parent, const char* name) {
    return parent ? parent->getChildByName(name) : nullptr;
}

void loadPicture(engine::Node* widget, const char* picture, bool isFrame = false) {
    if (auto* image = dynamic_cast<engine::ui::ImageView*>(widget); image && picture)
        image->loadTexture(picture, isFrame);
}

/// A bitmap-font number at a widget's place, in the widget's parent.
void numberAt(engine::Node* anchor, const char* font, int value, float scale) {
    engine::Label* number = anchor ? engine::Label::createWithBMFont(font, std::to_string(value)) : nullptr;
    if (!number) return;
    number->setScale(scale);
    number->setPosition(anchor->getPosition());
    anchor->getParent()->addChild(number, kTextZ);
}

/// What one row shows: its number, the head of a role, the score and the grade.
struct RowLook {
    int rank;
    int roleId;
    int score;
    int level;
    bool own;
};

void fillRow(engine::Node* row, const RowLook& look) {
    engine::Node* plate = child(row, "rankinglistContent_di");
    if (!plate) return;
    if (look.own) loadPicture(plate, "UI/UI/di.png");
    const bool crowned = look.rank >= 1 && look.rank <= 3;
    engine::Node* crown = child(plate, "rankinglistContent_hg");
    if (crowned) {
        const std::string picture = "UI/UI/rankingScene_hg_" + std::to_string(look.rank) + ".png";
        loadPicture(crown, picture.c_str());
    } else {
        loadPicture(crown, "UI/UI/rankingScene_hg_4.png");
    }
    numberAt(crown, crowned ? "fonts/num04.fnt" : "fonts/num03.fnt", look.rank, kNumberScale);
    if (const char* head = GameUILayer::rolePhotoFrame(look.roleId))
        loadPicture(child(child(plate, "rankinglistContent_touxiangk"), "rankinglistContent_touxiangbian"), head, true);
    Caption::addAt(child(plate, "Label_10"), languageText("high_score_2"), look.own ? kOwnScoreCaption : kScoreCaption,
                   kTextZ, {30, -3});
    engine::Node* scorePlate = child(plate, "rankinglistContent_mingzi");
    if (look.own) loadPicture(scorePlate, "UI/UI/tiao.png");
    numberAt(scorePlate, "fonts/number6_0.fnt", look.score, kScoreScale);
    loadPicture(child(plate, "Image_9"), gradePicture(look.level));
}

engine::OrbitCamera* turnIn() {
    return engine::OrbitCamera::create(kTurnInSeconds, 1, 0, kTurnInFrom, -kTurnInFrom, 0, 0);
}

}  // namespace

void ReadyScene::initRankPanel() {
    rankPanel = engine::ui::LayoutReader::widgetFromFile(kRankPanelFile);
    if (!rankPanel) return;
    rankPanel->setAnchorPoint({0.5f, 0.5f});
    rankPanel->setVisible(false);
    rankPanel->setPositionX(-rankPanel->getContentSize().width / 2 - kPanelShift);
    panelRoot->addChild(rankPanel, kPanelZ);

    // This panel's own tab does nothing; the props tab flips back.
    engine::ui::Widget* propsTab = engine::ui::WidgetSearch::seekWidgetByName(rankPanel, "ready_dj_anniu_1_0");
    if (propsTab) {
        propsTab->setTag(Tag::ToProps);
        propsTab->addTouchEventListener([this](engine::Ref* s, TouchEventType t) { ButtonClicked(s, t); });
    }
    if (engine::Label* caption = Caption::addAt(propsTab, languageText("props_1"), kPropsTabStyle, kTextZ, {8, 2}))
        caption->setRotation(kTabCaptionTurn);
    engine::ui::Widget* rankTab = engine::ui::WidgetSearch::seekWidgetByName(rankPanel, "ready_fh_anniu_1");
    if (engine::Label* caption = Caption::addAt(rankTab, languageText("rank_1"), kRankTabStyle, kTextZ, {4, -4}))
        caption->setRotation(kTabCaptionTurn);

    DBManager* db = DBManager::getInstance();
    int rank = kUnranked, tier = kLowestTier;
    db->getRankOrder(rank, tier);
    GlobalData::getInstance()->rankTier = tier;

    engine::ui::Widget* container = engine::ui::WidgetSearch::seekWidgetByName(rankPanel, "ready_cengrongqi_0");
    engine::ui::Widget* model = engine::ui::LayoutReader::widgetFromFile(kRankRowFile);
    if (!container || !model) {
        engine::log("%s: no row container, or no %s; the ladder stays empty", kRankPanelFile, kRankRowFile);
        return;
    }
    rankList = engine::ui::ScrollView::create();
    rankList->setDirection(engine::ui::ScrollView::Direction::Vertical);
    rankList->setTouchEnabled(true);
    rankList->setAnchorPoint({0, 0});
    rankList->setBounceEnabled(true);
    rankList->setContentSize(container->getContentSize());
    container->addChild(rankList);

    const Window window = windowFor(tier, rank);
    const float rowHeight = model->getContentSize().height;
    rankList->setInnerContainerSize({container->getContentSize().width, (window.topSlot + 1) * rowHeight});
    int slot = window.topSlot;
    auto place = [&](const RowLook& look) {
        engine::ui::Widget* row = model->clone();
        row->setPosition(kRowLeft, slot * rowHeight);
        rankList->addChild(row);
        fillRow(row, look);
    };
    auto ladderRow = [db](int number) {
        RankConfig config;
        db->getRankConfigByIndex(number, &config);
        return RowLook{number, config.photo, config.score, config.level, false};
    };
    for (int number = window.first; number < rank; ++number, --slot) place(ladderRow(number));
    // From the window's own top: for the 19-row windows of tier 5 a percent counted from slot
    // 19 would scroll the player's row partly out of view.
    rankScrollPercent = float(window.topSlot - slot) / window.topSlot * 100;
    engine::log("percent = %f i = %d", rankScrollPercent, slot);
    int runner = -1, best = 0;
    db->getSelectRoleByIndex(0, runner);
    db->getHistoryScore(best);
    place({rank, runner, best, tier, true});
    for (int number = rank + 1; number <= window.last; ++number) {
        --slot;
        place(ladderRow(number));
    }
    rankList->jumpToPercentVertical(rankScrollPercent);
}

void ReadyScene::switchToRank() {
    propPanel->setVisible(false);
    if (rankList) rankList->jumpToPercentVertical(rankScrollPercent);
    rankPanel->setVisible(true);
    rankPanel->runAction(turnIn());
}

void ReadyScene::switchToProp() {
    rankPanel->setVisible(false);
    propPanel->setVisible(true);
    propPanel->runAction(turnIn());
}
