#pragma once

#include <cstdint>

namespace engine {

// Intrusive reference count. A new object holds one reference, owned by whoever made it;
// autorelease() hands that reference to the pool, which gives it back at the end of the frame.
class Ref {
  public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    // Deletes the object when the count reaches zero.
    void release();
    Ref* autorelease();
    uint32_t getReferenceCount() const { return refCount_; }

  protected:
    Ref() = default;

  private:
    uint32_t refCount_ = 1;
};

}  // namespace engine
