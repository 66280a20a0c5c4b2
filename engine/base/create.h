#pragma once

#include <utility>

namespace engine {

// Hands a newly made object to the autorelease pool; for a create() with nothing to check.
template <class T>
T* autoreleased(T* object) {
    object->autorelease();
    return object;
}

// Two-phase construction with a chosen init step: deletes object and returns null when
// init(*object) fails, otherwise hands it to the autorelease pool.
template <class T, class Init>
T* autoreleaseIfInit(T* object, Init&& init) {
    if (!std::forward<Init>(init)(*object)) {
        delete object;
        return nullptr;
    }
    return autoreleased(object);
}

// The same with T's own init(args...). Use it in a class's static create().
template <class T, class... Args>
T* createWithInit(Args&&... args) {
    return autoreleaseIfInit(new T(),
                             [&](T& object) { return object.init(std::forward<Args>(args)...); });
}

}  // namespace engine
