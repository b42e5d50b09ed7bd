/*
 * Gives the player a drawn prize and shows it on a card, which for a pet can be turned over. init
 * reads the drawn row into `gift`, grants and saves it before any widget is built, then builds
 * buttons and faces from the same `gift`. A pet's card flips in two quarter turns, with the faces
 * swapped while edge-on and frontShowing recording which is up. Continue closes the card alone,
 * while return also removes the draw screen under it. If the layout is missing, leaveWithoutLayout
 * moves the tutorial on in place of the tap the player cannot make.
 */
#include "Scenes/Rewards/ShowGiftLayer.h"

#include <string>

#include "Data/DBManager.h"
#include "Data/GlobalData.h"
#include "Data/GuideProgress.h"
#include "Data/GuideStep.h"
#include "Data/ItemGrant.h"
#include "Data/LanguageText.h"
#include "Data/TextFormat.h"
#include "Scenes/Rewards/GuideTouchLayer.h"
#include "Scenes/Shared/Caption.h"
#include "Scenes/Team/DrawPetLayer.h"
#include "Scenes/Team/DrawPrizeLook.h"
#include "Services/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/ui/ActionPlayer.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetSearch.h"

namespace {

using engine::ui::TouchEventType;

constexpr const char* kEntrance = "chuchang";
constexpr const char* kLinger = "tingliu";
constexpr const char* kUpdateMoney = "notification_update_money";
constexpr const char* kUpdateGuide = "notification_update_guide";
constexpr int kButtonCaptionZ = 19;
constexpr int kFaceTextZ = 255;

const CaptionStyle kHintStyle{25, {242, 160, 16, 255}, 1, {242, 160, 16, 255}};
constexpr engine::Vec2 kHintTextAt{65, 45};
constexpr engine::Vec2 kHintBob{0, 30};
constexpr float kHintBobTime = 0.5f;
const CaptionStyle kContinueStyle{26, {181, 60, 102, 255}};
const CaptionStyle kReturnStyle{26, {242, 160, 16, 255}};
const CaptionStyle kItemNameStyle{26, {121, 90, 62, 255}};
constexpr float kFaceTextWidth = 174;
constexpr engine::Vec2 kDescriptionOffset{10, 0};
constexpr engine::Vec2 kBonusOffset{30, 0};
constexpr float kTurnTime = 0.3f;

/// A pet card's pictures and colours by the pet's quality (1..4).
struct QualityLook {
    const char* face;
    const char* plate;
    const char* frame;
    engine::Color4B plateOutline;
    engine::Color4B backText;
};
// The order of the rows matters: showPet reads index quality - 1, so the first row is quality 1
// and the last quality 4.
const QualityLook kQualityLooks[] = {
    {"UI/UI/petScene_cdi.png",
     "UI/UI/petScene_c_mzdi.png",
     "UI/UI/petScene_cc_di.png",
     {67, 146, 138, 255},
     {79, 214, 108, 255}},
    {"UI/UI/common_jb_di.png",
     "UI/UI/roleScene_js_mingzidi.png",
     "UI/UI/petScene_c_di.png",
     {62, 135, 173, 255},
     {79, 212, 197, 255}},
    {"UI/UI/petScene_abdi.png",
     "UI/UI/petScene_ab_mzdi.png",
     "UI/UI/petScene_ab_di.png",
     {121, 54, 103, 255},
     {227, 80, 100, 255}},
    {"UI/UI/common_js_di2.png",
     "UI/UI/roleScene_js_mingzidi2.png",
     "UI/UI/petScene_s_di.png",
     {146, 89, 85, 255},
     {227, 80, 100, 255}},
};

// Searches below root at any depth and accepts null, so calls can be nested. Where a name occurs
// twice, childOf is the one to use, because it looks at direct children.
engine::ui::Widget* seek(engine::Node* root, const char* name) {
    return root ? engine::ui::WidgetSearch::seekWidgetByName(root, name) : nullptr;
}

/// The child of that name among a holder's direct children (the faces use one name twice).
engine::ui::Widget* childOf(engine::Node* holder, const char* name) {
    // Passes null through, so a chain such as childOf(childOf(a, x), y) ends in null when any link
    // is missing.
    return holder ? dynamic_cast<engine::ui::Widget*>(holder->getChildByName(name)) : nullptr;
}

void loadPicture(engine::ui::Widget* widget, const char* picture) {
    if (auto* image = dynamic_cast<engine::ui::ImageView*>(widget)) image->loadTexture(picture);
}

void setTouchable(engine::ui::Widget* widget, bool touchable) {
    if (widget) widget->setTouchEnabled(touchable);
}

engine::Label* addText(engine::Node* parent, const std::string& text, float size, engine::Color4B colour,
                       const engine::Vec2& at) {
    // A null parent creates no label, and the caller gets null and skips its styling. The text
    // wraps at kFaceTextWidth.
    engine::Label* label = parent ? engine::Label::createWithSystemFont(text, "", size, kFaceTextWidth) : nullptr;
    if (!label) return nullptr;
    label->setTextColor(colour);
    label->setPosition(at);
    parent->addChild(label, kFaceTextZ);
    return label;
}

/// "integral_add_1  10%" and "money_add_1  5%", each on its line, for the bonuses above 0.
std::string bonusText(const PetOtherInfo& pet) {
    // The doubled %% prints one percent sign, and the line break ends each bonus. A score bonus of
    // 10 with a coin bonus of 0 gives a single line ending in "  10%"; with neither bonus the text
    // is empty.
    const std::string format = "  %d%%\n";
    std::string text;
    if (pet.scoreBonusPct >= 1) text += formatIntegers(languageText("integral_add_1") + format, {pet.scoreBonusPct});
    if (pet.coinBonusPct >= 1) text += formatIntegers(languageText("money_add_1") + format, {pet.coinBonusPct});
    return text;
}

engine::ActionInterval* turn(float fromAngle, std::function<void()> then = {}) {
    // Each call orbits a quarter turn of -90 degrees. turn(0) goes from facing the player to
    // edge-on, and turn(90) from edge-on back to facing, so one after the other they make a full
    // flip of 0.6 seconds.
    auto* orbit = engine::OrbitCamera::create(kTurnTime, 1, 0, fromAngle, -90, 0, 0);
    if (!then) return orbit;
    // `then` runs once the quarter turn is complete, which is the moment to swap the faces unseen.
    return engine::Sequence::create(orbit, engine::CallFunc::create(std::move(then)));
}

}  // namespace

