#pragma once

#include <string>

/// Front of the audio engine: the music and effect switches of the settings panel,
/// one background track and fire-and-forget effects (files under sound_ogg/).
/// Created on first use, never destroyed; main thread only.
class SoundManager {
public:
    /// Returned by the effect operations when nothing was played (all bits set).
    static constexpr unsigned kNoEffect = static_cast<unsigned>(-1);
    static constexpr const char* kMusicSetting = "b_music_on";
    static constexpr const char* kEffectSetting = "b_effect_on";

    static SoundManager* sharedSoundManager();

    /// Reads the two stored switches (on when absent).
    virtual bool init();

    /// On starts the lobby track at once, off stops the music. The caller stores the switch.
    void setMusicOn(bool on);
    void setSoundOn(bool on);
    bool isMusicOn() const { return musicOn; }
    bool isSoundOn() const { return soundOn; }

    /// Plays an effect when effects are on; its id, or kNoEffect.
    unsigned playSound(const std::string& file, bool loop);
    /// Replaces the background track when music is on.
    void playMusic(const std::string& file, bool loop);
    void stopBackMusic();
    void resumeMusic();
    void playWelcomeMusic();
    void playStage1Music();
    /// Stops an effect started by playFlySound; kNoEffect does nothing.
    void stopFlyEffect(const int& effectId);

    unsigned playCoinSound(bool loop);
    unsigned playSliverSound(bool loop);
    unsigned playItemSound(bool loop);
    unsigned playSpringSound(bool loop);
    unsigned playBoomSound(bool loop);
    unsigned playFlySound(bool loop);
    unsigned playFlyOverSound(bool loop);
    unsigned playDeathSound(bool loop);
    unsigned playBtnSound(bool loop);
    unsigned playResultSound(bool loop);
    unsigned playChooseItemSound(bool loop);

protected:
    SoundManager() = default;
    virtual ~SoundManager() = default;

private:
    bool musicOn = true;
    bool soundOn = true;
};
