#pragma once

#include "Scenes/Shared/ModalLayer.h"

/// The revive offer over a run whose last runner died: its revive button spends one
/// revive prop and brings the team back, its cancel button ends the run with the
/// result overlay. It counts itself as one of the run's revive offers. It takes no
/// touches besides its two buttons. Without its layout it goes on as declined.
class RebornLayer : public ModalLayer {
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

    engine::ui::Widget* getReviveButton() const { return reviveButton; }

protected:
    void leaveWithoutLayout() override;

    RebornLayer() = default;
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);

private:
    void decline();

    engine::ui::Widget* reviveButton = nullptr;  ///< in the layout tree
};
