#pragma once

#include <string>

#include "Scenes/Shared/ModalLayer.h"

namespace engine {
class Armature;
class Label;
enum class MovementEventType;
}  // namespace engine

/// The panel that closes a run, over the paused run. While it is built it turns the
/// run's score and distance into the final score, records a new best score and the
/// rank change, pays the run's coins and saves the profile, shows the grade and the
/// team, runs the role-unlock check and copies the daily task's progress into the
/// profile (unsaved). Its button returns to the lobby, moving the tutorial on, or
/// hands the run's end to the HUD's gift offer. Swallows every touch while shown.
/// Without its layout it takes that road at once (the run's numbers are saved by then).
class ResultLayer : public ModalLayer {
public:
    static constexpr int kZOrder = 128;               ///< on the running run scene
    static constexpr int kShortRunMetres = 3000;      ///< runs up to this count as short while role 110005 is not owned
    static constexpr int kGiftOfferShortRuns = 2;     ///< short runs that bring the offer of gift package 250001
    static constexpr int kShortRunGiftMetres = 1000;  ///< runs up to this bring the offer of gift package 250003

    /// The final score: metres × 10 added to the run score in single precision, truncated.
    static int finalScore(int runMetres, float runScore);
    /// Coins for a final score: score / 200 in single precision, then raised by the
    /// team's coin percent in double precision, truncated.
    static int coinReward(int finalScore, int coinBonusPercent);

    /// The caller plays the result sound first. Null only when allocation fails.
    static ResultLayer* create();
    bool init() override;
    ~ResultLayer() override;
    /// Plays the layout's entrance.
    void onEnter() override;
    /// Releases the layout's actions.
    void onExit() override;

    void resumeClick(engine::Ref* sender, engine::ui::TouchEventType type);
    /// Movement callback of the star animation: after its slow first loop it loops "xunhuan".
    void animationEvent(engine::Armature* armature, engine::MovementEventType type, const std::string& movement);

    int getFinalScore() const { return finalScoreValue; }
    engine::Label* getFinalScoreLabel() const { return finalScoreLabel; }

protected:
    void leaveWithoutLayout() override;

    ResultLayer() = default;
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);

private:
    void recordBestScore(engine::Node* panel, int previousBest);
    void addRunNumbers(engine::Node* panel, int previousBest);
    void showPet(engine::Node* team);
    void showHeads(engine::Node* team);
    void showGrade(engine::Node* panel);
    void addReturnButton();
    void addStars();
    void countShortRun();

    engine::Label* finalScoreLabel = nullptr;  ///< in the layout tree
    int finalScoreValue = 0;
    bool starsLoaded = false;  ///< this overlay is one user of the star animation's data
};
