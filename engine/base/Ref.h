#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

/// Intrusive reference count. A new object starts with one reference owned by
/// its creator; `autorelease` hands that reference to the pool drained once per
/// frame, so an object nobody retained is freed at the end of the frame.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();
    Ref* autorelease();
    uint32_t getReferenceCount() const { return refCount_; }

protected:
    Ref() = default;

private:
    uint32_t refCount_ = 1;
};

/// Holds the references handed over by `Ref::autorelease` until `drain`.
class AutoreleasePool {
public:
    static AutoreleasePool& current();
    void add(Ref* object);
    /// Releases every object added so far; objects added while draining wait for the next drain.
    void drain();
    bool contains(const Ref* object) const;

private:
    std::vector<Ref*> objects_;
};

/// Owning smart pointer over the intrusive count (retains on copy, releases on reset).
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : p_(p) {
        if (p_) p_->retain();
    }  // NOLINT: implicit by design
    RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
    RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    ~RefPtr() {
        if (p_) p_->release();
    }
    RefPtr& operator=(RefPtr o) {
        std::swap(p_, o.p_);
        return *this;
    }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    void reset() { RefPtr().swap(*this); }
    void swap(RefPtr& o) noexcept { std::swap(p_, o.p_); }

private:
    T* p_ = nullptr;
};

template <class T, class U>
bool operator==(const RefPtr<T>& a, const U* b) {
    return a.get() == b;
}

/// Allocates, runs `init(args...)`, autoreleases; yields null when init fails.
template <class T, class... Args>
T* createObject(Args&&... args) {
    T* p = new T();
    if (!p->init(std::forward<Args>(args)...)) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

}  // namespace engine
