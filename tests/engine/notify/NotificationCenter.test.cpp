/*
 * Posts notifications by name and checks which observers run and in what order. Each observer is
 * known by a target pointer and a name; listen() registers one that adds its number to heard_, and
 * a test compares that list after posting. Delivery happens inside postNotification, so the list
 * can be read as soon as the call returns. The later tests change the observers or post again from
 * within a callback.
 */
#include "engine/notify/NotificationCenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

// Each test posts its own names and removes its observers, since the centre is process-wide.
class NotificationCenterTest : public ::testing::Test {
public:
    void TearDown() override {
        // Removes by target alone, whatever the name. The callbacks hold a pointer to the fixture,
        // so none may outlast the test.
        for (const void* t : targets_) center()->removeAllObservers(t);
    }
    static NotificationCenter* center() { return NotificationCenter::getInstance(); }

    /// A distinct observer identity, removed after the test.
    const void* target(int i) {
        while (static_cast<int>(targets_.size()) <= i) targets_.push_back(&slots_[targets_.size()]);
        // The vector holds copies of addresses, so its growth never alters an identity already
        // handed out.
        return targets_[i];
    }
    /// Observer `i` of `name` that records its number in `heard_`.
    void listen(int i, const std::string& name) {
        center()->addObserver(target(i), name, [this, i] { heard_.push_back(i); });
    }

    std::vector<int> heard_;

private:
    // Only the addresses of the elements are used, one per observer, and the contents are never
    // read. Observer numbers must therefore stay below 16.
    char slots_[16] = {};
    std::vector<const void*> targets_;
};

TEST_F(NotificationCenterTest, DeliversAtOnceToObserversOfTheNameInOrderOfAdding) {
    // Added as 2, 0, 3, so an order by number or by address would not match the expected list.
    listen(2, "notification_update_money");
    listen(0, "notification_update_money");
    listen(1, "notification_update_bonus");
    listen(3, "notification_update_money");
    center()->postNotification("notification_update_money");
    EXPECT_EQ(heard_, (std::vector<int>{2, 0, 3}));
    heard_.clear();
    center()->postNotification("notification_nobody_listens");
    EXPECT_TRUE(heard_.empty());
}

TEST_F(NotificationCenterTest, RemovingByTargetAndName) {
    listen(0, "a");
    listen(0, "b");
    listen(1, "a");
    // Only the pair of target 0 and "a" goes. Posting "a" then reaches 1, and posting "b" still
    // reaches 0.
    center()->removeObserver(target(0), "a");
    center()->postNotification("a");
    center()->postNotification("b");
    EXPECT_EQ(heard_, (std::vector<int>{1, 0}));
    heard_.clear();
    center()->removeAllObservers(target(0));
    center()->postNotification("a");
    center()->postNotification("b");
    EXPECT_EQ(heard_, (std::vector<int>{1}));
}

TEST_F(NotificationCenterTest, AddingTheSameTargetAndNameTwiceDeliversOnce) {
    listen(0, "a");
    listen(0, "a");
    center()->postNotification("a");
    EXPECT_EQ(heard_, (std::vector<int>{0}));
}

TEST_F(NotificationCenterTest, ChangesDuringDelivery) {
    // Observer 1 runs the change; 0 was before it, 2 and 3 after it.
    struct Case {
        const char* what;
        // Gets the fixture as an argument, since the table entries capture nothing and still need
        // target() and listen().
        std::function<void(NotificationCenterTest&)> change;
        std::vector<int> firstPost, secondPost;
    };
    // The change happens while firstPost is being heard. An observer removed before its turn is
    // skipped at once, so "removes all of them" gives 0 and 1 and then nothing. One added
    // meanwhile waits for the second post.
    const Case cases[] = {
        {"removes itself", [](auto& t) { center()->removeObserver(t.target(1), "n"); }, {0, 1, 2, 3}, {0, 2, 3}},
        {"removes a later one", [](auto& t) { center()->removeObserver(t.target(2), "n"); }, {0, 1, 3}, {0, 1, 3}},
        {"removes an earlier one", [](auto& t) { center()->removeAllObservers(t.target(0)); }, {0, 1, 2, 3}, {1, 2, 3}},
        {"removes all of them",
         [](auto& t) {
             for (int i = 0; i < 4; ++i) center()->removeAllObservers(t.target(i));
         },
         {0, 1},
         {}},
        {"adds a new one", [](auto& t) { t.listen(4, "n"); }, {0, 1, 2, 3}, {0, 1, 2, 3, 4}},
        {"removes itself and adds itself back",
         [](auto& t) {
             center()->removeObserver(t.target(1), "n");
             // Adding back puts observer 1 at the end of the order, and it is not called a second
             // time in the current delivery.
             t.listen(1, "n");
         },
         {0, 1, 2, 3},
         {0, 2, 3, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        heard_.clear();
        // Covers number 4 too, which one of the cases adds, so that every case starts with no
        // observers.
        for (int i = 0; i < 5; ++i) center()->removeAllObservers(target(i));
        listen(0, "n");
        bool changed = false;
        // The change runs once, inside the first delivery, from a callback whose
        // captured state must survive its own removal.
        auto state = std::make_shared<std::string>("alive");
        center()->addObserver(target(1), "n", [this, &c, &changed, state] {
            EXPECT_EQ(*state, "alive");
            heard_.push_back(1);
            if (!changed) {
                changed = true;
                c.change(*this);
            }
            EXPECT_EQ(*state, "alive");
        });
        // Leaves the callback's copy as the only owner of the string. With this one kept, the
        // string would survive even if the callback were destroyed while running.
        state.reset();
        // 2 and 3 are added after observer 1, so they are still waiting when the change runs.
        listen(2, "n");
        listen(3, "n");
        center()->postNotification("n");
        EXPECT_EQ(heard_, c.firstPost);
        heard_.clear();
        center()->postNotification("n");
        EXPECT_EQ(heard_, c.secondPost);
    }
}

TEST_F(NotificationCenterTest, PostingFromInsideADelivery) {
    listen(0, "outer");
    center()->addObserver(target(1), "outer", [this] {
        heard_.push_back(1);
        // The inner delivery is complete before the outer one goes on, which puts 2 between 1 and
        // 3.
        center()->postNotification("inner");
    });
    listen(2, "inner");
    listen(3, "outer");
    center()->postNotification("outer");
    EXPECT_EQ(heard_, (std::vector<int>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace engine
