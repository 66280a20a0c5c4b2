/*
 * Follows reference counts step by step: createWithInit leaves a new object's first reference with
 * the autorelease pool, RefPtr owners add and drop references of their own, and Probe::alive shows
 * the moment of deletion. The counter is static and shared by the tests, so a test has to bring it
 * back to 0 for the exact numbers of the next one to hold.
 */
#include "engine/base/ref.h"

#include <gtest/gtest.h>

#include "engine/base/autorelease_pool.h"
#include "engine/base/create.h"
#include "engine/base/ref_ptr.h"

namespace {

// Counts live instances so a test sees exactly when deletion happens.
struct Probe : engine::Ref {
    static inline int alive = 0;
    bool ok = true;
    Probe() { ++alive; }
    ~Probe() override { --alive; }
    bool init(bool succeed) { return ok = succeed; }
};

TEST(Ref, PoolHoldsTheCreatorsReferenceUntilDrained) {
    engine::AutoreleasePool::current().drain();
    Probe* kept = engine::createWithInit<Probe>(true);
    Probe* dropped = engine::createWithInit<Probe>(true);
    ASSERT_NE(kept, nullptr);
    // This one reference is the pool's. With retain kept goes to 2 and the drain takes it back to
    // 1, while dropped falls from 1 to 0 and is deleted.
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->retain();  // a parent or a member takes it
    EXPECT_EQ(Probe::alive, 2);
    engine::AutoreleasePool::current().drain();
    EXPECT_EQ(Probe::alive, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    (void)dropped;
    kept->release();
    EXPECT_EQ(Probe::alive, 0);
}

TEST(Ref, FailedInitDeletesAndReturnsNull) {
    engine::AutoreleasePool::current().drain();
    EXPECT_EQ(engine::createWithInit<Probe>(false), nullptr);
    EXPECT_EQ(Probe::alive, 0);
    EXPECT_EQ(engine::AutoreleasePool::current().size(), 0u);
}

TEST(RefPtr, RetainsAcrossCopiesMovesAndSelfAssignment) {
    auto* p = new Probe();  // count 1, ours
    {
        engine::RefPtr<Probe> a(p);
        engine::RefPtr<Probe> b = a;
        EXPECT_EQ(p->getReferenceCount(), 3u);
        // The move hands b's reference over to c, so the three owners are now the creator, a and
        // c.
        engine::RefPtr<Probe> c = std::move(b);
        EXPECT_EQ(p->getReferenceCount(), 3u);
        a = a.get();  // re-pointing at the same object must not free it
        EXPECT_EQ(p->getReferenceCount(), 3u);
        c = nullptr;
        EXPECT_EQ(p->getReferenceCount(), 2u);
    }
    EXPECT_EQ(Probe::alive, 1);
    p->release();
    EXPECT_EQ(Probe::alive, 0);
}

}  // namespace
