/*
 * Answers requests from memory on the calling thread: start() logs the request, then uses up the
 * next scripted reply or, when none is left, holds done until answer() is called.
 */
#include "engine/platform/http_scripted_transport.h"

namespace engine {

void ScriptedHttpTransport::start(HttpRequest request, Done done) {
    requests_.push_back(std::move(request));
    if (!scripted_.empty()) {
        HttpResponse r = std::move(scripted_.front());
        scripted_.pop_front();
        done(std::move(r));
        return;
    }
    held_.push_back(std::move(done));
}

bool ScriptedHttpTransport::answer(HttpResponse response) {
    if (held_.empty()) {
        return false;
    }
    // Taken off the queue before the call, so a done that starts another request finds the queue
    // already updated.
    Done done = std::move(held_.front());
    held_.pop_front();
    done(std::move(response));
    return true;
}

// A status of 404 gives a failed response that still carries the body, with the error "HTTP status
// 404".
HttpResponse ScriptedHttpTransport::ok(std::string body, long status) {
    HttpResponse r;
    r.status = status;
    r.body = std::move(body);
    r.succeeded = status >= 200 && status <= 299;
    if (!r.succeeded) {
        r.error = "HTTP status " + std::to_string(status);
    }
    return r;
}

HttpResponse ScriptedHttpTransport::failure(std::string error, long status) {
    HttpResponse r;
    r.status = status;
    r.error = std::move(error);
    return r;
}

}  // namespace engine
