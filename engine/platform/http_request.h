#pragma once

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
};

using HttpCompletion = std::function<void(const HttpResponse&)>;

}  // namespace engine
