#pragma once

#include <array>

#include "Data/LoginStreak.h"
#include "Scenes/Shared/ModalLayer.h"

class ReadyScene;

/// The seven-day login gift: a day card for each row of "Configs/DailyBonus.json",
/// today's card marked, the days already claimed in the streak marked received, and
/// one claim button. The claim grants today's reward, records the time, advances the
/// streak, saves, and shows the daily reward card over the dialog, whose button closes
/// both. The dialog has no close button: it stays until the player claims.
///
/// The lobby opens it (its daily check has already reset a broken streak, so the
/// profile's streak is the one that applies today) and hands itself over with
/// `setReadyScene`, so that a claim refreshes the lobby's wallet or prop counts.
class GiftLayer : public ModalLayer {
public:
    static constexpr const char* kLayoutFile = "UI/login.json";
    static constexpr const char* kCardFile = "UI/xiaokapian.json";
    static constexpr int kDays = LoginStreak::kDays;
    static constexpr int kLobbyZ = 300;
    static constexpr int kRewardCardZ = 300;
    static constexpr int kCountTag = 1000;  ///< a card's count label, in its frame

    static GiftLayer* create();
    bool init() override;

    /// The lobby to refresh after the claim; not owned. Without one the claim still
    /// grants and saves.
    void setReadyScene(ReadyScene* lobby) { readyScene = lobby; }
    /// The claim button's handler: its press sounds, its first release claims.
    void onItemCheck(engine::Ref* sender, engine::ui::TouchEventType type);
    /// Marks card `index` (0..6) received and sends that day's analytics event.
    void updateGift(int index);

    /// Card `index` (0..6), or null when it could not be loaded.
    engine::ui::Widget* getCard(int index) const;
    int getTodayItem() const { return todayItem; }
    int getTodayCount() const { return todayCount; }
    bool isClaimed() const { return claimed; }

protected:
    GiftLayer() = default;
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);

private:
    void addCard(engine::ui::Widget* holder, int index, int today);

    std::array<engine::ui::Widget*, kDays> cards{};
    int todayItem = 0;
    int todayCount = 0;
    ReadyScene* readyScene = nullptr;
    bool claimed = false;
};
