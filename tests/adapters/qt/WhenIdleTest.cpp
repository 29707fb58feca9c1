// A call left for the game's thread's idle moment: after the events already waiting, once, and
// never once its context is gone.
#include "adapters/qt/WhenIdle.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

using namespace velmo;

namespace {

void RunEventsFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

TEST(WhenIdleTest, RunsOnceAfterTheEventsWaitingAndNotWithoutItsContext) {
    std::vector<std::string> calls;
    QObject context;
    auto gone = std::make_unique<QObject>();
    CallWhenIdle(*gone, [&] { calls.push_back("gone"); });
    CallWhenIdle(context, [&] { calls.push_back("idle"); });
    for (const char* name : {"first", "second"})
        QMetaObject::invokeMethod(
            &context, [&calls, name] { calls.push_back(name); }, Qt::QueuedConnection);
    gone.reset();
    EXPECT_TRUE(calls.empty()) << "not at once";
    RunEventsFor(30);
    RunEventsFor(30);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "idle"}));
}

}  // namespace
