/*
 * Checks both directions of the bridge between the engine and its host. Outgoing calls look up a
 * handler by class, method name and signature and run it at once on the caller's thread, while
 * incoming calls are handed to a poster and run later, when the loop thread works through its
 * queue. A recorder can fill the handler table in place of a real host and log what was called.
 */
#include "engine/platform/host_bridge.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/host_bridge_recorder.h"

namespace {

using engine::HostArgument;

constexpr const char* kActivity = "host/AppActivity";

TEST(HostBridge, CallsFindMethodsByClassNameAndSignature) {
    engine::HostBridge bridge;
    std::vector<std::string> seen;
    bridge.registerStaticMethod(kActivity, "openTwitter", "(Ljava/lang/String;Ljava/lang/String;)V",
                                [&](const std::vector<HostArgument>& args) {
                                    // at throws when an argument is missing and std::get throws
                                    // when it holds another type, so the handler relies on the
                                    // caller passing values that fit the signature.
                                    seen.push_back(std::get<std::string>(args.at(0)) + "|" +
                                                   std::get<std::string>(args.at(1)));
                                });
    bridge.registerStaticMethod(
        kActivity, "setBanner", "(Z)V", [&](const std::vector<HostArgument>& args) {
            seen.push_back(std::get<bool>(args.at(0)) ? "banner on" : "off");
        });
    EXPECT_TRUE(bridge.callStaticMethod(kActivity, "openTwitter",
                                        "(Ljava/lang/String;Ljava/lang/String;)V",
                                        {std::string("text url"), std::string("")}));
    EXPECT_TRUE(bridge.callStaticMethod(kActivity, "setBanner", "(Z)V", {true}));

    // Any part that differs is a failed lookup, and a failed lookup does nothing.
    const std::tuple<const char*, const char*, const char*> absent[] = {
        {kActivity, "openTwitter", "(Ljava/lang/String;)V"},
        {kActivity, "openUrl", "(Ljava/lang/String;)V"},
        {"host/OtherActivity", "setBanner", "(Z)V"},
    };
    // Each entry misses by one part: the first by its signature, the second by its method name and
    // the third by its class.
    for (const auto& [cls, name, sig] : absent) {
        EXPECT_FALSE(bridge.hasStaticMethod(cls, name, sig)) << name << sig;
        EXPECT_FALSE(bridge.callStaticMethod(cls, name, sig, {std::string("x")})) << name << sig;
    }
    bridge.unregisterStaticMethod(kActivity, "setBanner", "(Z)V");
    EXPECT_FALSE(bridge.callStaticMethod(kActivity, "setBanner", "(Z)V", {true}));
    // The second argument was empty, so the first entry ends at the separator. Just two entries
    // show that none of the failed calls reached a handler.
    EXPECT_EQ(seen, (std::vector<std::string>{"text url|", "banner on"}));
}

TEST(HostBridge, HandlerMayRemoveItselfWhileRunning) {
    engine::HostBridge bridge;
    int calls = 0;
    bridge.registerStaticMethod(kActivity, "openAd", "()V", [&](const std::vector<HostArgument>&) {
        ++calls;
        // This drops the table entry of the handler that is running. The bridge has to keep the
        // callable alive until it returns, or its captures would be destroyed in the middle of the
        // call.
        bridge.clearStaticMethods();
    });
    EXPECT_TRUE(bridge.callStaticMethod(kActivity, "openAd", "()V"));
    EXPECT_FALSE(bridge.callStaticMethod(kActivity, "openAd", "()V"));
    EXPECT_EQ(calls, 1);
}

TEST(HostBridge, RecorderStandsInForTheHostAndCanMakeAMethodAbsent) {
    engine::HostBridge bridge;
    // The test registers no handlers itself, so the calls below succeed through those the recorder
    // puts into the bridge.
    engine::HostCallRecorder host(bridge);
    const char* cls = engine::kHostActivityClass;
    EXPECT_TRUE(bridge.callStaticMethod(cls, "openUrl", "(Ljava/lang/String;)V",
                                        {std::string("https://example.invalid/")}));
    EXPECT_TRUE(bridge.callStaticMethod(cls, "setBanner", "(Z)V", {true}));
    host.setPresent("openMovieAd", false);
    EXPECT_FALSE(bridge.callStaticMethod(cls, "openMovieAd", "()V"));
    host.setPresent("openMovieAd", true);
    EXPECT_TRUE(bridge.callStaticMethod(cls, "openMovieAd", "()V"));
    // Four calls were made, but the one to openMovieAd while it was absent found no handler and
    // left no record.
    ASSERT_EQ(host.calls().size(), 3u);
    EXPECT_EQ(host.calls()[0].method, "openUrl");
    EXPECT_EQ(std::get<std::string>(host.calls()[0].args.at(0)), "https://example.invalid/");
    EXPECT_EQ(host.calls()[1].signature, "(Z)V");
    EXPECT_EQ(std::get<bool>(host.calls()[1].args.at(0)), true);
    EXPECT_EQ(host.calls()[2].method, "openMovieAd");
}

TEST(HostBridge, InboundCallsFromAnyThreadRunOnTheLoopThreadInOrder) {
    std::mutex m;
    std::deque<std::function<void()>> queue;
    engine::HostBridge bridge;
    // The poster runs on the thread of whoever calls in, here the host thread, so the queue is
    // guarded by a mutex.
    bridge.setPoster([&](std::function<void()> task) {
        std::lock_guard<std::mutex> lock(m);
        queue.push_back(std::move(task));
    });
    std::vector<std::string> ran;
    std::thread::id loopThread = std::this_thread::get_id();
    for (const char* name : {"MovieAdClose", "gameEndJni"}) {
        // name is captured by value because the loop variable is gone by the time the handler
        // runs; a reference would dangle.
        bridge.setNativeMethod(name, [&, name] {
            EXPECT_EQ(std::this_thread::get_id(), loopThread);
            ran.emplace_back(name);
        });
    }
    std::thread host([&] {
        bridge.callNativeFromHost("MovieAdClose");
        // No handler has this name, so the call must leave nothing in ran and must not disturb the
        // calls around it.
        bridge.callNativeFromHost("unknownNative");
        bridge.callNativeFromHost("MovieAdClose");
        bridge.callNativeFromHost("gameEndJni");
    });
    // Once the thread is joined, all four calls have returned, so the queue is complete and an
    // empty ran means that they were only posted.
    host.join();
    EXPECT_TRUE(ran.empty());  // nothing runs on the host's thread
    std::deque<std::function<void()>> now;
    {
        std::lock_guard<std::mutex> lock(m);
        // The tasks are taken out under the lock and run without it, so a task that posts again
        // would not block on the mutex its own thread holds.
        now.swap(queue);
    }
    for (auto& task : now) {
        task();
    }
    // Two calls of the same name stay two runs; they are not merged.
    EXPECT_EQ(ran, (std::vector<std::string>{"MovieAdClose", "MovieAdClose", "gameEndJni"}));
}

}  // namespace
