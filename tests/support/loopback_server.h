#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// A real HTTP server on 127.0.0.1 with a port the system picks, serving POST requests from
// its own threads inside the test process until it is destroyed.
class LoopbackServer {
  public:
    struct Request {
        std::string path;
        std::string body;
        std::string application;  // the "application" header line's value
    };
    struct Reply {
        int status = 200;
        std::string body;
        // Holds the reply back until the server goes (or release() is called), so the client
        // gives up first.
        bool hang = false;
    };
    using Handler = std::function<Reply(const Request&)>;

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // False when no port could be bound.
    bool listening() const;
    // "http://127.0.0.1:PORT".
    std::string address() const;
    // Serves POST path with handler; a path without one answers 404.
    void on(const std::string& path, Handler handler);
    // Every request served so far, oldest first.
    std::vector<Request> requests() const;
    size_t requestCount(const std::string& path) const;
    // Lets replies held with `hang` go.
    void release();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace testing_support
