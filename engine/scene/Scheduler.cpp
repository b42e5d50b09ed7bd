/*
 * Keeps per-frame updates and keyed timers in two lists and runs them from Scheduler::update.
 * Entries are matched by target address, and a count per target lets lookups for idle targets stop
 * early. Unscheduling marks an entry dead, which stops further calls at once, while its memory
 * goes only when no frame is running. That split lets callbacks schedule, pause or unschedule
 * during a frame.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/base/Log.h"

namespace engine {

namespace {

// Frame times are summed in floating point; without a tolerance a 1 s timer
// stepped at 1/60 s could fire one frame late.
constexpr double kTimingToleranceSeconds = 1e-5;

struct Entry {
    // Not retained here: the pointer identifies the owner, and a reference is taken only around a
    // callback.
    Ref* target = nullptr;
    uint64_t order = 0;       // scheduling order, the tie-breaker
    uint64_t firstFrame = 0;  // first update() allowed to run it
    bool paused = false;
    bool dead = false;  // unscheduled; erased once no update() is running
};

struct UpdateEntry : Entry {
    std::function<void(float)> callback;
    int priority = 0;
};

struct TimerEntry : Entry {
    std::function<void(float)> callback;
    std::string key;
    double interval = 0;
    double delay = 0;
    unsigned repeat = 0;
    unsigned timesFired = 0;
    double elapsed = 0;
    bool waitingForDelay = false;
    unsigned generation = 0;  // bumped when re-scheduled, so a running call does not count against new timing

    // Starts the timing afresh and leaves callback, key and order alone. Negative times become 0.
    // With a delay of 0 the first call waits one interval instead.
    void restart(float newInterval, unsigned newRepeat, float newDelay) {
        interval = std::max(0.0f, newInterval);
        delay = std::max(0.0f, newDelay);
        repeat = newRepeat;
        timesFired = 0;
        elapsed = 0;
        waitingForDelay = delay > 0;
        ++generation;
    }
};

// Holds a target alive for the duration of its callback.
class TargetHold {
public:
    explicit TargetHold(Ref* target) : target_(target) {
        if (target_) target_->retain();
    }
    ~TargetHold() {
        if (target_) target_->release();
    }
    TargetHold(const TargetHold&) = delete;
    TargetHold& operator=(const TargetHold&) = delete;

private:
    Ref* target_;
};

}  // namespace

struct Scheduler::Impl {
    std::vector<std::unique_ptr<UpdateEntry>> updates;
    std::vector<std::unique_ptr<TimerEntry>> timers;
    std::vector<std::function<void()>> nextFrameCalls;
    std::function<void(float)> stepAfterUpdates;
    // Counts entries not yet dead, updates and timers together; a target that drops to zero is
    // removed.
    std::unordered_map<const Ref*, unsigned> liveEntriesByTarget;
    uint64_t framesStarted = 0;
    uint64_t nextOrder = 0;
    bool updatesNeedSorting = false;
    bool updating = false;

    bool hasEntries(const Ref* target) const {
        auto it = liveEntriesByTarget.find(target);
        return it != liveEntriesByTarget.end() && it->second > 0;
    }

    void initEntry(Entry& e, Ref* target, bool paused) {
        e.target = target;
        e.order = nextOrder++;
        // The next update() raises the counter first. An entry made before frame 6 gets 6 and runs
        // in it; one made by a callback during frame 6 gets 7, so the loop reaches it but skips
        // it.
        e.firstFrame = framesStarted + 1;
        e.paused = paused;
        ++liveEntriesByTarget[target];
    }

    void kill(Entry& e) {
        // A second kill must not lower the count again, or the target's other entries could no
        // longer be found.
        if (e.dead) return;
        e.dead = true;
        auto it = liveEntriesByTarget.find(e.target);
        if (it != liveEntriesByTarget.end() && --it->second == 0) liveEntriesByTarget.erase(it);
    }

    UpdateEntry* findUpdate(const Ref* target) const {
        if (!hasEntries(target)) return nullptr;
        for (const auto& e : updates)
            if (!e->dead && e->target == target) return e.get();
        return nullptr;
    }

    TimerEntry* findTimer(const std::string& key, const Ref* target) const {
        if (!hasEntries(target)) return nullptr;
        for (const auto& e : timers)
            if (!e->dead && e->target == target && e->key == key) return e.get();
        return nullptr;
    }

    // fn may kill entries, since that only sets a flag and leaves both vectors as they are.
    template <class F>
    void forEachLiveEntryOf(const Ref* target, F&& fn) const {
        if (!hasEntries(target)) return;
        for (const auto& e : updates)
            if (!e->dead && e->target == target) fn(*e);
        for (const auto& e : timers)
            if (!e->dead && e->target == target) fn(*e);
    }

    // Entries are only erased between frames so that indices and the running
    // callback's storage stay valid during update().
    void eraseDeadIfIdle() {
        if (updating) return;
        auto isDead = [](const auto& e) { return e->dead; };
        std::erase_if(updates, isDead);
        std::erase_if(timers, isDead);
    }

    bool runnable(const Entry& e) const { return !e.dead && !e.paused && e.firstFrame <= framesStarted; }

    void runUpdates(float dt) {
        // Callbacks may append to the vector, so the loop uses an index and reads the size anew
        // each time. The entry itself stays put on the heap when the vector reallocates.
        for (size_t i = 0; i < updates.size(); ++i) {
            UpdateEntry* e = updates[i].get();
            if (!runnable(*e)) continue;
            TargetHold hold(e->target);
            e->callback(dt);
        }
    }

    void runTimer(TimerEntry& t, float dt) {
        t.elapsed += dt;
        const double threshold = t.waitingForDelay ? t.delay : t.interval;
        if (t.elapsed + kTimingToleranceSeconds < threshold) return;

        // If the callback re-schedules its own key, restart() has already reset the counters. The
        // changed number makes the code below leave them alone; otherwise a new repeat of 0 would
        // be used up by the call just finished.
        const unsigned generation = t.generation;
        {
            // The inner block releases the target before the dead check. If that was the last
            // reference and its destructor unschedules the timer, the check sees it; the timer's
            // storage remains until the frame ends.
            TargetHold hold(t.target);
            t.callback(static_cast<float>(t.elapsed));
        }
        if (t.dead || t.generation != generation) return;

        ++t.timesFired;
        // repeat counts the calls after the first: with 2, the third call makes timesFired 3 and
        // ends the timer.
        if (t.repeat != kRepeatForever && t.timesFired > t.repeat) {
            kill(t);
            return;
        }
        t.waitingForDelay = false;
        const double carried = std::max(0.0, t.elapsed - threshold);
        // Drop whole intervals a long frame skipped: at most one call per frame, no catch-up.
        t.elapsed = t.interval > 0 ? std::fmod(carried, t.interval) : 0.0;
    }

    void runTimers(float dt) {
        for (size_t i = 0; i < timers.size(); ++i) {
            TimerEntry* t = timers[i].get();
            if (runnable(*t)) runTimer(*t, dt);
        }
    }
};

Scheduler::Scheduler() : impl_(new Impl) {}

Scheduler::~Scheduler() {
    delete impl_;
}

void Scheduler::scheduleUpdate(Ref* target, std::function<void(float)> update, int priority, bool paused) {
    if (!update) {
        log("Scheduler::scheduleUpdate: empty callback ignored");
        return;
    }
    // The stored callback stays and the new one is dropped. A changed priority moves the entry at
    // the next frame's sort, not in the running pass.
    if (UpdateEntry* existing = impl_->findUpdate(target)) {
        if (existing->priority != priority) impl_->updatesNeedSorting = true;
        existing->priority = priority;
        existing->paused = paused;
        return;
    }
    auto e = std::make_unique<UpdateEntry>();
    impl_->initEntry(*e, target, paused);
    e->callback = std::move(update);
    e->priority = priority;
    impl_->updates.push_back(std::move(e));
    impl_->updatesNeedSorting = true;
}

void Scheduler::unscheduleUpdate(Ref* target) {
    if (UpdateEntry* e = impl_->findUpdate(target)) impl_->kill(*e);
    impl_->eraseDeadIfIdle();
}

void Scheduler::schedule(std::function<void(float)> callback, Ref* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key) {
    if (TimerEntry* existing = impl_->findTimer(key, target)) {
        existing->restart(interval, repeat, delay);
        existing->paused = paused;
        return;
    }
    // Checked only after the lookup: an existing key keeps its callback, so an empty one is fine
    // for changing its timing.
    if (!callback) {
        log("Scheduler::schedule: empty callback for key '%s' ignored", key.c_str());
        return;
    }
    auto t = std::make_unique<TimerEntry>();
    impl_->initEntry(*t, target, paused);
    t->callback = std::move(callback);
    t->key = key;
    t->restart(interval, repeat, delay);
    impl_->timers.push_back(std::move(t));
}

void Scheduler::unschedule(const std::string& key, Ref* target) {
    if (TimerEntry* t = impl_->findTimer(key, target)) impl_->kill(*t);
    impl_->eraseDeadIfIdle();
}

bool Scheduler::isScheduled(const std::string& key, const Ref* target) const {
    return impl_->findTimer(key, target) != nullptr;
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    impl_->forEachLiveEntryOf(target, [this](Entry& e) { impl_->kill(e); });
    impl_->eraseDeadIfIdle();
}

void Scheduler::unscheduleAll() {
    for (auto& e : impl_->updates) impl_->kill(*e);
    for (auto& e : impl_->timers) impl_->kill(*e);
    impl_->nextFrameCalls.clear();
    impl_->eraseDeadIfIdle();
}

void Scheduler::pauseTarget(Ref* target) {
    impl_->forEachLiveEntryOf(target, [](Entry& e) { e.paused = true; });
}

void Scheduler::resumeTarget(Ref* target) {
    impl_->forEachLiveEntryOf(target, [](Entry& e) { e.paused = false; });
}

bool Scheduler::isTargetPaused(const Ref* target) const {
    bool any = false, allPaused = true;
    impl_->forEachLiveEntryOf(target, [&](const Entry& e) {
        any = true;
        allPaused = allPaused && e.paused;
    });
    return any && allPaused;
}

void Scheduler::performNextFrame(std::function<void()> fn) {
    if (fn) impl_->nextFrameCalls.push_back(std::move(fn));
}

void Scheduler::setStepAfterUpdates(std::function<void(float)> step) {
    impl_->stepAfterUpdates = std::move(step);
}

void Scheduler::update(float dt) {
    if (impl_->updating) {
        log("Scheduler::update: called from inside a scheduled callback; ignored");
        return;
    }
    ++impl_->framesStarted;
    if (impl_->updatesNeedSorting) {
        std::stable_sort(impl_->updates.begin(), impl_->updates.end(), [](const auto& a, const auto& b) {
            return a->priority != b->priority ? a->priority < b->priority : a->order < b->order;
        });
        impl_->updatesNeedSorting = false;
    }
    // Set before the queued calls so that they too cannot erase entries or start a nested frame.
    impl_->updating = true;

    std::vector<std::function<void()>> calls;
    // Swapping empties the queue first, so a call that queues another puts it into the next frame
    // and does not grow the vector being walked.
    calls.swap(impl_->nextFrameCalls);
    for (auto& call : calls) call();

    impl_->runUpdates(dt);
    if (impl_->stepAfterUpdates) impl_->stepAfterUpdates(dt);
    impl_->runTimers(dt);

    impl_->updating = false;
    impl_->eraseDeadIfIdle();
}

}  // namespace engine
