/*
 * Hands out autoreleased listeners; the dispatcher's reference keeps a registered one alive.
 */
#include "engine/director/touch_listener.h"

#include "engine/base/create.h"

namespace engine {

TouchListener* TouchListener::create() {
    return autoreleased(new TouchListener());
}

}  // namespace engine
