/*
 * Checks both directions between the game and its host: the answer to the exit question coming in
 * through `gameExit`, and exit requests and analytics events going out to the installed bridge.
 */
#include <gtest/gtest.h>

#include "Services/PayManager.h"
#include "Services/UMManager.h"
#include "tests/support/ServicesFixture.h"

namespace {

using HostBoundary = ServicesFixture;

TEST_F(HostBoundary, ExitAnswerEndsTheApplicationOnlyForTwo) {
    struct Case {
        int type;
        bool ends;
    };
    const Case cases[] = {{0, false}, {1, false}, {3, false}, {-2, false}, {2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Drops an end request left by an earlier row, which would otherwise pass for this one's.
        director().reset();
        gameExit(c.type);
        EXPECT_EQ(director().isEndRequested(), c.ends);
    }
}

TEST_F(HostBoundary, CallsReachTheInstalledBridge) {
    PayManager::getInstance()->callExit();
    UMManager::sendUMEvent("ranking_lvs");
    // A null event name must not reach the bridge, so one event is recorded below.
    UMManager::sendUMEvent(nullptr);
    EXPECT_EQ(bridge().exitRequests, 1);
    EXPECT_EQ(bridge().events, (std::vector<std::string>{"ranking_lvs"}));
    EXPECT_EQ(PayManager::getInstance(), PayManager::getInstance());
    // Without a bridge both calls have to return quietly; there is nothing left to compare, so a
    // crash is the failure.
    HostBridge::install(nullptr);
    EXPECT_EQ(HostBridge::current(), nullptr);
    PayManager::getInstance()->callExit();
    UMManager::sendUMEvent("dropped");
}

}  // namespace
