/*
 * Builds the shared reward card: init loads the burst layout, binds its one button and starts the
 * entrance, and buildFace then puts the prize face into the layout's holder. What differs between
 * cards comes from the virtual captionKey, faceOf and showsCount, and the button's release ends in
 * the virtual buttonReleased. Missing face widgets are skipped, so a card with an incomplete face
 * can still be left by its button.
 */
#include "Scenes/Rewards/RewardCardLayer.h"

#include <string>

#include "Data/LanguageText.h"
#include "Scenes/Shared/Caption.h"
#include "Services/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/ActionPlayer.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetSearch.h"

namespace {

using engine::ui::TouchEventType;

constexpr const char* kEntrance = "petget_donghua";
constexpr const char* kLinger = "petget_donghua_2";
constexpr const char* kFaceBack = "UI/UI/common_jb_di.png";
constexpr const char* kNamePlate = "UI/UI/roleScene_js_mingzidi.png";
constexpr const char* kInnerFrame = "UI/UI/petScene_dj_di.png";
constexpr const char* kCountFont = "fonts/number7.fnt";
constexpr const char* kFrameSheet = "pictures/RolePhotos.plist";  // the role photos a face may show
constexpr int kCaptionZ = 19;
constexpr int kFaceTextZ = 255;
const CaptionStyle kButtonCaption{26, {181, 60, 102, 255}};
const CaptionStyle kNameCaption{28, {64, 121, 175, 255}};

/// A direct child of `parent` by name: the face holds "petgetContent_di" twice, once on
/// the face and once in its inner panel, and each is looked up where it lies.
engine::ui::Widget* childNamed(engine::Node* parent, const char* name) {
    // A null parent gives null without a log line, so nested lookups report just the first widget
    // that is missing.
    auto* widget = parent ? dynamic_cast<engine::ui::Widget*>(parent->getChildByName(name)) : nullptr;
    if (!widget && parent) engine::log("%s: no widget %s", RewardCardLayer::kContentFile, name);
    return widget;
}

void loadPicture(engine::ui::Widget* widget, const char* picture, bool isFrame = false) {
    // A null widget, or one that is not an ImageView, is left as it is.
    if (auto* image = dynamic_cast<engine::ui::ImageView*>(widget)) image->loadTexture(picture, isFrame);
}

}  // namespace

bool RewardCardLayer::init(int id, int count) {
    if (!initModal({kLayoutFile, Placement::Centred})) return false;
    engine::ui::Widget* root = getLayoutRoot();
    if (!root) return true;  // leaves on its first frame (ModalLayer)

    // The button acts at once, also during the entrance.
    Caption::addAt(bindButton("rebornScene_continue", kButtonTag,
                              [this](engine::Ref* s, TouchEventType t) { ButtonClicked(s, t); }),
                   languageText(captionKey()), kButtonCaption, kCaptionZ);
    // The lingering decoration starts from the entrance's callback, so the two do not overlap.
    playEntrance(kEntrance, [this] { playDecoration(kLinger); });
    // Called from init and not from a constructor, so faceOf and showsCount reach the derived
    // card's overrides.
    buildFace(id, count);
    return true;
}

void RewardCardLayer::buildFace(int id, int count) {
    engine::ui::Widget* holder = findWidget("petget_cwt");
    content = holder ? engine::ui::LayoutReader::widgetFromFile(kContentFile) : nullptr;
    // Without the holder or the face file the card stays up with its button and no face;
    // getContent then returns null.
    if (!content) return;
    content->setAnchorPoint({0.5f, 0.5f});
    // With a centred anchor, half its own size puts the face's lower left corner on the holder's
    // origin: a 200 x 300 face goes to (100, 150).
    content->setPosition(content->getContentSize().width / 2, content->getContentSize().height / 2);
    holder->addChild(content);

    const Face face = faceOf(id);
    if (face.picture) {
        // The sheet must be in the cache before loadPicture asks for a frame by name. Pictures
        // that are plain files skip this.
        if (face.isFrame) engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kFrameSheet);
        engine::ui::Widget* picture = engine::ui::WidgetSearch::seekWidgetByName(content, "petgetContent_dw");
        loadPicture(picture, face.picture, face.isFrame);
        if (picture && face.scale > 0) picture->setScale(face.scale);
    }
    engine::ui::Widget* back = childNamed(content, "petgetContent_di");
    engine::ui::Widget* plate = childNamed(back, "petgetContent_mz");
    engine::ui::Widget* inner = childNamed(content, "petgetContent_nk");
    loadPicture(back, kFaceBack);
    loadPicture(plate, kNamePlate);
    loadPicture(childNamed(inner, "petgetContent_di"), kInnerFrame);
    // A standDown of 0 skips the lookup as well, so cards that do not move the stand log nothing
    // if it is missing. Otherwise the value is subtracted from y: 26 takes a stand at y 100 to 74.
    if (engine::ui::Widget* stand = face.standDown ? childNamed(inner, "Image_7") : nullptr)
        stand->setPositionY(stand->getPositionY() - face.standDown);
    if (face.nameKey) Caption::addAt(plate, languageText(face.nameKey), kNameCaption, kFaceTextZ);

    engine::ui::Widget* countSpot = showsCount(count) ? childNamed(inner, "Label_12") : nullptr;
    if (engine::Label* number = countSpot ? engine::Label::createWithBMFont(kCountFont, "x" + std::to_string(count),
                                                                            engine::TextHAlignment::Left)
                                          : nullptr) {
        number->setPosition(countSpot->getPosition());
        // Added beside the placeholder, not inside it, because the copied position is in the
        // coordinates of the placeholder's parent.
        countSpot->getParent()->addChild(number, kFaceTextZ);
    }
}

void RewardCardLayer::onExit() {
    engine::ui::ActionPlayer::getInstance()->releaseActions(kLayoutFile);
    ModalLayer::onExit();
}

void RewardCardLayer::ButtonClicked(engine::Ref* sender, TouchEventType type) {
    auto* widget = dynamic_cast<engine::Node*>(sender);
    if (!widget) return;
    if (type == TouchEventType::Began) SoundManager::sharedSoundManager()->playChooseItemSound(false);
    // Must stay the last step: buttonReleased may remove the card, so no member can be touched
    // after it.
    if (type == TouchEventType::Ended && widget->getTag() == kButtonTag) buttonReleased();
}
