/*
 * Runs an httplib server on a background thread and answers POST requests from handlers the test
 * registers by path. Each request goes through Impl::serve, which records it, looks up its
 * handler, runs that and may then hold the reply until release(). Test and server threads share
 * the handlers, the request list and the release flag, all under one mutex.
 */
#include "tests/support/loopback_server.h"

#include <httplib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace testing_support {

struct LoopbackServer::Impl {
    httplib::Server server;
    std::thread thread;
    int port = -1;
    // Guards `letGo`, `handlers` and `requests`. `port` is set before the thread starts and not
    // changed after, so it is read without the lock.
    mutable std::mutex mutex;
    std::condition_variable released;
    bool letGo = false;
    std::map<std::string, Handler> handlers;
    std::vector<Request> requests;

    void serve(const httplib::Request& in, httplib::Response& out) {
        Request request{in.path, in.body, in.get_header_value("application")};
        Handler handler;
        {
            std::lock_guard<std::mutex> lock(mutex);
            // Recorded before the lookup, so requests answered with 404 are counted too.
            requests.push_back(request);
            auto found = handlers.find(in.path);
            if (found != handlers.end()) {
                handler = found->second;
            }
        }
        if (!handler) {
            out.status = 404;
            return;
        }
        // Runs on a copy and outside the lock, so a handler may itself call on() or requestCount()
        // without deadlock.
        const Reply reply = handler(request);
        if (reply.hang) {
            std::unique_lock<std::mutex> lock(mutex);
            // The flag is not cleared again, so after a release later hanging replies go straight
            // out.
            released.wait(lock, [this] { return letGo; });
        }
        out.status = reply.status;
        out.set_content(reply.body, "application/json");
    }
};

LoopbackServer::LoopbackServer() : impl_(std::make_unique<Impl>()) {
    Impl& impl = *impl_;
    impl.server.Post(
        ".*", [&impl](const httplib::Request& in, httplib::Response& out) { impl.serve(in, out); });
    // Binding comes before the thread starts, so the port is known as soon as the constructor
    // returns.
    impl.port = impl.server.bind_to_any_port("127.0.0.1");
    if (impl.port > 0) {
        impl.thread = std::thread([&impl] { impl.server.listen_after_bind(); });
        // A stop before the accept loop runs would be missed and the join would wait for ever.
        while (!impl.server.is_running()) {
            std::this_thread::yield();
        }
    }
}

LoopbackServer::~LoopbackServer() {
    // Held replies must go first: a handler still waiting would keep its worker thread busy, and
    // the join below would not return.
    release();
    impl_->server.stop();
    if (impl_->thread.joinable()) {
        impl_->thread.join();
    }
}

bool LoopbackServer::listening() const {
    return impl_->port > 0;
}

std::string LoopbackServer::address() const {
    return "http://127.0.0.1:" + std::to_string(impl_->port);
}

// A second handler for the same path replaces the first. The server catches all paths, so handlers
// can be added while it runs.
void LoopbackServer::on(const std::string& path, Handler handler) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->handlers[path] = std::move(handler);
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->requests;
}

size_t LoopbackServer::requestCount(const std::string& path) const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    size_t n = 0;
    for (const Request& r : impl_->requests) {
        n += r.path == path ? 1 : 0;
    }
    return n;
}

void LoopbackServer::release() {
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        // Set under the lock, so a waiter that has just checked the flag cannot miss the wake-up.
        impl_->letGo = true;
    }
    impl_->released.notify_all();
}

}  // namespace testing_support
