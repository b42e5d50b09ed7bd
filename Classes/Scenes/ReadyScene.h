#pragma once

#include "engine/scene/Scene.h"

namespace engine {
class Label;
}
class TextButton;
class WalletBar;

/// The lobby: wallet, prop counts, and the ways to the team screen, the shop and a run.
/// While it lives, GlobalData::liveReadyScene points at it.
class ReadyScene : public engine::Layer {
public:
    /// A new scene holding a new lobby layer, recorded as the live lobby.
    static engine::Scene* scene();
    static ReadyScene* create();
    /// The "return" button the screens around the lobby show at their lower right; it
    /// replaces the running scene with a new lobby. Null when it cannot be built.
    static TextButton* createReturnButton(const engine::Size& screen);
    bool init() override;
    ~ReadyScene() override;

    /// The wallet labels from the profile.
    void updateNum();
    WalletBar* getWallet() const { return wallet; }
    /// Observer of "notification_update_money": the wallet, then the prop counts.
    void getUpdateNum(engine::Ref* sender);
    /// The start button's rule: after the tutorial a run costs one sweet (without one,
    /// a prompt and no run); the button then goes dead and the run starts.
    void onStartClicked();
    /// Stops the lobby music and replaces the lobby with a new run.
    static void startGame();

private:
    void updatePropNum();
    void updateTeamBonus();
    void updateRankTier();

    WalletBar* wallet = nullptr;
    engine::Label* propCounts = nullptr;
    TextButton* startButton = nullptr;
};
