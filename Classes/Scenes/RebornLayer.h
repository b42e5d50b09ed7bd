#pragma once

#include "engine/scene/Scene.h"

namespace engine::ui {
class Widget;
enum class TouchEventType;
}  // namespace engine::ui

/// The revive offer over a run whose last runner died: its revive button spends one
/// revive prop and brings the team back, its cancel button ends the run with the
/// result overlay. It counts itself as one of the run's revive offers. It takes no
/// touches besides its two buttons.
class RebornLayer : public engine::LayerColor {
public:
    static constexpr int kZOrder = 130;    ///< on the running run scene
    static constexpr int kReviveProp = 0;  ///< prop index of the revive

    /// The death flow has paused the run and checked that a revive is owned. Null
    /// only when allocation fails.
    static RebornLayer* create();
    bool init() override;
    ~RebornLayer() override;

    void rebornClicked(engine::Ref* sender, engine::ui::TouchEventType type);
    void cancelClicked(engine::Ref* sender, engine::ui::TouchEventType type);

    engine::ui::Widget* getLayoutRoot() const { return layoutRoot; }
    engine::ui::Widget* getReviveButton() const { return reviveButton; }

protected:
    RebornLayer() = default;
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);

private:
    engine::ui::Widget* layoutRoot = nullptr;    ///< child of the overlay
    engine::ui::Widget* reviveButton = nullptr;  ///< in the layout tree
};
