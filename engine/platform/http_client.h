#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "engine/base/ref.h"
#include "engine/base/ref_ptr.h"
#include "engine/platform/http_request.h"
#include "engine/platform/http_transport.h"

namespace engine {

// Asynchronous requests whose completions run on the engine thread, at the start of a frame,
// through the director's posted-task queue (which holds them while the app is stopped). The
// owner is retained until its completion has run, so a completion never outlives its owner.
class HttpClient {
  public:
    // Runs a task on the engine thread later; callable from any thread.
    using Poster = std::function<void(std::function<void()>)>;

    HttpClient();
    ~HttpClient();

    // Returns at once. owner may be null; prepare, when given, runs off the engine thread.
    void send(HttpRequest request, Ref* owner, HttpCompletion completion, HttpPrepare prepare = {});

    // Null restores the libcurl transport.
    void setTransport(std::unique_ptr<HttpTransport> transport);
    HttpTransport& transport() { return *transport_; }
    // Null restores the director's queue.
    void setPoster(Poster poster);

    // Forgets every waiting request: owners are released, completions never run.
    void cancelAll();
    size_t waiting() const;

  private:
    struct Waiting {
        RefPtr<Ref> owner;
        HttpCompletion completion;
    };
    // Shared with the posted tasks so that a task arriving after the client is gone is dropped.
    struct State {
        std::map<uint64_t, Waiting> waiting;
    };
    static void deliver(const std::weak_ptr<State>& state, uint64_t id, const HttpResponse& r);

    std::shared_ptr<State> state_ = std::make_shared<State>();
    uint64_t lastId_ = 0;
    Poster poster_;
    std::unique_ptr<HttpTransport> transport_;
};

HttpClient& httpClient();

}  // namespace engine
