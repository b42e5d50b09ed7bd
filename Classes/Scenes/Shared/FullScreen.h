#pragma once

#include <functional>
#include <initializer_list>

#include "Data/LiveScreen.h"
#include "Scenes/Shared/Caption.h"
#include "Scenes/Shared/EnergyCounter.h"
#include "Scenes/Shared/TopBar.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace ui {
class Button;
class ListView;
class Widget;
enum class TouchEventType;
}  // namespace ui
}  // namespace engine

/// The base of the screens that fill a scene of their own: the title, the lobby, the
/// team screen and the shop.
///
/// Input belongs to the layer on top. The screen's key listener sits at the screen's
/// place in the scene graph, below every dialog, draw, card and tutorial overlay shown
/// over it, each of which keeps the key from the screen; so `onBackKey` runs only when
/// nothing is over the screen.
///
/// A screen leaves once: the first way out taken (a button, the back key, a second
/// finger lifted in the same frame) replaces the scene, and every later one does
/// nothing, so nothing is done or charged for a way out that is not taken.
class FullScreen : public engine::Layer, public LiveScreen {
public:
    ~FullScreen() override;
    /// Stops observing notifications and counting sweets.
    void onExit() override;

    /// The wallet bar's balances from the profile (and whatever else of the screen shows them).
    void updateNum() override;
    /// The balances and the mailbox badge; observer of "notification_update_bonus".
    void updateBonus(engine::Ref* sender) override;
    /// The sweet regeneration's catch-up, and its per-second step (see EnergyCounter).
    void loadEnergy();
    void updateSweetTime(float elapsed);

    /// True once a way out of the screen has been taken.
    bool isLeaving() const { return leaving; }
    const TopBar& getTopBar() const { return topBar; }
    const EnergyCounter& getEnergy() const { return energy; }

protected:
    using Handler = std::function<void(engine::Ref* sender, engine::ui::TouchEventType type)>;

    /// One button of the tab row "shop1_anniuzu" of "UI/shop1.json", shared by the team
    /// screen and the shop: its tag and caption, and where the screen keeps it.
    struct TabButton {
        const char* name;
        int tag;
        const char* captionKey;
        CaptionStyle style;
        engine::ui::Button** kept = nullptr;
    };
    /// Where a tab row's captions go: their z in the row and their raise over the button.
    struct TabCaptions {
        int z = 0;
        engine::Vec2 offset;
    };

    /// The screen's own initialisation: the window's size and the key listener.
    bool initFullScreen();
    /// What the back key (any key) does when it reaches this screen.
    virtual void onBackKey() = 0;

    /// Takes the way out to the scene `makeNext` builds, unless one was taken already
    /// (then `makeNext` is not called). False when nothing was done, also when no
    /// scene could be built.
    bool leaveTo(const std::function<engine::Scene*()>& makeNext);

    /// Adds a 960 x 640 layout at `z`, placed as the modal layers place theirs, so that
    /// every screen's frame stands at the same place on any window. Null (logged by the
    /// reader) when the file cannot be loaded.
    engine::ui::Widget* addFrame(const char* file, int z);
    /// The wallet bar with these tags, and the sweet regeneration on its timer label.
    void buildWallet(const TopBar::Tags& tags, Handler onClick);
    /// Binds the tab row's buttons to `onClick` with their tags and captions and hides
    /// `hidden`; a missing button is logged and skipped. The row, or null (logged)
    /// when the frame has none.
    /// The horizontal card list of "UI/shop1.json", in its container "chenrongqi" of
    /// "shop1_kuang_di", `inset` points from the container's left side and as wide as
    /// the rest of it. Null (logged) when the frame has no container.
    static engine::ui::ListView* addCardList(engine::ui::Widget* frame, float inset);
    static engine::ui::Widget* buildTabRow(engine::ui::Widget* frame, std::initializer_list<TabButton> buttons,
                                           std::initializer_list<const char*> hidden, const TabCaptions& captions,
                                           const Handler& onClick);

    engine::Size winSize;  ///< the visible window, in points
    TopBar topBar;
    EnergyCounter energy;

private:
    bool leaving = false;
};
