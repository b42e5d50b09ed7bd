/*
 * Loads the background and the wallet bar onto a screen, hangs number labels on the bar's pictures
 * and fills them from the profile. build must run first, as it finds the widgets and stores the
 * label pointers; updateNum and updateBadge then only rewrite those labels. A widget missing from
 * the layout leaves its label null, and the refreshes pass over it.
 */
#include "Scenes/Shared/TopBar.h"

#include <string>

#include "Data/DBManager.h"
#include "engine/render/Label.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetSearch.h"

namespace {

constexpr const char* kNumberFont = "fonts/number6_0.fnt";
constexpr float kNumberScale = 0.5f;
constexpr float kBadgeScale = 0.5f;      // one digit
constexpr float kWideBadgeScale = 0.4f;  // two digits
constexpr float kBadgeRaise = 3;         // points above the badge picture's centre
constexpr float kTimerGap = 75;          // points right of the sweets picture
constexpr engine::Color3B kTimerColour{0, 174, 191};
constexpr int kBackgroundZ = -100;
constexpr int kBarZ = 1;
constexpr int kNumberZ = 19;
constexpr int kBadgeZ = 29;
constexpr const char* kBadgePicture = "ready_xinxishuzidi_0";

engine::ui::Widget* widgetIn(engine::Node* root, const char* name) {
    return engine::ui::WidgetSearch::seekWidgetByName(root, name);
}

engine::Label* numberLabel(const std::string& text) {
    engine::Label* label = engine::Label::createWithBMFont(kNumberFont, text, engine::TextHAlignment::Left);
    if (label) label->setScale(kNumberScale);
    return label;
}

/// A balance label in the middle of its picture.
engine::Label* balanceIn(engine::Node* picture) {
    // A missing picture gives a null label, so build can pass on a search result unchecked.
    engine::Label* label = picture ? numberLabel("0") : nullptr;
    if (!label) return nullptr;
    const engine::Size size = picture->getContentSize();
    // Half the picture's size is its middle in its own coordinates: a picture of 120 x 40 puts the
    // label at (60, 20).
    label->setPosition(size.width / 2, size.height / 2);
    picture->addChild(label, kNumberZ);
    return label;
}

}  // namespace

bool TopBar::build(engine::Node* screen, const Tags& tags, Handler onClick) {
    engine::ui::Widget* background = engine::ui::LayoutReader::widgetFromFile(kBackgroundFile);
    engine::ui::Widget* root = engine::ui::LayoutReader::widgetFromFile(kBarFile);
    if (background) screen->addChild(background, kBackgroundZ);
    // Only a missing bar fails the build. The background is added before this check, so it stays
    // on the screen even then, while a missing background is passed over.
    if (!root) return false;
    screen->addChild(root, kBarZ);
    bar = root;

    struct ButtonRow {
        const char* name;
        int tag;
    };
    for (const ButtonRow& row : {ButtonRow{"ready_xingfeng_0", tags.envelope}, ButtonRow{"Button_sweet", tags.sweets},
                                 ButtonRow{"Button_coin", tags.coins}, ButtonRow{"Button_diamond", tags.diamonds}}) {
        engine::ui::Widget* button = widgetIn(root, row.name);
        // A button without a tag on this screen stays in the bar as the layout made it, with no
        // handler from here.
        if (!button || row.tag == kNoButton) continue;
        button->setTag(row.tag);
        button->addTouchEventListener(onClick);
    }

    if (engine::ui::Widget* mailbox = widgetIn(root, "ready_xinxi_0")) {
        engine::Node* badge = mailbox->getChildByName(kBadgePicture);
        mailBadgeLabel = badge ? numberLabel("0") : nullptr;
        if (mailBadgeLabel) {
            mailBadgeLabel->setPosition(badge->getPositionX(), badge->getPositionY() + kBadgeRaise);
            // The number is a child of the mailbox, beside the badge picture and not inside it.
            // updateBadge relies on this when it looks for the picture through the label's parent.
            mailbox->addChild(mailBadgeLabel, kBadgeZ);
        }
    }
    engine::ui::Widget* sweets = widgetIn(root, "Image_sweet");
    sweetLabel = balanceIn(sweets);
    coinLabel = balanceIn(widgetIn(root, "Image_coin"));
    diamondLabel = balanceIn(widgetIn(root, "Image_diamond"));
    // The timer hangs on the sweets picture, so without that picture there is no timer either.
    energyTimerLabel =
        sweets ? engine::Label::createWithBMFont(kNumberFont, "00:00", engine::TextHAlignment::Left) : nullptr;
    if (energyTimerLabel) {
        const engine::Size size = sweets->getContentSize();
        // Measured from the picture's left edge: a width of 100 puts the timer at x = 175.
        energyTimerLabel->setPosition(size.width + kTimerGap, size.height / 2);
        energyTimerLabel->setColor(kTimerColour);
        energyTimerLabel->setScale(kNumberScale);
        energyTimerLabel->setVisible(false);
        sweets->addChild(energyTimerLabel, kNumberZ);
    }
    // The labels were made with "0"; both refreshes run before build returns, so the real values
    // are there from the start.
    updateNum();
    updateBadge();
    return true;
}

void TopBar::updateNum() const {
    int sweets = 0, coins = 0, diamonds = 0;
    DBManager::getInstance()->getMoney(sweets, coins, diamonds);
    if (sweetLabel) sweetLabel->setString(std::to_string(sweets));
    if (coinLabel) coinLabel->setString(std::to_string(coins));
    if (diamondLabel) diamondLabel->setString(std::to_string(diamonds));
}

void TopBar::updateBadge() const {
    if (!mailBadgeLabel) return;
    int count = 0;
    for (int id : DBManager::getInstance()->pendingBonusIds)
        if (id >= 0) ++count;
    mailBadgeLabel->setString(std::to_string(count));
    if (count == 0) {
        mailBadgeLabel->setVisible(false);
        if (engine::Node* badge = mailBadgeLabel->getParent()->getChildByName(kBadgePicture)) badge->setVisible(false);
        return;
    }
    // Set on each refresh, not just once, so that the digits grow again when the count falls from
    // 10 to 9.
    mailBadgeLabel->setScale(count >= 10 ? kWideBadgeScale : kBadgeScale);
}
