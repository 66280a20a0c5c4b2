#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    std::string url;
    HttpMethod method = HttpMethod::Post;
    std::vector<std::string> headers;  // whole lines, "Name: value"
    std::string body;                  // sent as it is
};

struct HttpResponse {
    bool succeeded = false;  // the transfer completed with a status of 200..299
    long status = -1;        // -1 when no response arrived
    std::string body;
    std::string error;  // empty on success
    std::any prepared;  // what the request's prepare step made of the reply, if it has one
};

using HttpCompletion = std::function<void(const HttpResponse&)>;
// Runs where the transport hands the reply over (its worker thread), before the completion is
// queued: turns a long body into what the completion needs without holding up a frame. It may
// touch only the response.
using HttpPrepare = std::function<void(HttpResponse&)>;

}  // namespace engine
