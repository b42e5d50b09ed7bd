/*
 * Lays out a sign around its left-middle point: y 0 is the middle of the frame, so half the
 * frame's height up is its top edge and half down its bottom edge. buildSign has to run first,
 * because it measures the frame the titles are centred on and creates the labels that
 * showRemaining moves. A picture or label that cannot be made is skipped and counts as zero width
 * in the centring.
 */
#include "Scenes/Run/DistanceSign.h"

#include "Data/DBManager.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"

namespace {

constexpr const char* kFramePicture = "UI/UI/gameScene_txtbk.png";
constexpr const char* kLinePicture = "UI/UI/xuxian.png";
constexpr const char* kNumberFont = "fonts/number7.fnt";
constexpr float kCaptionFontSize = 22;
constexpr engine::Color4B kCaptionOutline{36, 24, 25, 255};
constexpr int kCaptionOutlineWidth = 4;
constexpr float kPhotoScale = 0.8f;
constexpr float kPhotoShiftX = -8;  // points from the frame's middle
constexpr float kPhotoY = 5;
constexpr float kMetresAboveBottom = 10;  // points
constexpr float kRankNumberOverlap = 5;   // points the number moves back under "No."
constexpr int kFrameZ = 1;
constexpr int kContentZ = 2;

// Anchored at its left edge, so callers place it by where the text starts. Null when the label
// cannot be made.
engine::Label* caption(const std::string& text) {
    engine::Label* label = engine::Label::createWithSystemFont(text, "", kCaptionFontSize);
    if (!label) return nullptr;
    label->setTextColor({255, 255, 255, 255});
    label->enableOutline(kCaptionOutline, kCaptionOutlineWidth);
    label->setAnchorPoint({0, 0.5f});
    return label;
}

// The content size leaves out the node's own scale, so it is multiplied in here; a null node takes
// no room.
float widthOf(const engine::Node* node) {
    return node ? node->getContentSize().width * node->getScaleX() : 0;
}

}  // namespace

void DistanceSign::buildSign(const char* photoFrame, int metres) {
    setAnchorPoint({0, 0.5f});
    if (engine::Sprite* frame = engine::Sprite::create(kFramePicture)) {
        frame->setAnchorPoint({0, 0.5f});
        frame->setPosition(0, 0);
        addChild(frame, kFrameZ);
        // Both sizes stay 0 when the frame picture fails, and the labels are then centred on x 0.
        frameWidth = frame->getContentSize().width;
        frameHeight = frame->getContentSize().height;
    }
    if (photoFrame) {
        if (engine::Sprite* photo = engine::Sprite::createWithSpriteFrameName(photoFrame)) {
            photo->setAnchorPoint({0.5f, 0.5f});
            photo->setScale(kPhotoScale);
            photo->setPosition(frameWidth / 2 + kPhotoShiftX, kPhotoY);
            addChild(photo, kContentZ);
        }
    }
    remainingLabel = engine::Label::createWithBMFont(kNumberFont, "");
    if (remainingLabel) {
        remainingLabel->setAnchorPoint({0, 0.5f});
        addChild(remainingLabel, kContentZ);
    }
    std::string unit;
    DBManager::getInstance()->getLanguageByKey("game_distanceunit_1", unit);
    unitLabel = caption(unit);
    if (unitLabel) addChild(unitLabel, kContentZ);
    dashedLine = engine::Sprite::create(kLinePicture);
    if (dashedLine) {
        dashedLine->setAnchorPoint({0, 1});
        // The line hangs from its top left corner, a quarter of its height above the frame's
        // middle: 200 points high, it runs from y 50 down to -150.
        dashedLine->setPosition(frameWidth, dashedLine->getContentSize().height / 4);
        addChild(dashedLine, kFrameZ);
    }
    // Comes last, as the centring needs the frame's width and both labels.
    showRemaining(metres);
}

void DistanceSign::addRankTitle(int rank) {
    engine::Label* title = caption("No.");
    engine::Label* number = engine::Label::createWithBMFont(kNumberFont, std::to_string(rank));
    if (number) number->setAnchorPoint({0, 0.5f});
    // The overlap is not part of this sum. In a 200-point frame, a 40-point title starts at 65 and
    // a 30-point number at 65 + 40 - 5 = 100, so the pair ends at 130, not 135.
    const float titleX = frameWidth / 2 - (widthOf(title) + widthOf(number)) / 2;
    if (title) {
        title->setPosition(titleX, frameHeight / 2);
        addChild(title, kContentZ);
    }
    if (number) {
        number->setPosition(titleX + widthOf(title) - kRankNumberOverlap, frameHeight / 2);
        addChild(number, kContentZ);
    }
}

void DistanceSign::addTextTitle(const std::string& text) {
    engine::Label* title = caption(text);
    if (!title) return;
    title->setPosition(frameWidth / 2 - widthOf(title) / 2, frameHeight / 2);
    addChild(title, kContentZ);
}

void DistanceSign::showRemaining(int metres) {
    if (remainingLabel) remainingLabel->setString(std::to_string(metres));
    // Worked out again for each value, since the number's width changes with its digits: frame
    // 200, number 60 and unit 20 give x 60, with the unit following at 120.
    const float x = frameWidth / 2 - (widthOf(remainingLabel) + widthOf(unitLabel)) / 2;
    // A frame 120 points high has its bottom edge at -60, so the metres sit at -50, across the
    // frame's lower border area.
    const float y = -frameHeight / 2 + kMetresAboveBottom;
    if (remainingLabel) remainingLabel->setPosition(x, y);
    if (unitLabel) unitLabel->setPosition(x + widthOf(remainingLabel), y);
}
