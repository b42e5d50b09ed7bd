/*
 * Supplies the common parts of full-window screens: the back key, the wallet bar with its sweet
 * countdown, the layout frame with tab row and card list, and an exit that can be taken once.
 * initFullScreen has to succeed before the builders are used. The widget from addFrame is passed
 * on to buildTabRow and addCardList, which log a null frame and return null.
 */
#include "Scenes/Shared/FullScreen.h"

#include "Data/LanguageText.h"
#include "Main/GameApp.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/KeyListener.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/WidgetSearch.h"

namespace {

constexpr const char* kTabRow = "shop1_anniuzu";
constexpr float kCardsMargin = -5;  // points: neighbouring cards overlap their rims

}  // namespace

FullScreen::~FullScreen() {
    // A screen replaced before it was shown never left the running scene.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

bool FullScreen::initFullScreen() {
    if (!Layer::init()) return false;
    auto* director = engine::Director::getInstance();
    winSize = director->getWinSize();
    setContentSize(winSize);
    auto* keys = engine::KeyListener::create();
    // Swallowed so that a listener beneath this screen does not act on the same key.
    keys->setSwallowKeys(true);
    keys->onKeyReleased = [this](engine::KeyCode, engine::Event*) { onBackKey(); };
    director->getEventDispatcher()->addListenerWithSceneGraphPriority(keys, this);
    return true;
}

void FullScreen::onExit() {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    // The per-second step belongs to a shown screen; left scheduled, it would go on changing the
    // wallet labels.
    energy.stop();
    Layer::onExit();
}

bool FullScreen::leaveTo(const std::function<engine::Scene*()>& makeNext) {
    if (leaving) return false;
    // The next scene is made only after the guard, so a repeated tap does not build one for
    // nothing. A null result leaves the guard open for another try.
    engine::Scene* next = makeNext();
    if (!next) return false;
    leaving = true;
    engine::Director::getInstance()->replaceScene(next);
    return true;
}

engine::ui::Widget* FullScreen::addFrame(const char* file, int z) {
    engine::ui::Widget* frame = engine::ui::LayoutReader::widgetFromFile(file);
    if (!frame) return nullptr;
    frame->setPosition(GameApp::designFrameOrigin());
    addChild(frame, z);
    return frame;
}

void FullScreen::buildWallet(const TopBar::Tags& tags, Handler onClick) {
    // Comes before attach, which stores the bar's timer label as it is at that moment.
    topBar.build(this, tags, std::move(onClick));
    energy.attach(
        this, topBar.getEnergyTimerLabel(), [this] { updateNum(); }, [this](float dt) { updateSweetTime(dt); });
}

void FullScreen::updateNum() {
    topBar.updateNum();
}

void FullScreen::updateBonus(engine::Ref*) {
    updateNum();
    topBar.updateBadge();
}

void FullScreen::loadEnergy() {
    energy.load();
}

// The frame time is not needed, because the counter reads the clock itself.
void FullScreen::updateSweetTime(float) {
    energy.step();
}

engine::ui::Widget* FullScreen::buildTabRow(engine::ui::Widget* frame, std::initializer_list<TabButton> buttons,
                                            std::initializer_list<const char*> hidden, const TabCaptions& captions,
                                            const Handler& onClick) {
    engine::ui::Widget* row = frame ? engine::ui::WidgetSearch::seekWidgetByName(frame, kTabRow) : nullptr;
    if (!row) {
        engine::log("the frame has no tab row %s", kTabRow);
        return nullptr;
    }
    for (const char* name : hidden) {
        if (engine::ui::Widget* widget = engine::ui::WidgetSearch::seekWidgetByName(row, name))
            widget->setVisible(false);
    }
    for (const TabButton& tab : buttons) {
        auto* button = dynamic_cast<engine::ui::Button*>(engine::ui::WidgetSearch::seekWidgetByName(row, tab.name));
        // Written before the check, so a missing button sets the caller's pointer to null instead
        // of leaving an old value in it.
        if (tab.kept) *tab.kept = button;
        if (!button) {
            engine::log("%s: no button %s", kTabRow, tab.name);
            continue;
        }
        button->setTag(tab.tag);
        button->addTouchEventListener(onClick);
        button->setTouchEnabled(true);
        // The caption becomes a sibling of the button, so its z must put it above the button
        // within the row.
        Caption::addAt(button, languageText(tab.captionKey), tab.style, captions.z, captions.offset);
    }
    return row;
}

engine::ui::ListView* FullScreen::addCardList(engine::ui::Widget* frame, float inset) {
    engine::ui::Widget* box = frame ? engine::ui::WidgetSearch::seekWidgetByName(frame, "shop1_kuang_di") : nullptr;
    engine::ui::Widget* container = box ? engine::ui::WidgetSearch::seekWidgetByName(box, "chenrongqi") : nullptr;
    if (!container) {
        engine::log("the frame has no list container chenrongqi in shop1_kuang_di");
        return nullptr;
    }
    auto* list = engine::ui::ListView::create();
    list->setDirection(engine::ui::ScrollView::Direction::Horizontal);
    list->setTouchEnabled(true);
    list->setAnchorPoint({0, 0});
    list->setBounceEnabled(true);
    list->setItemsMargin(kCardsMargin);
    const engine::Size size = container->getContentSize();
    // The inset moves the left edge and shortens the list by the same amount. With a container 900
    // wide and an inset of 20, the list starts at 20 and is 880 wide, so its right edge still
    // meets the container's.
    list->setContentSize({size.width - inset, size.height});
    list->setPosition(inset, 0);
    container->addChild(list);
    return list;
}
