/*
 * Sits between the game and the audio engine and applies the two sound switches. Both are read
 * from the stored settings when the shared manager is first requested, and afterwards live in
 * memory here. Named tracks go through playMusic and named effects through playSound, so each
 * switch is tested in one place; stopping goes straight to the engine whatever the switches say.
 */
#include "Services/SoundManager.h"

#include "engine/audio/AudioEngine.h"
#include "engine/storage/UserSettings.h"

namespace {

constexpr const char* kLobbyMusic = "sound_ogg/lobby.OGG";
constexpr const char* kStage1Music = "sound_ogg/stage_bg1.OGG";

engine::AudioEngine* audio() {
    return engine::AudioEngine::getInstance();
}

}  // namespace

SoundManager* SoundManager::sharedSoundManager() {
    // The lambda runs once, on the first call, so the switches are loaded before a caller can see
    // the manager.
    static SoundManager* instance = [] {
        auto* manager = new SoundManager();
        manager->init();
        return manager;
    }();
    return instance;
}

bool SoundManager::init() {
    auto* settings = engine::UserSettings::getInstance();
    musicOn = settings->getBoolForKey(kMusicSetting, true);
    soundOn = settings->getBoolForKey(kEffectSetting, true);
    return true;
}

void SoundManager::setMusicOn(bool on) {
    // Must be set before playWelcomeMusic, which goes through playMusic and would stay silent
    // while the switch still read off.
    musicOn = on;
    if (on)
        playWelcomeMusic();
    else
        audio()->stopBackgroundMusic();
}

void SoundManager::setSoundOn(bool on) {
    // Affects later playSound calls only; an effect already playing is not stopped here.
    soundOn = on;
}

unsigned SoundManager::playSound(const std::string& file, bool loop) {
    if (!soundOn) return kNoEffect;
    return audio()->playEffect(file, loop, 1.0f, 0.0f, 1.0f);
}

void SoundManager::playMusic(const std::string& file, bool loop) {
    if (musicOn) audio()->playBackgroundMusic(file, loop);
}

void SoundManager::stopBackMusic() {
    audio()->stopBackgroundMusic();
}

void SoundManager::resumeMusic() {
    audio()->resumeBackgroundMusic();
}

void SoundManager::playWelcomeMusic() {
    playMusic(kLobbyMusic, true);
}

void SoundManager::playStage1Music() {
    playMusic(kStage1Music, true);
}

void SoundManager::stopFlyEffect(const int& effectId) {
    // The unsigned effect id arrives as an int, so kNoEffect, with all bits set, reads as -1 and
    // is filtered out. Ids from 0 up are cast back for the engine.
    if (effectId >= 0) audio()->stopEffect(static_cast<unsigned>(effectId));
}

// Like the other named effects below, returns playSound's id, which a caller needs in order to
// stop a looping effect.
unsigned SoundManager::playCoinSound(bool loop) {
    return playSound("sound_ogg/coin_1.OGG", loop);
}
unsigned SoundManager::playSliverSound(bool loop) {
    return playSound("sound_ogg/coin_2.OGG", loop);
}
unsigned SoundManager::playItemSound(bool loop) {
    return playSound("sound_ogg/item.OGG", loop);
}
unsigned SoundManager::playSpringSound(bool loop) {
    return playSound("sound_ogg/spring.OGG", loop);
}
unsigned SoundManager::playBoomSound(bool loop) {
    return playSound("sound_ogg/stamp.OGG", loop);
}
unsigned SoundManager::playFlySound(bool loop) {
    return playSound("sound_ogg/fly.OGG", loop);
}
unsigned SoundManager::playFlyOverSound(bool loop) {
    return playSound("sound_ogg/flyover.OGG", loop);
}
unsigned SoundManager::playDeathSound(bool loop) {
    return playSound("sound_ogg/death.OGG", loop);
}
unsigned SoundManager::playBtnSound(bool loop) {
    return playSound("sound_ogg/btn.OGG", loop);
}
unsigned SoundManager::playResultSound(bool loop) {
    return playSound("sound_ogg/result.OGG", loop);
}
unsigned SoundManager::playChooseItemSound(bool loop) {
    return playSound("sound_ogg/choose.OGG", loop);
}
