/*
 * Builds a modal panel from a layout file and turns each toggle of its check boxes into a stored
 * boolean. init() reads the stored values into the boxes and ties each box to its handler; from
 * then on data flows the other way, from a box event through store() to UserSettings. The music
 * and effect handlers also pass the new state to SoundManager, while the two button handlers stop
 * at the store.
 */
#include "Scenes/Lobby/SettingLayer.h"

#include "Data/LanguageText.h"
#include "Scenes/Run/GameUILayer.h"
#include "Scenes/Shared/Caption.h"
#include "Services/SoundManager.h"
#include "engine/render/Label.h"
#include "engine/storage/UserSettings.h"
#include "engine/ui/CheckBox.h"

namespace {

using engine::ui::CheckBoxEventType;
using engine::ui::TouchEventType;

constexpr int kCaptionZ = 19;
const CaptionStyle kCloseStyle{26, {242, 160, 16, 255}};
const CaptionStyle kRowStyle{20, {150, 69, 47, 255}, 3, {255, 255, 0, 255}};

// Selected gives true and any other event gives false, so storing and switching the sound read an
// event alike.
bool selected(CheckBoxEventType type) {
    return type == CheckBoxEventType::Selected;
}

void store(const char* key, CheckBoxEventType type) {
    engine::UserSettings::getInstance()->setBoolForKey(key, selected(type));
}

}  // namespace

SettingLayer* SettingLayer::create() {
    return engine::createObject<SettingLayer>();
}

bool SettingLayer::init() {
    if (!initModal({kLayoutFile, Placement::Centred})) return false;
    // Without a layout the layer still counts as made: it holds no switches, but the back key can
    // close it.
    if (!getLayoutRoot()) return true;

    engine::ui::Widget* close =
        bindButton("shezhi_tc", kLayoutTag, [this](engine::Ref* s, TouchEventType t) { onBackClick(s, t); });
    Caption::addAt(close, languageText("secede_1"), kCloseStyle, kCaptionZ);

    // One switch of the panel: box and icon are widget names in the layout, setting is the storage
    // key, and byDefault is what the box shows until a value has been stored.
    struct Row {
        const char* box;
        const char* icon;
        const char* captionKey;
        const char* setting;
        bool byDefault;
        void (SettingLayer::*handler)(engine::Ref*, CheckBoxEventType);
        float captionShift;  // points from the icon's right side; 0: the caption is centred there
    };
    const Row rows[] = {
        {"shezhi_yy", "shezhi_yyyx_1", "music_1", SoundManager::kMusicSetting, true, &SettingLayer::musicCheck, 0},
        {"shezhi_yx", "shezhi_yyyx_2", "sound_1", SoundManager::kEffectSetting, true, &SettingLayer::effectCheck, 0},
        {"shezhi_ajyck", "shezhi_ajyc", "hidden_button_1", GameUILayer::kHideButtonsSetting, false,
         &SettingLayer::showButtonCheck, -28},
        {"shezhi_ajyck_0", "shezhi_anfz", "button_reversal_1", GameUILayer::kReverseSetting, false,
         &SettingLayer::reverseCheck, -22},
    };
    engine::UserSettings* settings = engine::UserSettings::getInstance();
    for (const Row& row : rows) {
        if (engine::ui::Widget* icon = findWidget(row.icon)) {
            const float width = icon->getContentSize().width;
            engine::Label* caption =
                Caption::addAt(icon, languageText(row.captionKey), kRowStyle, kCaptionZ, {width + row.captionShift, 0});
            // Anchored at its left edge, a shifted caption starts at the same point whatever its
            // length: for an icon 100 wide and a shift of -28 the offset is 72.
            if (caption && row.captionShift != 0) caption->setAnchorPoint({0, 0.5f});
        }
        auto* box = dynamic_cast<engine::ui::CheckBox*>(findWidget(row.box));
        // A missing box skips only this switch; its caption is already in place.
        if (!box) continue;
        box->setSelected(settings->getBoolForKey(row.setting, row.byDefault));  // shows the switch, plays nothing
        // Copied out of the row, because rows is local to init() and gone by the time a box fires.
        auto handler = row.handler;
        box->addEventListener([this, handler](engine::Ref* s, CheckBoxEventType t) { (this->*handler)(s, t); });
    }
    return true;
}

void SettingLayer::onBackClick(engine::Ref*, TouchEventType type) {
    if (type == TouchEventType::Began) SoundManager::sharedSoundManager()->playChooseItemSound(false);
    if (type == TouchEventType::Ended) close();
}

void SettingLayer::musicCheck(engine::Ref*, CheckBoxEventType type) {
    store(SoundManager::kMusicSetting, type);
    SoundManager::sharedSoundManager()->setMusicOn(selected(type));
}

void SettingLayer::effectCheck(engine::Ref*, CheckBoxEventType type) {
    store(SoundManager::kEffectSetting, type);
    SoundManager::sharedSoundManager()->setSoundOn(selected(type));
}

void SettingLayer::showButtonCheck(engine::Ref*, CheckBoxEventType type) {
    // The box state is stored as it stands, not inverted: a selected box writes true under the
    // hide setting.
    store(GameUILayer::kHideButtonsSetting, type);
}

void SettingLayer::reverseCheck(engine::Ref*, CheckBoxEventType type) {
    store(GameUILayer::kReverseSetting, type);
}
