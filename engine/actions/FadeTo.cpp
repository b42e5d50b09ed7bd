/*
 * Blends opacity from the value read at the start to a fixed end value; the in and out forms only
 * set that end and share the rest.
 */
#include "engine/actions/FadeTo.h"

#include "engine/actions/ByteBlend.h"
#include "engine/scene/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return createObject<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, uint8_t opacity) {
    setDuration(duration);
    end_ = opacity;
    return true;
}

FadeTo* FadeTo::clone() const {
    return create(getDuration(), end_);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at each start, not in init, so a repeated run fades from the opacity the node has by
    // then.
    start_ = target->getOpacity();
}

void FadeTo::update(float progress) {
    // From 200 to 100, progress 0.25 gives 175. This overwrites opacity set by other code
    // meanwhile.
    target_->setOpacity(blendByte(start_, end_, progress));
}

FadeIn* FadeIn::create(float duration) {
    return createObject<FadeIn>(duration);
}

FadeIn* FadeIn::clone() const {
    return create(getDuration());
}

FadeOut* FadeOut::create(float duration) {
    return createObject<FadeOut>(duration);
}

FadeOut* FadeOut::clone() const {
    return create(getDuration());
}

}  // namespace engine
