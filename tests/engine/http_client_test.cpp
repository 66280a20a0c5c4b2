/*
 * Checks how the HTTP client carries a reply from a transport to its caller. A request goes to the
 * transport, the reply may pass through a prepare step on the worker thread, and a task posted to
 * the loop then runs the completion and lets go of the request's owner. A queue that runs only
 * when told stands for the loop, so the tests can look at the state between arrival and delivery.
 * Some tests use a local server and the default transport, the others a scripted transport that
 * answers on command.
 */
#include "engine/platform/http_client.h"

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/base/ref.h"
#include "engine/platform/http_curl_transport.h"
#include "engine/platform/http_scripted_transport.h"
#include "http_test_server.h"

namespace {

using engine::HttpResponse;

// A stand-in engine loop: tasks posted from any thread run when the test says.
class TaskQueue {
  public:
    // The returned function keeps a pointer to this queue, so the queue must outlive the users of
    // the poster. The tests declare it before the client, which makes it the last of the two to be
    // destroyed.
    engine::HttpClient::Poster poster() {
        return [this](std::function<void()> task) {
            std::lock_guard<std::mutex> lock(mutex_);
            tasks_.push_back(std::move(task));
        };
    }
    // Takes the whole queue under the lock and runs it unlocked. A task posted during the run
    // waits for the next call and is not in the returned count.
    int runAll() {
        std::deque<std::function<void()>> now;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            now.swap(tasks_);
        }
        for (auto& t : now) {
            t();
        }
        return static_cast<int>(now.size());
    }
    size_t size() {
        std::lock_guard<std::mutex> lock(mutex_);
        return tasks_.size();
    }

  private:
    std::mutex mutex_;
    std::deque<std::function<void()>> tasks_;
};

// Reports its own destruction through a flag, which has to outlive the object. This lets a test
// see the moment the last reference is dropped.
class Owner : public engine::Ref {
  public:
    explicit Owner(bool* deleted) : deleted_(deleted) {}
    ~Owner() override { *deleted_ = true; }

  private:
    bool* deleted_;
};

engine::HttpRequest getRequest(std::string url) {
    engine::HttpRequest r;
    r.url = std::move(url);
    r.method = engine::HttpMethod::Get;
    return r;
}

