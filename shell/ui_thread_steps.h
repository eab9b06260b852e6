#pragma once

#include <QObject>
#include <functional>
#include <mutex>

namespace shell {

// Runs steps on the UI thread for worker threads, and waits until each has run. Once detached
// (the window it serves is going away), a step still waiting is dropped and its caller
// returns; later steps are dropped at once.
class UiThreadSteps {
public:
    // Created on the UI thread.
    UiThreadSteps();
    ~UiThreadSteps();
    UiThreadSteps(const UiThreadSteps&) = delete;
    UiThreadSteps& operator=(const UiThreadSteps&) = delete;

    // From any thread. On the UI thread the step runs at once.
    void run(const std::function<void()>& step);
    // UI thread only.
    void detach();

private:
    std::mutex m_mutex;
    QObject* m_receiver;
};

} // namespace shell
