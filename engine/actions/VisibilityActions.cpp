/*
 * Instant actions that set or flip the target's visible flag when execute() runs; none keeps state
 * of its own, so a clone is simply a new object.
 */
#include "engine/actions/VisibilityActions.h"

#include "engine/scene/Node.h"

namespace engine {

Show* Show::create() {
    return createObject<Show>();
}
Show* Show::clone() const {
    return create();
}
void Show::execute() {
    target_->setVisible(true);
}

Hide* Hide::create() {
    return createObject<Hide>();
}
Hide* Hide::clone() const {
    return create();
}
void Hide::execute() {
    target_->setVisible(false);
}

ToggleVisibility* ToggleVisibility::create() {
    return createObject<ToggleVisibility>();
}
ToggleVisibility* ToggleVisibility::clone() const {
    return create();
}
void ToggleVisibility::execute() {
    // Reads the flag at run time, so two toggles in a row cancel out.
    target_->setVisible(!target_->isVisible());
}

}  // namespace engine
