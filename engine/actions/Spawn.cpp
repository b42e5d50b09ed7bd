/*
 * Advances its items side by side from one shared clock, turning overall progress into seconds and
 * then into each item's own progress. running_ marks the items started but not yet stopped; update
 * and stop both clear a flag before stopping its item, so an item is stopped once per run even if
 * its stop() calls back into the spawn.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

Spawn* Spawn::createWithList(const std::vector<ActionInterval*>& items) {
    return createObject<Spawn>(items);
}

bool Spawn::init(const std::vector<ActionInterval*>& items) {
    float longest = 0;
    for (ActionInterval* item : items) {
        if (!item) {
            log("Spawn: null action in the list");
            return false;
        }
        longest = std::max(longest, item->getDuration());
        items_.emplace_back(item);
    }
    // No item counts as running until startWithTarget, so an earlier stop() or update() leaves the
    // items alone.
    running_.assign(items_.size(), false);
    setDuration(longest);
    return true;
}

Spawn* Spawn::clone() const {
    std::vector<ActionInterval*> copies;
    for (const auto& item : items_) copies.push_back(item->clone());
    return createWithList(copies);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (size_t i = 0; i < items_.size(); ++i) {
        items_[i]->startWithTarget(target);
        running_[i] = true;
    }
}

void Spawn::stop() {
    for (size_t i = 0; i < items_.size(); ++i) {
        if (!running_[i]) continue;
        running_[i] = false;
        items_[i]->stop();
    }
    ActionInterval::stop();
}

void Spawn::update(float progress) {
    const double now = double(progress) * getDuration();
    const unsigned run = currentRun();
    for (size_t i = 0; i < items_.size(); ++i) {
        if (!running_[i]) continue;
        ActionInterval* item = items_[i].get();
        const double length = item->getDuration();
        const bool reached = progress >= 1 || now + kTimeEpsilon >= length;
        // In a 2 s spawn, progress 0.25 is 0.5 s: half of a 1 s item. A zero-length item counts as
        // reached, which keeps the division from running with length 0.
        item->update(reached ? 1 : float(now / length));
        if (currentRun() != run) return;  // the item stopped or restarted this spawn
        if (!reached) continue;
        running_[i] = false;
        item->stop();
        if (currentRun() != run) return;
    }
}

}  // namespace engine
