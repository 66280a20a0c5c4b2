#pragma once

#include <functional>

#include "engine/platform/http_request.h"

namespace engine {

// Moves one request over the wire. start() may be called from the engine thread only; done
// may run on any thread, once per request, and not after the transport is destroyed.
class HttpTransport {
  public:
    using Done = std::function<void(HttpResponse)>;
    virtual ~HttpTransport() = default;
    virtual void start(HttpRequest request, Done done) = 0;
};

}  // namespace engine
