/*
 * Exercises reference counting: a new object carries its creator's reference, autorelease hands
 * that reference to the current pool, and draining gives it up. Destructors bump a counter in the
 * test's own frame, so a death can be checked after the object is gone. The pool outlives a single
 * test, so the fixture drains it before and after each one.
 */
#include "engine/base/Ref.h"

#include <gtest/gtest.h>

namespace {

using engine::AutoreleasePool;
using engine::Ref;
using engine::RefPtr;

class Tracked : public Ref {
public:
    explicit Tracked(int* deaths) : deaths_(deaths) {}
    ~Tracked() override { ++*deaths_; }

private:
    // Must outlive the object: one still pooled when its test returns would write to a dead local
    // during TearDown's drain.
    int* deaths_;
};

// Autoreleases another object from its destructor, as a node releasing children would.
class AutoreleasesOnDeath : public Ref {
public:
    explicit AutoreleasesOnDeath(Ref* other) : other_(other) {}
    ~AutoreleasesOnDeath() override { other_->autorelease(); }

private:
    // Held without a retain; the destructor passes on the creator's reference.
    Ref* other_;
};

class RefTest : public ::testing::Test {
protected:
    void SetUp() override { AutoreleasePool::current().drain(); }
    void TearDown() override { AutoreleasePool::current().drain(); }
};

TEST_F(RefTest, AutoreleasedObjectLivesUntilDrainUnlessRetained) {
    int deaths = 0;
    auto* dropped = new Tracked(&deaths);
    auto* kept = new Tracked(&deaths);
    dropped->autorelease();
    kept->autorelease();
    kept->retain();
    EXPECT_TRUE(AutoreleasePool::current().contains(dropped));
    EXPECT_EQ(deaths, 0);

    AutoreleasePool::current().drain();
    EXPECT_EQ(deaths, 1);
    // Created with 1, raised to 2 by retain, back to 1 by the drain, so the release below destroys
    // it.
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    EXPECT_FALSE(AutoreleasePool::current().contains(kept));
    kept->release();
    EXPECT_EQ(deaths, 2);
}

TEST_F(RefTest, ObjectAutoreleasedDuringDrainWaitsForNextDrain) {
    int deaths = 0;
    auto* later = new Tracked(&deaths);
    (new AutoreleasesOnDeath(later))->autorelease();

    // This drain destroys the wrapper, whose destructor adds `later` to the pool while it is being
    // emptied.
    AutoreleasePool::current().drain();
    EXPECT_EQ(deaths, 0);
    EXPECT_TRUE(AutoreleasePool::current().contains(later));
    AutoreleasePool::current().drain();
    EXPECT_EQ(deaths, 1);
}

TEST_F(RefTest, RefPtrSharesAndReleasesOwnership) {
    int deaths = 0;
    auto* object = new Tracked(&deaths);
    {
        RefPtr<Tracked> a(object);
        object->release();  // the creator's reference; `a` keeps it alive
        RefPtr<Tracked> b = a;
        EXPECT_EQ(object->getReferenceCount(), 2u);
        // Moving transfers the reference: `a` and `c` now hold the two, and `b` is null.
        RefPtr<Tracked> c = std::move(b);
        EXPECT_FALSE(b);
        EXPECT_EQ(object->getReferenceCount(), 2u);
        a.reset();
        EXPECT_EQ(deaths, 0);
    }
    EXPECT_EQ(deaths, 1);
}

struct Initialised : Ref {
    // Stands in for setup that can fail; createObject's argument arrives here and the result
    // decides between null and a pooled object.
    bool init(bool succeed) { return succeed; }
};

TEST_F(RefTest, CreateObjectYieldsNullWhenInitFailsAndAutoreleasesOnSuccess) {
    EXPECT_EQ(engine::createObject<Initialised>(false), nullptr);
    Initialised* made = engine::createObject<Initialised>(true);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(AutoreleasePool::current().contains(made));
}

}  // namespace
