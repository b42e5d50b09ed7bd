/*
 * Keeps one flat list of target, name and callback entries, and on a post calls the matching ones
 * at once, in list order. A post walks its own copy of the matches while removals edit the shared
 * list; the `removed` flag tells a walk already under way that an entry has gone. Nothing here
 * locks, so adds, removals and posts have to come from the same thread.
 */
#include "engine/notify/NotificationCenter.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {

namespace {

struct Observer {
    const void* target;
    std::string name;
    std::function<void()> callback;
    bool removed = false;
};

}  // namespace

struct NotificationCenter::Impl {
    // Shared so that a delivery in progress keeps its snapshot (and the running
    // callback) alive while observers are removed from the list.
    std::vector<std::shared_ptr<Observer>> observers;

    template <class Pred>
    void removeIf(Pred pred) {
        // The partition has to be stable because the order of the survivors is the delivery order.
        auto doomed = std::stable_partition(observers.begin(), observers.end(),
                                            [&](const std::shared_ptr<Observer>& o) { return !pred(*o); });
        for (auto it = doomed; it != observers.end(); ++it) (*it)->removed = true;
        observers.erase(doomed, observers.end());
    }
};

NotificationCenter* NotificationCenter::getInstance() {
    static NotificationCenter instance;
    return &instance;
}

NotificationCenter::NotificationCenter() : impl_(new Impl) {}

NotificationCenter::~NotificationCenter() {
    delete impl_;
}

void NotificationCenter::addObserver(const void* target, const std::string& name, std::function<void()> callback) {
    for (const auto& o : impl_->observers)
        if (o->target == target && o->name == name) return;
    impl_->observers.push_back(std::make_shared<Observer>(Observer{target, name, std::move(callback)}));
}

void NotificationCenter::removeObserver(const void* target, const std::string& name) {
    impl_->removeIf([&](const Observer& o) { return o.target == target && o.name == name; });
}

void NotificationCenter::removeAllObservers(const void* target) {
    impl_->removeIf([&](const Observer& o) { return o.target == target; });
}

void NotificationCenter::postNotification(const std::string& name) {
    // A callback may add or remove observers and so reallocate the list, which would break a loop
    // over it. If A's callback removes B, B is still in this copy but flagged, so the loop below
    // passes over it.
    std::vector<std::shared_ptr<Observer>> snapshot;
    for (const auto& o : impl_->observers)
        if (o->name == name) snapshot.push_back(o);
    for (const auto& o : snapshot)
        if (!o->removed && o->callback) o->callback();
}

}  // namespace engine
