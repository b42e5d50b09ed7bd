#pragma once

// Owner: input/notify/storage module.

#include <functional>
#include <string>

namespace engine {

class Ref;

/// Named notifications without payload, delivered at once, on the main thread,
/// to every observer of the name in the order they were added. Observers may be
/// added or removed (also themselves) during a delivery: a removed observer that
/// has not been called yet is skipped, an added one first hears the next post.
class NotificationCenter {
public:
    static NotificationCenter* getInstance();

    /// `target` identifies the observer for removal; it is not retained. A second
    /// add for the same target and name is ignored (the first callback stays).
    void addObserver(const void* target, const std::string& name, std::function<void()> callback);
    void removeObserver(const void* target, const std::string& name);
    void removeAllObservers(const void* target);
    void postNotification(const std::string& name);

private:
    NotificationCenter();
    ~NotificationCenter();
    struct Impl;
    Impl* impl_;
};

}  // namespace engine