ShowGiftLayer* ShowGiftLayer::create(int drawIndex) {
    return engine::createObject<ShowGiftLayer>(drawIndex);
}

bool ShowGiftLayer::init(int index) {
    drawIndex = index;
    if (!initModal({kLayoutFile, Placement::Centred})) return false;
    // Has to come first: grant, buildFaces and the methods they call all read `gift`.
    DBManager::getInstance()->getDrawGiftByIndex(drawIndex, gift);
    grant();  // also when the card cannot be shown: a prize drawn is a prize given
    if (!getLayoutRoot()) return true;
    // The tutorial overlay is added when the entrance reports its end, and the lingering animation
    // follows.
    playEntrance(kEntrance, [this] {
        showGuideLayer();
        playDecoration(kLinger);
    });
    // Must run before buildFaces. It switches the hint's touch off, and showPet switches it on
    // again; in the reverse order a pet's hint would not react.
    buildButtons();
    buildFaces();
    return true;
}

void ShowGiftLayer::grant() {
    DBManager* db = DBManager::getInstance();
    // A pet is recorded by its pet index, not its item id; everything else goes through ItemGrant.
    // A refused item is logged, and the steps below still run because the pull's cost has to be
    // stored and shown.
    if (DrawPrizeLook::isPetItem(gift.item)) {
        db->setPetLockByIndex(DrawPrizeLook::petIndexOf(gift.item));
    } else if (!ItemGrant::grant(*db, gift.item, gift.number)) {
        engine::log("ShowGiftLayer: row %d holds item %d, which is no prize; nothing is granted", drawIndex, gift.item);
    }
    engine::NotificationCenter::getInstance()->postNotification(kUpdateMoney);
    db->saveGameConfig();  // also stores the diamonds the pull took
    // Comes after the save, so the tutorial learns of the prize when it has already been handed to
    // the profile.
    GuideProgress::scriptedPrizeSaved();
}

