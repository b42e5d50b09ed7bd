/*
 * Blends a node's colour from the one read at start to a fixed end colour. Each update computes
 * from the stored start, not from the colour now shown, so byte rounding does not build up from
 * step to step.
 */
#include "engine/actions/TintTo.h"

#include "engine/actions/ByteBlend.h"
#include "engine/scene/Node.h"

namespace engine {

TintTo* TintTo::create(float duration, const Color3B& color) {
    return createObject<TintTo>(duration, color);
}

bool TintTo::init(float duration, const Color3B& color) {
    setDuration(duration);
    end_ = color;
    return true;
}

TintTo* TintTo::clone() const {
    return create(getDuration(), end_);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintTo::update(float progress) {
    target_->setColor({blendByte(start_.r, end_.r, progress), blendByte(start_.g, end_.g, progress),
                       blendByte(start_.b, end_.b, progress)});
}

}  // namespace engine
