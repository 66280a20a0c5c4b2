#pragma once

#include <deque>
#include <vector>

#include "engine/platform/http_transport.h"

namespace engine {

// A transport for tests: logs every request and answers only when told to, so a test picks
// the frame in which a reply arrives. Scripted replies answer at once, in order.
class ScriptedHttpTransport : public HttpTransport {
  public:
    void start(HttpRequest request, Done done) override;

    const std::vector<HttpRequest>& requests() const { return requests_; }
    // Requests still waiting for an answer, oldest first.
    size_t waiting() const { return held_.size(); }
    // Answers the oldest waiting request; false when none waits.
    bool answer(HttpResponse response);
    // Every later request is answered at once with this, in order, before anything is held.
    void script(HttpResponse response) { scripted_.push_back(std::move(response)); }

    static HttpResponse ok(std::string body, long status = 200);
    static HttpResponse failure(std::string error, long status = -1);

  private:
    std::vector<HttpRequest> requests_;
    std::deque<Done> held_;
    std::deque<HttpResponse> scripted_;
};

}  // namespace engine
