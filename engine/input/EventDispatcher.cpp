/*
 * Routes touches and keys from the host to the registered listeners, in an order worked out anew
 * for each touch start and key event. A touch start asks the listeners and stores those that take
 * part under the touch's id; moves and ends walk only that stored set, and an end or cancel drops
 * the entry. Handlers may add or remove listeners and touches while they run, so dispatch walks
 * snapshots and checks each listener again just before calling it.
 */
#include "engine/input/EventDispatcher.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/base/Log.h"
#include "engine/input/Event.h"
#include "engine/input/EventListener.h"
#include "engine/input/KeyListener.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListenerAllAtOnce.h"
#include "engine/input/TouchListenerOneByOne.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

using ListenerList = std::vector<RefPtr<EventListener>>;

/// Drawing position of every node under `node`: children below 0 first, then
/// the node, then the other children; a higher number is drawn later (on top).
void numberInDrawingOrder(Node* node, std::unordered_map<const Node*, int>& order, int& next) {
    // Relies on the children being sorted by local z-order, since the first loop stops at the
    // first child that is not below 0. For leaf children at -1, 0 and 2, the child at -1 gets 0,
    // the node 1, and the other two 2 and 3.
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        numberInDrawingOrder(children[i], order, next);
    order[node] = next++;
    for (; i < children.size(); ++i) numberInDrawingOrder(children[i], order, next);
}

/// A touch in progress and the listeners fixed for it when it started.
struct ActiveTouch {
    RefPtr<Touch> touch;
    // Those that answered true from onTouchBegan, in the order they were asked.
    std::vector<RefPtr<TouchListenerOneByOne>> claimers;
    std::vector<RefPtr<TouchListenerAllAtOnce>> allAtOnce;
};

// Ended and Cancelled both finish the touch and differ only in the handler that is called.
enum class Phase { Moved, Ended, Cancelled };

}  // namespace

// Nested in EventDispatcher, so the friendship EventListener grants lets this code read and set
// the listeners' private state.
struct EventDispatcher::Impl {
    ListenerList listeners;
    // Stamped on each listener as it is added; breaks ties when sorting.
    uint64_t nextOrder = 0;
    std::map<int, ActiveTouch> touches;

    // Asked right before each call, because an earlier handler of the same event may have removed,
    // disabled or paused this listener. A fixed-priority listener has no node and passes the
    // second test.
    static bool canHear(const EventListener& l) {
        if (!l.registered_ || !l.enabled_ || l.pausedWithTarget_) return false;
        return !l.node_ || (l.node_->isRunning() && !l.node_->isPaused());
    }

    /// Runs `handler(event)` with the listener's node kept alive (the listener
    /// itself is held by the caller's snapshot).
    template <class Handler>
    static void call(EventListener& l, const Handler& handler) {
        // Both lines read the node before the handler runs: removing the listener inside it sets
        // l.node_ to null, while the event still names the node.
        RefPtr<Node> keepNode(l.node_);
        Event event(l.node_);
        handler(&event);
    }

    /// Registered listeners of one kind in dispatch order.
    ListenerList ordered(EventListener::Kind kind) const {
        ListenerList below, sceneGraph, above;
        for (const auto& l : listeners) {
            if (l->kind_ != kind) continue;
            // A fixed priority of 0 is refused on adding, so what is not below 0 here is above it.
            if (l->node_)
                sceneGraph.push_back(l);
            else
                (l->fixedPriority_ < 0 ? below : above).push_back(l);
        }
        // std::sort is not stable, so equal priorities need the order of adding to get a fixed
        // order.
        auto byPriority = [](const RefPtr<EventListener>& a, const RefPtr<EventListener>& b) {
            if (a->fixedPriority_ != b->fixedPriority_) return a->fixedPriority_ < b->fixedPriority_;
            return a->orderOfAdding_ < b->orderOfAdding_;
        };
        std::sort(below.begin(), below.end(), byPriority);
        std::sort(above.begin(), above.end(), byPriority);

        ListenerList result = std::move(below);
        if (!sceneGraph.empty()) {
            std::unordered_map<const Node*, int> drawn;
            int next = 0;
            // Without a running scene the map stays empty and every scene-graph listener is
            // dropped below.
            if (Scene* scene = Director::getInstance()->getRunningScene()) numberInDrawingOrder(scene, drawn, next);
            // Listeners of nodes outside the running scene take no part.
            std::erase_if(sceneGraph, [&](const RefPtr<EventListener>& l) { return !drawn.count(l->node_); });
            std::sort(sceneGraph.begin(), sceneGraph.end(),
                      [&](const RefPtr<EventListener>& a, const RefPtr<EventListener>& b) {
                          // After the erase above each node has an entry, so these lookups insert
                          // nothing.
                          int da = drawn[a->node_], db = drawn[b->node_];
                          if (da != db) return da > db;
                          return a->orderOfAdding_ < b->orderOfAdding_;
                      });
            result.insert(result.end(), sceneGraph.begin(), sceneGraph.end());
        }
        result.insert(result.end(), above.begin(), above.end());
        return result;
    }

