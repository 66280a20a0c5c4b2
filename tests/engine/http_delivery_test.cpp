/*
 * Checks when, and on which thread, work from outside the engine reaches engine-side callbacks.
 * HTTP completions and host calls wait in the director's queue, and the tests move time by hand
 * with stepFrames, so a callback can run only where a test steps a frame. Frame counts, thread ids
 * and call order recorded inside the callbacks show when each one ran.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/platform/host_bridge.h"
#include "engine/platform/http_client.h"
#include "engine/platform/http_curl_transport.h"
#include "engine/platform/http_scripted_transport.h"
#include "engine/scene/node.h"
#include "http_test_server.h"
#include "tests/support/engine_harness.h"

namespace {

engine::HttpRequest getRequest(std::string url) {
    engine::HttpRequest r;
    r.url = std::move(url);
    r.method = engine::HttpMethod::Get;
    return r;
}

// Completions and inbound host calls go through the director's queue: step 2 of a later frame,
// held while the loop is stopped.
class DirectorDelivery : public ::testing::Test {
  protected:
    testing_support::EngineHarness harness;
};

TEST_F(DirectorDelivery, RealReplyArrivesInALaterFrameAndNotWhileStopped) {
    testing_http::TestServer server;
    engine::HttpClient client;
    auto* owner = engine::Node::create();
    harness.scene()->addChild(owner);
    uint64_t deliveredAt = 0;
    engine::HttpResponse got;
    uint64_t sentAt = harness.director().getFrameCount();
    // The callback writes to locals by reference, so the frame that delivers it has to be stepped
    // before this test body ends.
    client.send(getRequest(server.url("/ok")), owner, [&](const engine::HttpResponse& r) {
        deliveredAt = harness.director().getFrameCount();
        got = r;
    });
    owner->removeFromParent();           // only the request keeps it now
    harness.director().stopAnimation();  // the app goes to the background
    // Real network I/O finishes at its own pace, so poll for up to 500 x 10 ms = 5 s until the
    // completion is queued. Stepping frames here would prove nothing about delivery while stopped.
    for (int i = 0; i < 500 && harness.director().pendingTaskCount() == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(harness.director().pendingTaskCount(), 1u);
    harness.stepFrames(5);  // stopped: no frames, no delivery
    // Still the initial 0: the reply is in the queue but its callback has not run.
    EXPECT_EQ(deliveredAt, 0u);
    harness.director().startAnimation();
    harness.stepFrames(1);
    EXPECT_GT(deliveredAt, sentAt);
    EXPECT_TRUE(got.succeeded);
    EXPECT_EQ(got.body, "hello");
    EXPECT_EQ(client.waiting(), 0u);
}

TEST_F(DirectorDelivery, ScriptedReplyIsServedAtTheStartOfTheNextFrame) {
    engine::HttpClient client;
    auto scripted = std::make_unique<engine::ScriptedHttpTransport>();
    // The client takes ownership below; this raw pointer is kept to answer by hand and is usable
    // only while the client holds the transport.
    auto* transport = scripted.get();
    client.setTransport(std::move(scripted));
    std::vector<std::string> order;
    auto* node = engine::Node::create();
    harness.scene()->addChild(node);
    node->schedule([&](float) { order.push_back("timer"); }, 0, "tick");
    client.send(getRequest("https://server.invalid/login"), nullptr,
                [&](const engine::HttpResponse& r) { order.push_back("reply " + r.body); });
    // Lets the request go out and the timer start ticking; the ticks logged so far are then
    // dropped so that only the next frame is compared.
    harness.stepFrames(2);
    order.clear();
    transport->answer(engine::ScriptedHttpTransport::ok("mail"));
    // Answering must not call back on the spot, only from the next frame.
    EXPECT_TRUE(order.empty());
    harness.stepFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"reply mail", "timer"}));
}

TEST_F(DirectorDelivery, InboundHostCallRunsOnTheEngineThreadInAFrame) {
    engine::HostBridge bridge;
    std::thread::id ranOn;
    uint64_t ranAt = 0;
    bridge.setNativeMethod("MovieAdClose", [&] {
        ranOn = std::this_thread::get_id();
        ranAt = harness.director().getFrameCount();
    });
    harness.director().stopAnimation();
    std::thread host([&] { bridge.callNativeFromHost("MovieAdClose"); });
    // Joining first means the host's call has returned before any frame is stepped, so a zero
    // count below comes from the stopped loop and not from a slow thread.
    host.join();
    harness.stepFrames(3);
    EXPECT_EQ(ranAt, 0u);
    harness.director().startAnimation();
    harness.stepFrames(1);
    // The test thread steps the frames, so it stands for the engine thread; the host thread had
    // another id.
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_GT(ranAt, 0u);
}

}  // namespace
