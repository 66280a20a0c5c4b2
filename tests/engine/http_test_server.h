#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_http {

struct ReceivedRequest {
    std::string method;
    std::string path;
    std::vector<std::string> headers;  // whole lines without the line end
    std::string body;
};

// A tiny HTTP/1.1 server on 127.0.0.1 and an ephemeral port, a thread per connection.
// Routes: /ok (200 "hello"), /echo (200, the request body), /error (500 "oops"),
// /slow (answers after two seconds), /large (200, largeBody()). Anything else: 404.
class TestServer {
  public:
    TestServer();
    ~TestServer();

    int port() const { return port_; }
    std::string url(const std::string& path) const;
    std::vector<ReceivedRequest> received();
    static std::string largeBody();

    // A port on which nothing listens, for refused connections.
    static int closedPort();

  private:
    void serve();
    void handle(int fd);

    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::vector<ReceivedRequest> received_;
    std::vector<std::thread> connections_;
    std::thread thread_;
};

}  // namespace testing_http
