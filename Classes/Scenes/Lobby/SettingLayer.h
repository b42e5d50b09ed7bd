#pragma once

#include "Scenes/Shared/ModalLayer.h"

namespace engine::ui {
enum class CheckBoxEventType;
}

/// The settings panel over the lobby: four switches, each stored the moment it is
/// toggled, and a close button. Music and effects change at once; the two run-button
/// switches are read by the next run's HUD.
class SettingLayer : public ModalLayer {
public:
    static constexpr const char* kLayoutFile = "UI/shezhi.json";

    static SettingLayer* create();
    bool init() override;

    /// The close button: the press sound, and the panel goes on release.
    void onBackClick(engine::Ref* sender, engine::ui::TouchEventType type);
    /// Stores "b_music_on"; on starts the lobby track from its beginning, off stops the music.
    void musicCheck(engine::Ref* sender, engine::ui::CheckBoxEventType type);
    /// Stores "b_effect_on"; effects already playing go on.
    void effectCheck(engine::Ref* sender, engine::ui::CheckBoxEventType type);
    /// Store "b_showbutton_on" and "b_reverse_on" only.
    void showButtonCheck(engine::Ref* sender, engine::ui::CheckBoxEventType type);
    void reverseCheck(engine::Ref* sender, engine::ui::CheckBoxEventType type);

protected:
    /// Closes the panel, as its close button does.
    void onBackKey() override { close(); }
};
