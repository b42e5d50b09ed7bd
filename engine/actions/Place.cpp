/*
 * Overwrites the target's position in a single step, using only the stored point and nothing read
 * from the target beforehand.
 */
#include "engine/actions/Place.h"

#include "engine/scene/Node.h"

namespace engine {

Place* Place::create(const Vec2& position) {
    return createObject<Place>(position);
}

bool Place::init(const Vec2& position) {
    position_ = position;
    return true;
}

Place* Place::clone() const {
    return create(position_);
}

void Place::execute() {
    target_->setPosition(position_);
}

}  // namespace engine
