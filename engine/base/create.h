#pragma once

#include <utility>

namespace engine {

// Two-phase construction: news a T, runs init(args...), deletes it and returns null when init
// fails, otherwise hands it to the autorelease pool. Use it in a class's static create().
template <class T, class... Args>
T* createWithInit(Args&&... args) {
    T* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace engine