void ShowGiftLayer::buildButtons() {
    if (engine::ui::Widget* hint = findWidget("petget_dianw")) {
        hint->addTouchEventListener([this](engine::Ref* s, TouchEventType t) { ClickMe(s, t); });
        auto* up = engine::MoveBy::create(kHintBobTime, kHintBob);
        // The exact opposite of `up`, so each one-second cycle ends where it began and the hint
        // does not drift as it repeats.
        auto* down = engine::MoveBy::create(kHintBobTime, {-kHintBob.x, -kHintBob.y});
        hint->runAction(engine::RepeatForever::create(engine::Sequence::create(up, down)));
        if (engine::Label* text = Caption::create(languageText("click_1"), kHintStyle)) {
            text->setPosition(kHintTextAt);
            hint->addChild(text, kButtonCaptionZ);
        }
        // Stays off until showPet finds that there is a back to turn to.
        hint->setTouchEnabled(false);
    }
    // Both buttons share this handler; their tags tell leave which one was released.
    Handler clicked = [this](engine::Ref* s, TouchEventType t) { ButtonClicked(s, t); };
    Caption::addAt(bindButton("rebornScene_continue", kContinueTag, clicked), languageText("continue_1"),
                   kContinueStyle, kButtonCaptionZ);
    Caption::addAt(bindButton("rebornScene_back", kReturnTag, clicked), languageText("return_1"), kReturnStyle,
                   kButtonCaptionZ);
}

engine::ui::Widget* ShowGiftLayer::loadFace(const char* file, engine::ui::Widget* holder) {
    // A missing holder or file gives null, which seek, childOf and ClickMe accept, so the rest of
    // the card is still built.
    engine::ui::Widget* face = holder ? engine::ui::LayoutReader::widgetFromFile(file) : nullptr;
    if (!face) return nullptr;
    const engine::Size size = face->getContentSize();
    face->setAnchorPoint({0.5f, 0.5f});
    // The anchor is the centre, so half the size lines the face up with the holder's origin. Both
    // faces are placed alike and turn about the same point.
    face->setPosition(size.width / 2, size.height / 2);
    holder->addChild(face);
    return face;
}

void ShowGiftLayer::buildFaces() {
    engine::ui::Widget* holder = findWidget("petget_cwt");
    auto turnHandler = [this](engine::Ref* s, TouchEventType t) { ClickMe(s, t); };
    cardFront = loadFace(kFrontFile, holder);
    if (engine::ui::Widget* button = seek(cardFront, "xuanzhuan")) button->addTouchEventListener(turnHandler);
    // An item without a look keeps the layout's own picture. Pets alone are rescaled.
    const DrawPrizeLook* look = DrawPrizeLook::find(gift.item);
    if (engine::ui::Widget* picture = seek(cardFront, "petgetContent_dw"); picture && look) {
        if (auto* image = dynamic_cast<engine::ui::ImageView*>(picture))
            image->loadTexture(look->picture, look->isFrame);
        if (look->isPet()) picture->setScale(DrawPrizeLook::kPetScale);
    }
    cardBack = loadFace(kBackFile, holder);
    // The front is seen first; flipToNagetive makes the back visible.
    if (cardBack) cardBack->setVisible(false);
    if (engine::ui::Widget* button = seek(cardBack, "xuanzhuan_0")) {
        button->setTouchEnabled(false);
        button->addTouchEventListener(turnHandler);
    }
    if (DrawPrizeLook::isPetItem(gift.item))
        showPet();
    else
        showItem();
}

