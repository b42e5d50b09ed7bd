/*
 * Plays its items in order by mapping overall progress to seconds and comparing that with a table
 * of running end times. One update may finish several items; current_ and currentStarted_ record
 * where the next one resumes. Item calls can re-enter the sequence, so the run number is checked
 * after each.
 */
#include "engine/actions/Sequence.h"

#include "engine/base/Log.h"

namespace engine {

Sequence* Sequence::createWithList(const std::vector<ActionInterval*>& items) {
    return createObject<Sequence>(items);
}

bool Sequence::init(const std::vector<ActionInterval*>& items) {
    double total = 0;
    for (ActionInterval* item : items) {
        if (!item) {
            log("Sequence: null action in the list");
            return false;
        }
        total += item->getDuration();
        items_.emplace_back(item);
        // Durations 0.5, 0 and 1 give ends 0.5, 0.5 and 1.5.
        ends_.push_back(total);
    }
    setDuration(static_cast<float>(total));
    return true;
}

Sequence* Sequence::clone() const {
    std::vector<ActionInterval*> copies;
    // Items hold state of their own run, so the copy needs its own items.
    for (const auto& item : items_) copies.push_back(item->clone());
    return createWithList(copies);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    if (currentStarted_) {
        currentStarted_ = false;
        items_[current_]->stop();
    }
    ActionInterval::stop();
}

void Sequence::update(float progress) {
    const double now = double(progress) * getDuration();
    const unsigned run = currentRun();
    while (current_ < items_.size()) {
        ActionInterval* item = items_[current_].get();
        if (!currentStarted_) {
            item->startWithTarget(target_);
            currentStarted_ = true;
        }
        const double start = current_ ? ends_[current_ - 1] : 0;
        const bool reached = progress >= 1 || now + kTimeEpsilon >= ends_[current_];
        if (!reached) {
            double length = ends_[current_] - start;
            // With those ends, 1.125 s is (1.125 - 0.5) / 1 = 0.625 of the third item.
            item->update(length > 0 ? float((now - start) / length) : 0);
            return;
        }
        item->update(1);
        if (currentRun() != run) return;  // the item stopped or restarted this sequence
        // Moved on before item->stop(), so a stop() made from inside it does not stop the same
        // item twice.
        currentStarted_ = false;
        ++current_;
        item->stop();
        if (currentRun() != run) return;
    }
}

}  // namespace engine
