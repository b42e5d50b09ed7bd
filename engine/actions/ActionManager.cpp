#include "engine/actions/ActionManager.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

struct Slot {
    RefPtr<Action> action;   // null once removed during an update (compacted afterwards)
    uint64_t addedInUpdate;  // number of the update that added it, 0 when added outside one
};

struct Entry {
    RefPtr<Node> target;
    std::vector<Slot> slots;
    size_t running = 0;
    bool paused = false;
    bool hasHoles = false;
    bool dead = false;  // no actions left; erased at the next compaction
};

}  // namespace

// Entries live in `entries` in order of their first action; `byTarget` finds the
// live one of a node. While an update runs nothing is erased, only nulled and
// marked, so the loop's indexes and pointers stay valid whatever the actions do.
struct ActionManager::Impl {
    std::vector<std::unique_ptr<Entry>> entries;
    std::unordered_map<const Node*, Entry*> byTarget;
    uint64_t updates = 0;
    bool updating = false;
    bool needsCompaction = false;

    Entry* find(const Node* target) const {
        auto it = byTarget.find(target);
        return it == byTarget.end() ? nullptr : it->second;
    }

    /// Takes the action of slot `index` out of the entry; the caller stops it.
    RefPtr<Action> takeSlot(Entry* entry, size_t index) {
        RefPtr<Action> action = std::move(entry->slots[index].action);
        if (updating) {
            entry->hasHoles = true;
            needsCompaction = true;
        } else {
            entry->slots.erase(entry->slots.begin() + static_cast<std::ptrdiff_t>(index));
        }
        --entry->running;
        return action;
    }

    /// Unlists an entry that has no actions left; returns its target reference,
    /// which the caller drops only after its last use of the target.
    RefPtr<Node> retire(Entry* entry) {
        byTarget.erase(entry->target.get());
        entry->dead = true;
        needsCompaction = true;
        RefPtr<Node> target = std::move(entry->target);
        return target;
    }

    void removeSlot(Entry* entry, size_t index) {
        RefPtr<Action> action = takeSlot(entry, index);
        RefPtr<Node> target;
        if (entry->running == 0) target = retire(entry);
        if (action->getTarget()) action->stop();
    }

    void removeAll(Entry* entry) {
        std::vector<RefPtr<Action>> actions;
        for (Slot& slot : entry->slots) {
            if (slot.action) actions.push_back(std::move(slot.action));
        }
        if (!updating) entry->slots.clear();  // else the emptied slots go with the entry at compaction
        entry->running = 0;
        RefPtr<Node> target = retire(entry);
        for (auto& action : actions) {
            if (action->getTarget()) action->stop();
        }
    }

    void compact() {
        if (!needsCompaction) return;
        needsCompaction = false;
        std::erase_if(entries, [](const std::unique_ptr<Entry>& entry) { return entry->dead; });
        for (auto& entry : entries) {
            if (!entry->hasHoles) continue;
            entry->hasHoles = false;
            std::erase_if(entry->slots, [](const Slot& slot) { return !slot.action; });
        }
    }
};

ActionManager::ActionManager() : impl_(new Impl) {}

ActionManager::~ActionManager() {
    removeAllActions();
    delete impl_;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        log("ActionManager: addAction needs an action and a target");
        return;
    }
    if (action->getTarget()) {
        log("ActionManager: the action already runs; run a clone instead");
        return;
    }
    Entry* entry = impl_->find(target);
    if (!entry) {
        auto fresh = std::make_unique<Entry>();
        fresh->target = target;
        fresh->paused = paused;
        entry = fresh.get();
        impl_->entries.push_back(std::move(fresh));
        impl_->byTarget.emplace(target, entry);
    }
    entry->slots.push_back({action, impl_->updating ? impl_->updates : 0});
    ++entry->running;
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action || !action->getTarget()) return;
    Entry* entry = impl_->find(action->getTarget());
    if (!entry) return;
    for (size_t i = 0; i < entry->slots.size(); ++i) {
        if (entry->slots[i].action.get() == action) {
            impl_->removeSlot(entry, i);
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (tag == Action::kInvalidTag) return;
    Entry* entry = impl_->find(target);
    if (!entry) return;
    for (size_t i = 0; i < entry->slots.size(); ++i) {
        const auto& action = entry->slots[i].action;
        if (action && action->getTag() == tag) {
            impl_->removeSlot(entry, i);
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (Entry* entry = impl_->find(target)) impl_->removeAll(entry);
}

void ActionManager::removeAllActions() {
    // Stopping may start new actions (a node reacting to being shown...): repeat
    // over fresh snapshots, but give up on a chain that never ends.
    constexpr int kMaxPasses = 16;
    for (int pass = 0; pass < kMaxPasses && !impl_->byTarget.empty(); ++pass) {
        std::vector<RefPtr<Node>> targets;
        for (const auto& entry : impl_->entries) {
            if (!entry->dead) targets.emplace_back(entry->target);
        }
        for (auto& target : targets) removeAllActionsFromTarget(target.get());
    }
    if (!impl_->byTarget.empty()) log("ActionManager: actions keep starting while all are stopped; some remain");
    if (!impl_->updating) impl_->compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (tag == Action::kInvalidTag) return nullptr;
    Entry* entry = impl_->find(target);
    if (!entry) return nullptr;
    for (const Slot& slot : entry->slots) {
        if (slot.action && slot.action->getTag() == tag) return slot.action.get();
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Entry* entry = impl_->find(target);
    return entry ? entry->running : 0;
}

void ActionManager::pauseTarget(Node* target) {
    if (Entry* entry = impl_->find(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* entry = impl_->find(target)) entry->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    Entry* entry = impl_->find(target);
    return entry && entry->paused;
}

void ActionManager::update(float dt) {
    if (impl_->updating) {
        log("ActionManager: update called from inside an update; ignored");
        return;
    }
    impl_->compact();
    impl_->updating = true;
    const uint64_t thisUpdate = ++impl_->updates;
    // Both vectors may grow while actions run; index them afresh each time.
    for (size_t i = 0; i < impl_->entries.size(); ++i) {
        Entry* entry = impl_->entries[i].get();
        if (entry->dead || entry->paused) continue;
        RefPtr<Node> keepTarget = entry->target;
        for (size_t j = 0; j < entry->slots.size() && !entry->dead && !entry->paused; ++j) {
            if (!entry->slots[j].action || entry->slots[j].addedInUpdate == thisUpdate) continue;
            RefPtr<Action> action = entry->slots[j].action;
            action->step(dt);
            // Slots are only nulled during an update, so j still names this action unless it was removed.
            if (entry->slots[j].action == action.get() && action->isDone()) impl_->removeSlot(entry, j);
        }
    }
    impl_->updating = false;
    impl_->compact();
}

}  // namespace engine
