#include "shell/ui_thread_steps.h"

#include <QCoreApplication>
#include <QThread>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

// Lets the UI thread's events run until done is set (bounded, so a fault shows as a failure).
void processEventsUntil(const std::atomic<bool>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done && std::chrono::steady_clock::now() < end)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

TEST(UiThreadSteps, RunsAWorkersStepOnTheUiThreadAndReturnsAfterIt) {
    shell::UiThreadSteps steps;
    QThread* stepThread = nullptr;
    std::atomic<bool> returned{false};
    bool ranBeforeReturn = false;
    std::thread worker([&] {
        steps.run([&] { stepThread = QThread::currentThread(); });
        ranBeforeReturn = stepThread != nullptr;
        returned = true;
    });
    processEventsUntil(returned);
    worker.join();
    EXPECT_EQ(stepThread, QCoreApplication::instance()->thread());
    EXPECT_TRUE(ranBeforeReturn);
}

TEST(UiThreadSteps, OnTheUiThreadTheStepRunsAtOnce) {
    shell::UiThreadSteps steps;
    bool ran = false;
    steps.run([&] { ran = true; });
    EXPECT_TRUE(ran);
}

// The window goes while a worker waits for its step: the worker returns, the step never runs.
TEST(UiThreadSteps, DetachingReleasesAWaitingWorkerWithoutRunningItsStep) {
    auto steps = std::make_unique<shell::UiThreadSteps>();
    std::atomic<bool> posted{false};
    std::atomic<bool> returned{false};
    bool ran = false;
    std::thread worker([&] {
        posted = true;
        steps->run([&] { ran = true; });
        returned = true;
    });
    while (!posted)
        std::this_thread::yield();
    // The step is posted or about to be; give it time to be queued without running events.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    steps->detach();
    worker.join();
    EXPECT_TRUE(returned);
    EXPECT_FALSE(ran);

    std::thread late([&] { steps->run([&] { ran = true; }); });
    late.join();
    EXPECT_FALSE(ran) << "a step after the window went is dropped at once";
    QCoreApplication::processEvents();
    EXPECT_FALSE(ran);
}

} // namespace