TEST(HttpClient, CompletionRunsOnTheLoopThreadAndKeepsItsOwnerAlive) {
    testing_http::TestServer server;
    TaskQueue loop;
    engine::HttpClient client;
    client.setPoster(loop.poster());
    bool deleted = false;
    auto* owner = new Owner(&deleted);
    std::thread::id ranOn;
    HttpResponse got;
    client.send(getRequest(server.url("/ok")), owner, [&](const HttpResponse& r) {
        ranOn = std::this_thread::get_id();
        got = r;
        EXPECT_FALSE(deleted);
    });
    owner->release();  // the game lets go; the pending request still holds it
    EXPECT_FALSE(deleted);
    // The reply comes from another thread, so this polls for up to 500 x 10 ms = 5 s until its
    // task is queued. Nothing is run yet, so the checks that follow see the state before delivery.
    for (int i = 0; i < 500 && loop.size() == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(deleted);
    EXPECT_EQ(got.status, -1);  // nothing ran on the worker
    EXPECT_EQ(loop.runAll(), 1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_TRUE(got.succeeded);
    EXPECT_EQ(got.body, "hello");
    EXPECT_TRUE(deleted);  // released right after delivery
    EXPECT_EQ(client.waiting(), 0u);
}

TEST(HttpClient, APrepareStepReadsTheReplyOnTheWorkerBeforeTheLoopRunsTheCompletion) {
    testing_http::TestServer server;
    TaskQueue loop;
    engine::HttpClient client;
    client.setPoster(loop.poster());
    std::thread::id preparedOn;
    size_t prepared = 0;
    // The completion is passed before the prepare step, though the prepare step runs first. What
    // it stores in the reply's prepared field is what the completion reads.
    client.send(
        getRequest(server.url("/ok")), nullptr,
        [&](const HttpResponse& r) {
            // The pointer form of any_cast gives null when the value is absent or of another type,
            // so a skipped prepare step shows up as 0 instead of an exception.
            const auto* length = std::any_cast<size_t>(&r.prepared);
            prepared = length ? *length : 0;
        },
        [&](HttpResponse& r) {
            preparedOn = std::this_thread::get_id();
            r.prepared = r.body.size();
        });
    for (int i = 0; i < 500 && loop.size() == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Done before the completion was queued, and not on the loop's thread.
    EXPECT_NE(preparedOn, std::thread::id());
    EXPECT_NE(preparedOn, std::this_thread::get_id());
    EXPECT_EQ(loop.runAll(), 1);
    EXPECT_EQ(prepared, 5u);  // "hello"
}

TEST(HttpClient, CancelledRequestsReleaseTheirOwnersAndNeverComplete) {
    TaskQueue loop;
    engine::HttpClient client;
    client.setPoster(loop.poster());
    auto scripted = std::make_unique<engine::ScriptedHttpTransport>();
    // The raw pointer is taken before ownership moves to the client; it is good for as long as the
    // client keeps this transport.
    auto* transport = scripted.get();
    client.setTransport(std::move(scripted));
    bool deleted = false;
    auto* owner = new Owner(&deleted);
    int calls = 0;
    client.send(getRequest("https://server.invalid/a"), owner,
                [&](const HttpResponse&) { ++calls; });
    owner->release();
    // Answering before the cancel puts the reply task into the loop's queue, so the cancel has to
    // hold even against a reply that is already on its way.
    EXPECT_TRUE(transport->answer(engine::ScriptedHttpTransport::ok("late")));
    client.cancelAll();
    // The test gave up its reference above, so the cancel drops the last one at once, without the
    // loop having to run.
    EXPECT_TRUE(deleted);
    loop.runAll();  // the reply was already queued; it finds nobody waiting
    EXPECT_EQ(calls, 0);
}

TEST(HttpClient, ScriptedTransportLogsRequestsAndAnswersWhenTold) {
    TaskQueue loop;
    engine::HttpClient client;
    client.setPoster(loop.poster());
    auto scripted = std::make_unique<engine::ScriptedHttpTransport>();
    auto* transport = scripted.get();
    client.setTransport(std::move(scripted));
    // One answer is scripted ahead, so the first request takes it straight away and the second
    // stays waiting until answer is called.
    transport->script(engine::ScriptedHttpTransport::failure("timed out"));
    std::vector<std::string> results;
    auto note = [&](const HttpResponse& r) {
        // Body and error are joined without a gap: "0 503 xHTTP status 503" is not succeeded,
        // status 503, body "x" and then the error text. A reply with an error status thus keeps
        // its body.
        results.push_back(std::to_string(r.succeeded) + " " + std::to_string(r.status) + " " +
                          r.body + r.error);
    };
    engine::HttpRequest post;
    post.url = "https://server.invalid/login";
    post.headers = {"Content-Type: application/x-www-form-urlencoded"};
    post.body = "id=1";
    client.send(post, nullptr, note);
    client.send(getRequest("https://server.invalid/b"), nullptr, note);
    EXPECT_EQ(loop.runAll(), 1);
    EXPECT_EQ(results, (std::vector<std::string>{"0 -1 timed out"}));
    EXPECT_EQ(transport->waiting(), 1u);
    transport->answer(engine::ScriptedHttpTransport::ok("x", 503));
    EXPECT_TRUE(results.size() == 1u);  // not before the loop runs
    loop.runAll();
    EXPECT_EQ(results.back(), "0 503 xHTTP status 503");
    ASSERT_EQ(transport->requests().size(), 2u);
    EXPECT_EQ(transport->requests()[0].body, "id=1");
    EXPECT_EQ(transport->requests()[0].headers.size(), 1u);
}

TEST(HttpClient, ReplyPostedAfterTheClientIsGoneIsDropped) {
    TaskQueue loop;
    int calls = 0;
    {
        engine::HttpClient client;
        client.setPoster(loop.poster());
        auto scripted = std::make_unique<engine::ScriptedHttpTransport>();
        scripted->script(engine::ScriptedHttpTransport::ok("x"));
        client.setTransport(std::move(scripted));
        // The scripted answer queues its reply during send, and the client is destroyed at the
        // closing brace. The queue and the counter live outside the block, so the leftover task
        // can still run and must find out that its client is gone.
        client.send(getRequest("https://server.invalid/"), nullptr,
                    [&](const HttpResponse&) { ++calls; });
    }
    loop.runAll();
    EXPECT_EQ(calls, 0);
}

}  // namespace