    bool add(EventListener* listener, Node* node, int priority) {
        if (!listener) {
            log("EventDispatcher: cannot add a null listener");
            return false;
        }
        // Node, priority and order are stored in the listener itself, so a second registration
        // would overwrite those of the first.
        if (listener->registered_) {
            log("EventDispatcher: listener %p is already registered", static_cast<void*>(listener));
            return false;
        }
        listener->registered_ = true;
        listener->pausedWithTarget_ = false;
        listener->node_ = node;
        listener->fixedPriority_ = priority;
        listener->orderOfAdding_ = nextOrder++;
        listeners.emplace_back(listener);
        return true;
    }

    /// Unregisters the matching listeners. They are released only after the list is
    /// consistent again, since freeing one may free a node that removes more.
    template <class Pred>
    void removeIf(Pred pred) {
        ListenerList removed;
        for (auto& l : listeners) {
            if (!pred(*l)) continue;
            l->registered_ = false;
            l->node_ = nullptr;
            // Moving leaves a null slot behind, which is what the sweep below looks for.
            removed.push_back(std::move(l));
        }
        std::erase_if(listeners, [](const RefPtr<EventListener>& l) { return !l; });
    }

    void begin(int id, const Vec2& point) {
        // The RefPtr takes its own reference, so the one from `new` is given up and the touch
        // lives as long as its holders.
        Touch* raw = new Touch(id, point);
        ActiveTouch active{RefPtr<Touch>(raw), {}, {}};
        raw->release();
        std::vector<Touch*> asList{raw};
        // Both sets are taken now, so nobody added by a handler below hears this touch.
        const ListenerList oneByOne = ordered(EventListener::Kind::TouchOneByOne);
        const ListenerList allAtOnce = ordered(EventListener::Kind::TouchAllAtOnce);

        bool swallowed = false;
        for (const auto& l : oneByOne) {
            auto& one = static_cast<TouchListenerOneByOne&>(*l);
            if (!canHear(one) || !one.onTouchBegan) continue;
            bool claimed = false;
            call(one, [&](Event* e) { claimed = one.onTouchBegan(raw, e); });
            if (!claimed) continue;
            // Kept even if the handler has just removed its own listener; follow checks again and
            // skips it.
            active.claimers.emplace_back(&one);
            if (one.isSwallowTouches()) {
                swallowed = true;
                break;
            }
        }
        // If the first listener claims without swallowing and the second claims and swallows, both
        // are stored, a third is never asked, and no all-at-once listener hears the touch.
        if (!swallowed) {
            for (const auto& l : allAtOnce) {
                auto& all = static_cast<TouchListenerAllAtOnce&>(*l);
                if (!canHear(all)) continue;
                // Stored even without a began handler, so that it still hears the moves and the
                // end.
                active.allAtOnce.emplace_back(&all);
                if (all.onTouchesBegan) call(all, [&](Event* e) { all.onTouchesBegan(asList, e); });
            }
        }
        // A touch nobody takes is not stored, and follow then ignores the rest of it.
        if (!active.claimers.empty() || !active.allAtOnce.empty()) touches[id] = std::move(active);
    }

