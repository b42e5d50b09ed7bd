#pragma once

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

namespace engine {
class Event;
class Label;
class Touch;
namespace ui {
class Button;
class ImageView;
class LoadingBar;
}  // namespace ui
}  // namespace engine
class GuideTouchLayer;

/// Which of the HUD's run buttons and screen halves react; set by the tutorial hints.
/// The pause button is never gated.
enum class HudInput { None = -1, RightOnly = 1, All = 2 };

/// The run's head-up display, on the run scene at z 125: distance, score, bonus bar,
/// team heads and the next-rank marker (the finish flag in the tutorial run). Its
/// buttons and the two screen halves steer the run only as commands to
/// GameLayer::ClickedEvent. Built before the game layer loads; lives with its scene.
class GameUILayer : public engine::Layer {
public:
    static constexpr int kBonusToastTag = 389;
    static constexpr int kFinishFlagTag = 1999;
    static constexpr int kMarkerZ = 19;
    /// Stored switches of the settings panel, read when a HUD is built (default false):
    /// hide the two run buttons (the screen halves still steer), swap jump and slide.
    static constexpr const char* kHideButtonsSetting = "b_showbutton_on";
    static constexpr const char* kReverseSetting = "b_reverse_on";

    /// The sprite frame of a role's photo (from "pictures/RolePhotos.plist", which the
    /// lobby loads), or null for an id outside 110001..110009.
    static const char* rolePhotoFrame(int roleId);

    /// Null when the layer's own initialisation fails. Only the run scene creates it.
    static GameUILayer* create();
    bool init() override;
    ~GameUILayer() override;

    /// The screen halves: left of the middle slides (jumps when reversed), the middle
    /// and right of it jump. A touch a visible button claims never gets here.
    void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event);
    /// A cancelled touch ends what its press began.
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event* event);

    /// Observer of "notification_show_gift": acts on GlobalData's pendingGiftOffer.
    void showGift(engine::Ref* sender);

    /// Fills the head places from the profile's team; called by the game layer's load sequence.
    void setRolesHead();
    /// Team slot 1..3: its head is tinted grey (spent) or lit again.
    void dimRolesHead(int slot);
    void linghtRolesHead(int slot);
    /// The early-bonus mark beside the bonus bar.
    void setUpdateImageVisible(bool visible);
    /// Called every frame by the game layer.
    void updateScoreNum(int score);
    /// Metres; ignored once the tutorial finish flag froze the distance.
    void updateDistanceNum(int metres);
    /// 0..100.
    void updateBnousProgress(int percent);
    /// Called every frame by the game layer with three texts; shows nothing.
    void updateMessage(std::string& first, std::string& second, std::string& third);
    /// Tutorial: 1 shows the right button, 2 the left button (both taking touches), 3 the bonus bar.
    void lightUIByIndex(const int& item);
    /// Tutorial run start: run buttons and bonus bar hidden, input gate None.
    void dimAllUI();

    /// Touch handlers of the three buttons; the halves and the tutorial call the first two with a null sender.
    void rightCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void leftCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void pauseCallBack(engine::Ref* sender, engine::ui::TouchEventType type);

    /// A bonus gate was passed: the toast shows it, or adds it while resting.
    void setBonusValue(const int& value);
    /// Places the next-rank marker (the finish flag in the tutorial run).
    void showScoreRank();

    // State read and written by the game layer, the markers and the tutorial overlay.
    bool isTutorialRun() const { return tutorialRun; }
    bool isDistanceFrozen() const { return distanceFrozen; }
    void setDistanceFrozen(bool frozen) { distanceFrozen = frozen; }
    int getCurrentRank() const { return currentRank; }
    HudInput getInputGate() const { return inputGate; }
    void setInputGate(HudInput gate) { inputGate = gate; }
    bool isReversed() const { return reverse; }
    const engine::Size& getWindowSize() const { return windowSize; }
    bool raiseRole = false;  ///< while true the game layer keeps the runner above the tutorial dim
    bool raisePet = false;   ///< the same for the pet
    bool raiseProp = false;  ///< the same for the team-member pickup (game layer tag 988)

    // Widgets (owned by the layout tree; null when the layout lacks them).
    engine::ui::Widget* getLayoutRoot() const { return layoutRoot; }
    engine::ui::Button* getPauseButton() const { return pauseButton; }
    engine::ui::Button* getRightButton() const { return rightButton; }
    engine::ui::Button* getLeftButton() const { return leftButton; }
    /// Head slot 1..3, or null.
    engine::ui::ImageView* getHeadSlot(int slot) const;
    engine::Label* getScoreLabel() const { return scoreLabel; }
    engine::Label* getDistanceLabel() const { return distanceLabel; }
    engine::ui::Widget* getBonusBarPanel() const { return bonusBarPanel; }
    engine::ui::LoadingBar* getProgressBar() const { return progressBar; }
    engine::ui::Widget* getBonusMark() const { return bonusMark; }
    const engine::Color3B& getLitHeadColor() const { return litHeadColor; }

    // Tutorial hints.
    static constexpr int kLiftedItemZ = 128;  ///< z of HUD items lifted onto the running scene (above hints at 125)
    /// Shows the tutorial hint of a guide index and first sets the input gate for it;
    /// indexes without a hint change at most the gate. A hint that points at a node
    /// which is not there does not appear, and a run paused for it goes on.
    void showGuideUIByIndex(const int& guideIndex);
    /// Lift true moves item 1 (right button), 2 (left button), 3 (bonus bar panel) or 4
    /// (the first two head slots, the second blinking) onto the running scene above the
    /// tutorial's dim; a lifted run button's touches go to `overlay`. Lift false puts the
    /// item back; putting the left button back also resumes the run and replays its press.
    void changeImageLayer(bool lift, int item, GuideTouchLayer* overlay);
    /// Blink tick of the lifted heads (every 0.5 s): the second head slot lit, then dimmed.
    void updateHeadColor(float dt);

    /// Shows a run offer's prompt (2, 4 or 5, see OfferLayer) above the HUD.
    void presentOffer(int offer);

