/*
 * Runs the curl transport against a small local server and checks what each outcome looks like to
 * the caller. A request is started with a callback, the transfer runs in the background, and a
 * single response brings back success, status, body and error text. The tests also cover the size
 * bound on replies, the bytes sent by a POST, parallel requests, the URL rule and destruction
 * during a transfer.
 */
#include "engine/platform/http_curl_transport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "http_test_server.h"

namespace {

using engine::CurlHttpTransport;
using engine::HttpMethod;
using engine::HttpRequest;
using engine::HttpResponse;

HttpRequest get(std::string url) {
    HttpRequest r;
    r.url = std::move(url);
    r.method = HttpMethod::Get;
    return r;
}

// Turns the callback into a blocking call. The callback refers to the local promise, so this must
// not return before the callback has run: a wait beyond 20 s records a failure, but get still goes
// on waiting for the value.
HttpResponse fetch(CurlHttpTransport& transport, HttpRequest request) {
    std::promise<HttpResponse> promise;
    auto future = promise.get_future();
    transport.start(std::move(request), [&](HttpResponse r) { promise.set_value(std::move(r)); });
    EXPECT_EQ(future.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    return future.get();
}

struct Case {
    const char* name;
    std::string url;
    bool succeeded;
    long status;
    std::string body;
    long totalMs = 10000;
};

TEST(CurlTransport, OutcomesAgainstARealServer) {
    testing_http::TestServer server;
    // Nothing listens on this port, so the connection is refused and no HTTP status ever arrives.
    std::string refused =
        "http://127.0.0.1:" + std::to_string(testing_http::TestServer::closedPort());
    // A server that answers with an error still delivers its status and body, just without
    // success. When no full answer comes, as with the refused connection or the 300 ms limit on
    // the slow page, the status is -1 and the body empty.
    const Case cases[] = {
        {"success", server.url("/ok"), true, 200, "hello"},
        {"error status", server.url("/error"), false, 500, "oops"},
        {"not found", server.url("/nothing"), false, 404, "none"},
        {"refused", refused + "/ok", false, -1, ""},
        {"timeout", server.url("/slow"), false, -1, "", 300},
        {"large body", server.url("/large"), true, 200, testing_http::TestServer::largeBody()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurlHttpTransport transport(engine::HttpTimeouts{.connectMs = 2000, .totalMs = c.totalMs});
        HttpResponse r = fetch(transport, get(c.url));
        EXPECT_EQ(r.succeeded, c.succeeded);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.body.size(), c.body.size());
        // Compared as a plain condition so that a mismatch does not print the whole large body;
        // the size check before it gives the useful numbers.
        EXPECT_TRUE(r.body == c.body);
        EXPECT_EQ(r.error.empty(), c.succeeded) << r.error;
    }
}

// A misbehaving server cannot make the reply grow without end: past the bound the request
// fails and holds nothing; up to it the body comes whole.
TEST(CurlTransport, AReplyPastTheBoundFailsAndKeepsNothing) {
    testing_http::TestServer server;
    const size_t size = testing_http::TestServer::largeBody().size();
    // The bound is inclusive: a body of exactly size bytes passes, while a bound one byte lower
    // fails the request and leaves the body empty, not cut short.
    for (const size_t bound : {size - 1, size, size_t(1) << 10}) {
        SCOPED_TRACE(bound);
        CurlHttpTransport transport(engine::HttpTimeouts{}, bound);
        HttpResponse r = fetch(transport, get(server.url("/large")));
        EXPECT_EQ(r.succeeded, bound >= size) << r.error;
        EXPECT_EQ(r.body.size(), bound >= size ? size : 0);
        if (bound < size) {
            EXPECT_NE(r.error.find("longer than " + std::to_string(bound)), std::string::npos)
                << r.error;
        }
    }
}

TEST(CurlTransport, PostSendsTheHeaderLinesAndTheRawBody) {
    testing_http::TestServer server;
    CurlHttpTransport transport;
    std::string body = "id=a%26b&pass=x y&\xe4\xb8\xad";  // sent as given, no re-encoding
    HttpRequest post;
    post.url = server.url("/echo");
    post.headers = {"Content-Type: application/x-www-form-urlencoded"};
    post.body = body;
    HttpResponse r = fetch(transport, post);
    EXPECT_TRUE(r.succeeded);
    EXPECT_EQ(r.body, body);
    auto got = server.received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(got[0].body, body);
    int contentType = 0;
    for (const std::string& h : got[0].headers) {
        // Adds 1 for each line that matches in full, so the final count catches a header that is
        // missing as well as one sent twice.
        contentType += h == "Content-Type: application/x-www-form-urlencoded";
    }
    EXPECT_EQ(contentType, 1);

    // A body above a megabyte goes out without the transport's "Expect" round trip.
    post.body = std::string(2 << 20, 'x');
    // 2 << 20 is 2,097,152 bytes. For a body this large libcurl would by default add an "Expect:
    // 100-continue" header and wait for the server's go-ahead.
    r = fetch(transport, post);
    EXPECT_EQ(r.body.size(), post.body.size());
    got = server.received();
    ASSERT_EQ(got.size(), 2u);
    for (const std::string& h : got[1].headers) {
        // With a start position of 0, rfind can match only at the beginning, so a result of 0
        // means that the line starts with "Expect".
        EXPECT_NE(h.rfind("Expect", 0), 0u) << h;
    }
}

TEST(CurlTransport, ManyRequestsAtOnceAllComplete) {
    testing_http::TestServer server;
    CurlHttpTransport transport;
    std::mutex m;
    int done = 0;
    for (int i = 0; i < 8; ++i) {
        transport.start(get(server.url("/ok")), [&](HttpResponse r) {
            // The callbacks run off the test's thread, so the counter is changed and read under
            // the mutex.
            std::lock_guard<std::mutex> lock(m);
            done += r.succeeded;
        });
    }
    // Polls for up to 200 x 20 ms = 4 s. The lock is dropped before each sleep, or the callbacks
    // could not count themselves in.
    for (int i = 0; i < 200; ++i) {
        {
            std::lock_guard<std::mutex> lock(m);
            if (done == 8) {
                break;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::lock_guard<std::mutex> lock(m);
    EXPECT_EQ(done, 8);
}

TEST(CurlTransport, PlainHttpOnlyForLoopbackAndNoOtherSchemes) {
    // Plain http needs a host that is loopback as a whole: 127.0.0.1.example.invalid merely begins
    // like one and is refused. Other schemes are refused even for a loopback address.
    const std::pair<const char*, bool> urls[] = {
        {"https://example.invalid/api", true},
        {"http://127.0.0.1:8080/x", true},
        {"http://localhost/x", true},
        {"http://[::1]:9/x", true},
        {"http://example.invalid/api", false},
        {"http://127.0.0.1.example.invalid/", false},
        {"ftp://127.0.0.1/x", false},
        {"file:///etc/passwd", false},
        {"not a url", false},
    };
    for (const auto& [url, allowed] : urls) {
        std::string why;
        EXPECT_EQ(CurlHttpTransport::allowedUrl(url, &why), allowed) << url;
        // A reason is written exactly when the URL is refused.
        EXPECT_EQ(why.empty(), allowed) << url;
    }
    CurlHttpTransport transport;
    // start applies the same rule, and the refusal comes through the callback as a failed
    // response; without that call fetch would wait forever.
    HttpResponse r = fetch(transport, get("http://example.invalid/api"));
    EXPECT_FALSE(r.succeeded);
    EXPECT_EQ(r.status, -1);
    EXPECT_NE(r.error.find("loopback"), std::string::npos);
}

TEST(CurlTransport, DestroyingItAbortsRunningTransfersWithoutCallingBack) {
    testing_http::TestServer server;
    bool called = false;
    {
        CurlHttpTransport transport;
        transport.start(get(server.url("/slow")), [&](HttpResponse) { called = true; });
        // Gives the transfer time to get under way, so the destructor meets a running request and
        // not one that has yet to start.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // The flag outlives the transport, and the destructor has finished by now, so a callback made
    // while shutting down would be seen here.
    EXPECT_FALSE(called);
}

}  // namespace