// Items have no text for the back, so the hint is hidden and all three ways to turn the card are
// switched off.
void ShowGiftLayer::showItem() {
    if (engine::ui::Widget* hint = findWidget("petget_dianw")) {
        hint->setTouchEnabled(false);
        hint->setVisible(false);
    }
    setTouchable(seek(cardFront, "xuanzhuan"), false);
    setTouchable(seek(cardBack, "xuanzhuan_0"), false);
    PropsItemConfig config;
    DBManager::getInstance()->getPropsItemConfigByID(gift.item, &config);
    Caption::addAt(seek(cardFront, "petgetContent_mz"), languageText(config.nameKey), kItemNameStyle, kFaceTextZ);
    // The search is narrowed to the inner panel first, so a Label_12 elsewhere on the face is not
    // picked up.
    engine::ui::Widget* place = seek(seek(cardFront, "petgetContent_nk"), "Label_12");
    if (engine::Label* count = DrawPrizeLook::countLabel(gift.number); count && place && place->getParent()) {
        count->setPosition(place->getPosition());
        // The count joins the placeholder's parent, since it takes over a position in that
        // parent's coordinates.
        place->getParent()->addChild(count, kFaceTextZ);
    }
}

void ShowGiftLayer::showPet() {
    engine::ui::Widget* hint = findWidget("petget_dianw");
    setTouchable(hint, true);
    if (engine::ui::Widget* button = seek(cardFront, "xuanzhuan")) {
        button->setVisible(true);
        button->setTouchEnabled(true);
    }
    // Hint, front button and back button are all enabled before the quality check, so a pet with
    // an unknown quality can still be turned over.
    setTouchable(seek(cardBack, "xuanzhuan_0"), true);
    PetOtherInfo pet;
    DBManager::getInstance()->getPetInforById(gift.item, &pet);
    if (pet.quality < 1 || pet.quality > 4) return;  // the layout's look, no plates
    // Relies on the range check above: a quality of 0 would read index -1, and 5 would read past
    // the last row.
    const QualityLook& look = kQualityLooks[pet.quality - 1];
    const CaptionStyle plateStyle{26, look.plateOutline};

    engine::ui::Widget* frontFace = childOf(cardFront, "petgetContent_di");
    engine::ui::Widget* frontPlate = childOf(frontFace, "petgetContent_mz");
    loadPicture(frontFace, look.face);
    loadPicture(frontPlate, look.plate);
    Caption::addAt(frontPlate, pet.name, plateStyle, kFaceTextZ);
    // This is the petgetContent_di inside the inner panel, not the one of the same name directly
    // on the front that frontFace holds.
    loadPicture(childOf(childOf(cardFront, "petgetContent_nk"), "petgetContent_di"), look.frame);

    // The back repeats the front's widget names, so these lookups start from cardBack.
    engine::ui::Widget* backFace = childOf(cardBack, "petgetContent_di");
    engine::ui::Widget* backPlate = childOf(backFace, "petgetContent_mz");
    loadPicture(backFace, look.face);
    loadPicture(backPlate, look.plate);
    if (backPlate) {
        if (engine::Label* title = Caption::create(languageText("pet_info_1"), plateStyle)) {
            const engine::Size size = backPlate->getContentSize();
            title->setPosition(size.width / 2, size.height / 2);
            backPlate->addChild(title, kFaceTextZ);
        }
    }
    // The texts go on the back face itself, where its places sit inside the background.
    if (engine::ui::Widget* up = childOf(backFace, "Label_up")) {
        if (engine::Label* text =
                addText(cardBack, pet.description, 15, look.backText, up->getPosition() + kDescriptionOffset))
            text->setAlignment(engine::TextHAlignment::Left);
    }
    if (engine::ui::Widget* down = childOf(backFace, "Label_down")) {
        if (engine::Label* text =
                addText(cardBack, bonusText(pet), 20, look.backText, down->getPosition() + kBonusOffset)) {
            text->setAlignment(engine::TextHAlignment::Left);
            // An outline in the text's own colour makes the bonus lines look bolder without
            // changing their hue.
            text->enableOutline(look.backText, 1);
        }
    }
}

void ShowGiftLayer::onExit() {
    engine::ui::ActionPlayer::getInstance()->releaseActions(kLayoutFile);
    ModalLayer::onExit();
}

