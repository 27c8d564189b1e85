// The controller rig's settle(): queued work that queues more runs to its end in one call, and
// work that never stops queueing fails the test instead of hanging it.

#include "controller_support.h"

#include <QMetaObject>
#include <QObject>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>

namespace orvane::app::testing {
namespace {

// Each way the controller and its adapters hand work to the event loop.
enum class Queue { invocation, zeroTimer };

void later(QObject &target, Queue how, const std::function<void()> &work) {
    switch (how) {
    case Queue::invocation:
        QMetaObject::invokeMethod(&target, work, Qt::QueuedConnection);
        break;
    case Queue::zeroTimer:
        QTimer::singleShot(0, &target, work);
        break;
    }
}

// A chain of `length` steps, each queued by the one before; `ran` counts the steps done.
struct Chain {
    QObject target;
    Queue how;
    int length;
    int ran = 0;
    std::function<void()> step = [this] {
        if (++ran < length)
            later(target, how, step);
    };
    Chain(Queue way, int steps) : how(way), length(steps) {}
    void start() { later(target, how, step); }
};

class SettleChains : public ::testing::TestWithParam<Queue> {};

TEST_P(SettleChains, RunsAChainOfQueuedWorkToItsEnd) {
    ControllerRig rig;
    Chain chain(GetParam(), 40);
    chain.start();
    rig.settle();
    EXPECT_EQ(chain.ran, 40);
}

INSTANTIATE_TEST_SUITE_P(EachQueue, SettleChains,
                         ::testing::Values(Queue::invocation, Queue::zeroTimer));

// EXPECT_NONFATAL_FAILURE takes no locals.
ControllerRig *endlessRig = nullptr;

TEST(Settle, FailsOnWorkThatKeepsQueueingMore) {
    ControllerRig rig;
    Chain chain(Queue::invocation, 1 << 30);
    chain.start();
    endlessRig = &rig;
    EXPECT_NONFATAL_FAILURE(endlessRig->settle(), "still had work");
    endlessRig = nullptr;
    chain.length = 0; // the next step ends it
    QCoreApplication::processEvents();
}

} // namespace
} // namespace orvane::app::testing