protected:
    GameUILayer() = default;
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);

private:
    void loadLayout();
    void keepTopRowAtTheTop();
    void buildDistancePanel();
    void buildScorePanel();
    void buildBonusBar();
    void takeHeadSlots();
    void listenToScreenHalves();
    /// Sends a jump or slide to the run unless it is paused or its runner is dead.
    void sendRunCommand(int command, engine::ui::TouchEventType type);

    bool tutorialRun = false;
    bool distanceFrozen = false;
    int currentRank = 99;
    HudInput inputGate = HudInput::All;
    bool reverse = false;
    engine::ui::Widget* layoutRoot = nullptr;
    engine::ui::Button* pauseButton = nullptr;
    engine::ui::Button* rightButton = nullptr;
    engine::ui::Button* leftButton = nullptr;
    engine::ui::ImageView* headSlots[3] = {nullptr, nullptr, nullptr};
    engine::Color3B litHeadColor = engine::Color3B::WHITE;
    engine::Label* scoreLabel = nullptr;
    engine::Label* distanceLabel = nullptr;
    engine::Size windowSize;
    engine::ui::Widget* bonusBarPanel = nullptr;
    engine::ui::LoadingBar* progressBar = nullptr;
    engine::ui::Widget* bonusMark = nullptr;

    /// A HUD node on the running scene while a hint points at it, with its z in the layout.
    struct LiftedItem {
        engine::RefPtr<engine::Node> node;
        int layoutZ = 0;
    };
    void liftItem(int item, const std::vector<engine::Node*>& nodes);
    void putItemBack(int item);
    /// Gives a run button its own handler again; a button held right now comes home when its touch ends.
    void putButtonBack(int item, engine::ui::Button* button, const engine::ui::Widget::TouchCallback& handler);
    /// The head slot that blinks while the heads are lifted, or null for a team of one.
    engine::ui::ImageView* secondHead() const;
    std::vector<LiftedItem> liftedItems[4];  ///< by item 1..4
    bool headBlinkLit = false;               ///< the next blink tick lights the second head
};