    void follow(int id, const Vec2& point, Phase phase) {
        auto it = touches.find(id);
        if (it == touches.end()) return;
        // A copy: handlers may start, end or forget touches while we walk this one.
        ActiveTouch active = it->second;
        // Erased before the handlers run, so a new touch that one of them starts under the same id
        // is not lost.
        if (phase != Phase::Moved) touches.erase(it);
        Touch* touch = active.touch.get();
        // The copy shares the Touch object with the stored entry, so the new location is still
        // there at the next move.
        touch->moveTo(point);
        std::vector<Touch*> asList{touch};

        for (const auto& one : active.claimers) {
            if (!canHear(*one)) continue;
            const auto& handler = phase == Phase::Moved   ? one->onTouchMoved
                                  : phase == Phase::Ended ? one->onTouchEnded
                                                          : one->onTouchCancelled;
            if (handler) call(*one, [&](Event* e) { handler(touch, e); });
        }
        for (const auto& all : active.allAtOnce) {
            if (!canHear(*all)) continue;
            const auto& handler = phase == Phase::Moved   ? all->onTouchesMoved
                                  : phase == Phase::Ended ? all->onTouchesEnded
                                                          : all->onTouchesCancelled;
            if (handler) call(*all, [&](Event* e) { handler(asList, e); });
        }
    }

    void key(KeyCode code, bool pressed) {
        for (const auto& l : ordered(EventListener::Kind::Key)) {
            auto& keys = static_cast<KeyListener&>(*l);
            if (!canHear(keys)) continue;
            const auto& handler = pressed ? keys.onKeyPressed : keys.onKeyReleased;
            if (handler) call(keys, [&](Event* e) { handler(code, e); });
            // Swallowing does not depend on a handler: a listener that only sets onKeyPressed
            // stops releases too.
            if (keys.isSwallowKeys()) break;
        }
    }
};

EventDispatcher::EventDispatcher() : impl_(new Impl) {}

EventDispatcher::~EventDispatcher() {
    // Listeners that others still hold are marked unregistered here, so they can be added to
    // another dispatcher.
    removeAllListeners();
    delete impl_;
}

void EventDispatcher::pauseListenersForTarget(Node* target) {
    for (auto& l : impl_->listeners)
        if (l->node_ == target) l->pausedWithTarget_ = true;
}

void EventDispatcher::resumeListenersForTarget(Node* target) {
    for (auto& l : impl_->listeners)
        if (l->node_ == target) l->pausedWithTarget_ = false;
}

void EventDispatcher::removeListenersForTarget(Node* target) {
    // Fixed-priority listeners have a null node, so a null target would match and remove all of
    // them.
    if (!target) return;
    impl_->removeIf([target](const EventListener& l) { return l.node_ == target; });
}

bool EventDispatcher::addListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!node) {
        log("EventDispatcher: a scene-graph listener needs a node");
        return false;
    }
    return impl_->add(listener, node, 0);
}

bool EventDispatcher::addListenerWithFixedPriority(EventListener* listener, int priority) {
    if (priority == 0) {
        log("EventDispatcher: fixed priority 0 is reserved for the scene graph");
        return false;
    }
    return impl_->add(listener, nullptr, priority);
}

void EventDispatcher::removeListener(EventListener* listener) {
    if (!listener) return;
    impl_->removeIf([listener](const EventListener& l) { return &l == listener; });
}

void EventDispatcher::removeAllListeners() {
    // The map is emptied first, but the touches themselves are released only on return, after the
    // listeners are gone from the list.
    std::map<int, ActiveTouch> forgotten;
    forgotten.swap(impl_->touches);
    impl_->removeIf([](const EventListener&) { return true; });
}

void EventDispatcher::touchBegan(int id, const Vec2& point) {
    // The host never starts an id twice; if it does, the old touch is over.
    if (impl_->touches.count(id)) {
        // Cancelling at the last known location gives the handlers a delta of zero.
        Vec2 last = impl_->touches[id].touch->getLocation();
        impl_->follow(id, last, Phase::Cancelled);
    }
    impl_->begin(id, point);
}

void EventDispatcher::touchMoved(int id, const Vec2& point) {
    impl_->follow(id, point, Phase::Moved);
}

void EventDispatcher::touchEnded(int id, const Vec2& point) {
    impl_->follow(id, point, Phase::Ended);
}

void EventDispatcher::touchCancelled(int id, const Vec2& point) {
    impl_->follow(id, point, Phase::Cancelled);
}

void EventDispatcher::keyPressed(KeyCode key) {
    impl_->key(key, true);
}

void EventDispatcher::keyReleased(KeyCode key) {
    impl_->key(key, false);
}

}  // namespace engine
