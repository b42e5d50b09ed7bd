#pragma once

#include <functional>
#include <string>

#include "engine/scene/Scene.h"

namespace engine {
class Touch;
namespace ui {
class Widget;
enum class TouchEventType;
}  // namespace ui
}  // namespace engine

/// The frame every modal layer shares: a dim over the whole window holding one
/// layout, and a one-by-one touch listener bound to the layer's place in the scene
/// graph (asked after the layer's own widgets, before everything drawn below) that
/// claims and swallows every touch.
///
/// Keys belong to the layer on top too: a key listener at the layer's place swallows
/// every key, so that nothing drawn below (the screen, another dialog) hears it; the
/// layer answers with `onBackKey`, except while its entrance plays. Both listeners go
/// with the layer.
///
/// A layer whose layout cannot be loaded never stays up: the reader has logged the
/// file, and on the first frame the layer is shown it calls `leaveWithoutLayout`,
/// which each layer defines so that the player goes on (by default it closes).
class ModalLayer : public engine::LayerColor {
public:
    static constexpr engine::Color4B kDim{0, 0, 0, 178};

    enum class Placement {
        DesignFrame,  ///< the layout's origin at ((w - 960) / 2, (h - 640) / 2)
        Centred,      ///< the layout anchored at (0.5, 0.5) on the window's centre
    };
    struct Frame {
        const char* layout = nullptr;  ///< packaged layout file; null: the layer builds its own content
        Placement placement = Placement::DesignFrame;
        bool swallowTouches = true;  ///< false: no listener; only the layer's own widgets take touches
        engine::Color4B dim = kDim;
    };

    /// Null until `initModal`, and when the layout could not be loaded.
    engine::ui::Widget* getLayoutRoot() const { return layoutRoot; }
    /// True while the entrance action started by `playEntrance` runs.
    bool isEntering() const { return entering; }
    /// The layout is up and its entrance over: buttons that wait for the entrance may act.
    bool isReady() const { return layoutRoot && !entering; }

protected:
    using Handler = std::function<void(engine::Ref* sender, engine::ui::TouchEventType type)>;

    /// Dims the window and adds the frame's layout (z 0). False only when the colour
    /// layer cannot be made; a missing layout is no failure (see the class comment).
    bool initModal(const Frame& frame);
    /// Asked for every touch that reaches the layer's listener: true claims it (and
    /// swallows it when the frame says so).
    virtual bool claimsTouch(engine::Touch* touch);
    /// What the layer does when its layout is missing, on its first frame shown.
    virtual void leaveWithoutLayout();
    /// The layer's answer to the back key (any key, on a desktop Escape or Backspace):
    /// its close or cancel where it has one. By default the key is only kept from the
    /// screens below, for layers that must be finished by their own buttons.
    virtual void onBackKey() {}

    /// The widget of that name in this layer's layout (never another screen's); a
    /// missing one is logged with the layout's name.
    engine::ui::Widget* findWidget(const char* name) const;
    static constexpr int kLayoutTag = -1;  ///< `bindButton` keeps the tag the layout gives

    /// Gives the named widget its tag and handler and switches its touch on; the
    /// widget, or null (logged) when the layout lacks it.
    engine::ui::Widget* bindButton(const char* name, int tag, Handler handler);
    /// Plays a named action of the layout; `isEntering` holds until it ends, and then
    /// `onEnd` runs. An entrance that cannot play (no layout, no such action) ends at
    /// once, so that nothing waiting for it waits for ever.
    void playEntrance(const char* action, std::function<void()> onEnd = {});
    /// Plays a named action of the layout that nothing waits for (one that cannot play is logged).
    void playDecoration(const char* action);
    /// Takes the layout out of the layer (a layer that shows something else in its place).
    void removeLayout();
    /// Removes the layer from its parent. The layer may be freed at once: touch
    /// nothing of it afterwards.
    void close();

    const std::string& getLayoutFile() const { return layoutFile; }

private:
    std::string layoutFile;
    engine::ui::Widget* layoutRoot = nullptr;  ///< child of the layer
    bool entering = false;
};
