/*
 * Sends requests through a replaceable transport and brings each response back to the engine
 * thread. send() files the owner and completion under a fresh id, the transport's callback posts
 * the response, and deliver() claims the entry by that id. A response whose entry or client is
 * gone is dropped.
 */
#include "engine/platform/http_client.h"

#include "engine/director/director.h"
#include "engine/platform/http_curl_transport.h"
#include "engine/platform/log.h"

namespace engine {

namespace {

HttpClient::Poster directorPoster() {
    return [](std::function<void()> task) { Director::getInstance().postTask(std::move(task)); };
}

}  // namespace

HttpClient::HttpClient() : poster_(directorPoster()) {
    transport_ = std::make_unique<CurlHttpTransport>();
}

// The transport goes first: its worker stops before anything it could call back into.
HttpClient::~HttpClient() {
    transport_.reset();
}

void HttpClient::send(HttpRequest request, Ref* owner, HttpCompletion completion,
                      HttpPrepare prepare) {
    uint64_t id = ++lastId_;
    // Filed before the transport starts, so the entry exists however soon the response comes.
    state_->waiting[id] = Waiting{RefPtr<Ref>(owner), std::move(completion)};
    // The worker only touches plain data and these copies; ref counts stay on this thread.
    transport_->start(std::move(request),
                      [poster = poster_, state = std::weak_ptr<State>(state_), id,
                       prepare = std::move(prepare)](HttpResponse response) {
                          if (prepare) {
                              // Runs in the transport's callback, ahead of the post, so slow work
                              // on the response stays off the engine thread. It also runs for
                              // requests cancelled meanwhile.
                              prepare(response);
                          }
                          poster([state, id, r = std::move(response)] { deliver(state, id, r); });
                      });
}

void HttpClient::deliver(const std::weak_ptr<State>& weak, uint64_t id, const HttpResponse& r) {
    std::shared_ptr<State> state = weak.lock();
    if (!state) {
        return;
    }
    auto found = state->waiting.find(id);
    if (found == state->waiting.end()) {
        return;
    }
    // Taken out of the map before the completion runs, so that it may call send or cancelAll
    // freely. The local keeps the owner referenced until the completion returns.
    Waiting w = std::move(found->second);
    state->waiting.erase(found);
    if (w.completion) {
        w.completion(r);
    }
}

void HttpClient::setTransport(std::unique_ptr<HttpTransport> transport) {
    transport_ = transport ? std::move(transport) : std::make_unique<CurlHttpTransport>();
}

void HttpClient::setPoster(Poster poster) {
    poster_ = poster ? std::move(poster) : directorPoster();
}

void HttpClient::cancelAll() {
    // Releases the owners and completions but does not stop transfers; their late responses find
    // no id in deliver().
    state_->waiting.clear();
}

size_t HttpClient::waiting() const {
    return state_->waiting.size();
}

HttpClient& httpClient() {
    static HttpClient client;
    return client;
}

}  // namespace engine
