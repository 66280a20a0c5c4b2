/*
 * Serves canned HTTP replies over real loopback sockets. The constructor binds, listens and starts
 * an accept thread; that thread starts one more per connection, which reads one request, records
 * it under the mutex, answers by path and closes. The destructor raises the stop flag that the
 * accept loop and the slow route poll, then joins the accept thread, which itself joins the
 * connection threads.
 */
#include "http_test_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>

namespace testing_http {

namespace {

// Binds to port 0, which lets the system pick a free port, then reads the chosen number back with
// getsockname. The caller owns the returned descriptor.
int bindLoopback(int* port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    *port = ntohs(addr.sin_port);
    return fd;
}

// One send may take only part of the data, so it loops until all is out. MSG_NOSIGNAL turns a
// client that hung up into an error return; otherwise SIGPIPE would end the test process.
void sendAll(int fd, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return;
        }
        sent += static_cast<size_t>(n);
    }
}

std::string reply(int status, const std::string& body) {
    std::ostringstream out;
    out << "HTTP/1.1 " << status << (status == 200 ? " OK" : " Error") << "\r\n"
        << "Content-Length: " << body.size() << "\r\nConnection: close\r\n\r\n"
        << body;
    return out.str();
}

}  // namespace

TestServer::TestServer() {
    listenFd_ = bindLoopback(&port_);
    ::listen(listenFd_, 8);
    // Started last: the port is known and the socket already listens, so a client may connect as
    // soon as the constructor returns.
    thread_ = std::thread([this] { serve(); });
}

TestServer::~TestServer() {
    stop_ = true;
    // Join before closing, as the accept thread still polls the listening socket until it sees the
    // flag.
    thread_.join();
    ::close(listenFd_);
}

std::string TestServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<ReceivedRequest> TestServer::received() {
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
}

std::string TestServer::largeBody() {
    // Built once, on first use, from "0,1,2," and so on up to at least 3 MiB. As the numbers keep
    // changing, a lost, repeated or swapped chunk shows in a comparison.
    static const std::string body = [] {
        std::string b;
        b.reserve(3 << 20);
        for (int i = 0; b.size() < (3u << 20); ++i) {
            b += std::to_string(i) + ",";
        }
        return b;
    }();
    return body;
}

int TestServer::closedPort() {
    int port = 0;
    int fd = bindLoopback(&port);
    ::close(fd);
    return port;
}

void TestServer::serve() {
    while (!stop_) {
        pollfd p{listenFd_, POLLIN, 0};
        // The 50 ms timeout brings the loop back to check the stop flag; a bare accept would block
        // until another client came.
        if (::poll(&p, 1, 50) <= 0) {
            continue;
        }
        int fd = ::accept(listenFd_, nullptr, nullptr);
        if (fd >= 0) {
            connections_.emplace_back([this, fd] {
                handle(fd);
                ::close(fd);
            });
        }
    }
    // Only this thread touches the list of connection threads, so it needs no lock.
    for (std::thread& t : connections_) {
        t.join();
    }
}

void TestServer::handle(int fd) {
    std::string data;
    char buf[4096];
    size_t headerEnd = std::string::npos;
    size_t length = 0;
    for (;;) {
        // The 4 is the blank-line separator. With headers of 50 bytes and a body of 5, reading
        // ends once 59 bytes are in.
        if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + length) {
            break;
        }
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        // The client closed or failed before a whole request came: nothing is recorded or
        // answered.
        if (n <= 0) {
            return;
        }
        data.append(buf, static_cast<size_t>(n));
        // Searches all the data so far, not just the new chunk, since the separator may be split
        // between two reads.
        if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != data.npos) {
            std::string head = data.substr(0, headerEnd);
            for (const char* key : {"Content-Length: ", "content-length: "}) {
                size_t at = head.find(key);
                if (at != std::string::npos) {
                    length = std::strtoul(head.c_str() + at + std::string(key).size(), nullptr, 10);
                }
            }
        }
    }
    ReceivedRequest req;
    std::istringstream head(data.substr(0, headerEnd));
    std::string line;
    std::getline(head, line);
    std::istringstream first(line);
    first >> req.method >> req.path;
    while (std::getline(head, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        req.headers.push_back(line);
    }
    // At most the announced length is taken; without a length header the body is empty.
    req.body = data.substr(headerEnd + 4, length);
    {
        // Recorded before the reply goes out, so a test that has its answer also finds the request
        // in received(). The lock ends here and is not held through the slow route.
        std::lock_guard<std::mutex> lock(mutex_);
        received_.push_back(req);
    }
    if (req.path == "/ok") {
        sendAll(fd, reply(200, "hello"));
    } else if (req.path == "/echo") {
        sendAll(fd, reply(200, req.body));
    } else if (req.path == "/error") {
        sendAll(fd, reply(500, "oops"));
    } else if (req.path == "/slow") {
        // 40 x 50 ms makes the two seconds, cut into short naps so that a stopping server need not
        // wait them all out.
        for (int i = 0; i < 40 && !stop_; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        sendAll(fd, reply(200, "late"));
    } else if (req.path == "/large") {
        sendAll(fd, reply(200, largeBody()));
    } else {
        sendAll(fd, reply(404, "none"));
    }
}

}  // namespace testing_http