void ShowGiftLayer::showGuideLayer() {
    GlobalData* state = GlobalData::getInstance();
    // Outside the tutorial's draw step there is neither an overlay nor a callUM report.
    if (state->guideStep != GuideStep::DrawPrize) return;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // Offsets are taken from the window's centre because the layout is placed centred. In a 960 x
    // 640 window the anchor is (335, 90) and the hole covers x 250 to 420 and y 55 to 120.
    const engine::Vec2 anchor{window.width / 2 - 145, window.height / 2 - 230};
    const engine::Rect hole(anchor.x - 85, anchor.y - 35, 170, 65);
    if (GuideTouchLayer* guide = GuideTouchLayer::create(
            GuideKind::MenuHoleNotify, hole, anchor, "UI/UI/common_button_red.png", "newbie_text_12", 1.0f, 1.0f, 6)) {
        guide->setBackKeyTapsHole(true);  // the hole is on the return button
        addChild(guide, kGuideZ);
    }
    // Stands outside the block above, so the step is reported even if the overlay could not be
    // created.
    state->callUM("guide_step9");
}

void ShowGiftLayer::onBackKey() {
    // Acts as continue does: the draw screen below stays open.
    if (isReady()) close();
}

void ShowGiftLayer::ClickMe(engine::Ref*, TouchEventType type) {
    if (type == TouchEventType::Began) {
        SoundManager::sharedSoundManager()->playChooseItemSound(false);
        return;
    }
    // Both faces are required here because the flip methods use them without checking for null.
    if (type != TouchEventType::Ended || !cardFront || !cardBack) return;
    if (frontShowing)
        cardFront->runAction(turn(0, [this] { flipToNagetive(); }));
    else
        cardBack->runAction(turn(0, [this] { flipToPositive(); }));
}

// Called with the front edge-on, so exchanging the visible face does not show. The back then turns
// from 90 degrees to 0.
void ShowGiftLayer::flipToNagetive() {
    cardBack->setVisible(true);
    cardFront->setVisible(false);
    cardBack->runAction(turn(90));
    frontShowing = false;
}

// The same exchange in the other direction, called with the back edge-on.
void ShowGiftLayer::flipToPositive() {
    cardFront->setVisible(true);
    cardBack->setVisible(false);
    cardFront->runAction(turn(90));
    frontShowing = true;
}

void ShowGiftLayer::ButtonClicked(engine::Ref* sender, TouchEventType type) {
    auto* widget = dynamic_cast<engine::Node*>(sender);
    // Unlike ClickMe, leaving waits until the card is ready.
    if (!isReady() || !widget) return;
    if (type == TouchEventType::Began) {
        SoundManager::sharedSoundManager()->playChooseItemSound(false);
        return;
    }
    if (type != TouchEventType::Ended) return;
    leave(widget->getTag());
}

void ShowGiftLayer::leave(int buttonTag) {
    // Fetched before close(), after which only locals and the parameter are used.
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    close();  // the card may be gone from here on
    // Any tag but the return button's ends here, with the draw screen still open.
    if (buttonTag != kReturnTag) return;
    if (running) running->removeChildByTag(DrawPetLayer::kTag);
    // Posted after the draw screen is removed, for the screens that remain.
    engine::NotificationCenter::getInstance()->postNotification(kUpdateMoney);
}

// The prize was already granted in init, so all that is left is to close and, in the tutorial, to
// move on.
void ShowGiftLayer::leaveWithoutLayout() {
    engine::log("%s cannot be shown; the prize card closes", kLayoutFile);
    // As the tap in the tutorial prize step's hole: the next step, shown by the screen below,
    // then the return button.
    if (!GuideProgress::tapHole(GuideStep::DrawPrize)) {
        // Not at the tutorial's prize step: the card closes as with continue.
        leave(kContinueTag);
        return;
    }
    // Announces the new step before leave closes the card and removes the draw screen.
    engine::NotificationCenter::getInstance()->postNotification(kUpdateGuide);
    leave(kReturnTag);
}
