#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "engine/platform/http_transport.h"

namespace engine {

struct HttpTimeouts {
    long connectMs = 10000;
    long totalMs = 30000;
};

// libcurl on one worker thread. TLS peers and host names are verified; plain http is refused
// unless the host is the loopback address. A reply body longer than the bound fails the
// request instead of growing without end.
class CurlHttpTransport : public HttpTransport {
  public:
    // The game's replies are a few kilobytes of JSON.
    static constexpr size_t kMaxReplyBytes = size_t(16) << 20;

    CurlHttpTransport() : CurlHttpTransport(HttpTimeouts{}) {}
    explicit CurlHttpTransport(HttpTimeouts timeouts, size_t maxReplyBytes = kMaxReplyBytes);
    // Aborts what is still running; those requests never call done.
    ~CurlHttpTransport() override;

    void start(HttpRequest request, Done done) override;

    // The scheme rule, exposed because the refusal happens before any connection.
    static bool allowedUrl(const std::string& url, std::string* why);

  private:
    struct Job {
        HttpRequest request;
        Done done;
    };
    void run();

    HttpTimeouts timeouts_;
    size_t maxReplyBytes_;
    std::mutex mutex_;
    std::deque<Job> incoming_;
    bool stopping_ = false;
    void* multi_ = nullptr;
    std::thread worker_;
};

}  // namespace engine
