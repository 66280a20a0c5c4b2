/*
 * A smart pointer over an object's own retain() and release(), holding one reference for as long
 * as it points at something. Copies add a reference, moves pass theirs on.
 */
#pragma once

#include <cstddef>
#include <utility>

namespace engine {

// Retains what it points at; for members that must outlive the frame's pool.
template <class T>
class RefPtr {
  public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    // Adds a reference beside the maker's: a new object goes from 1 to 2, and the maker must still
    // give up its own.
    RefPtr(T* p) : p_(p) { retainIt(); }
    RefPtr(const RefPtr& o) : p_(o.p_) { retainIt(); }
    RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U>
    RefPtr(const RefPtr<U>& o) : p_(o.get()) {
        retainIt();
    }
    ~RefPtr() { releaseIt(); }

    RefPtr& operator=(const RefPtr& o) { return reset(o.p_); }
    RefPtr& operator=(RefPtr&& o) noexcept {
        // Without this test a self-move would release the object and end up null.
        if (this != &o) {
            releaseIt();
            p_ = std::exchange(o.p_, nullptr);
        }
        return *this;
    }
    RefPtr& operator=(T* p) { return reset(p); }
    RefPtr& operator=(std::nullptr_t) { return reset(nullptr); }

    // Retains the new object before releasing the old, so self-assignment is safe.
    RefPtr& reset(T* p = nullptr) {
        T* old = p_;
        p_ = p;
        retainIt();
        if (old) {
            old->release();
        }
        return *this;
    }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    // Lends the pointer without retaining it, so it must not be kept beyond this holder's
    // reference.
    operator T*() const { return p_; }

  private:
    void retainIt() {
        if (p_) {
            p_->retain();
        }
    }
    void releaseIt() {
        if (p_) {
            // p_ is cleared before the release, so a destructor that reaches back here finds null
            // instead of a dying object.
            std::exchange(p_, nullptr)->release();
        }
    }

    T* p_ = nullptr;
};

}  // namespace engine
