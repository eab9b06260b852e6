#include "shell/ui_thread_steps.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <future>

namespace shell {

namespace {

// One step posted to the UI thread. Whether it runs or is dropped with its receiver, its caller
// is released when the event goes.
class StepEvent : public QEvent {
public:
    static QEvent::Type stepType() {
        static const int type = QEvent::registerEventType();
        return static_cast<QEvent::Type>(type);
    }

    StepEvent(const std::function<void()>& step, std::promise<void>& done)
        : QEvent(stepType()), m_step(step), m_done(done) {}
    ~StepEvent() override { m_done.set_value(); }

    void run() const { m_step(); }

private:
    const std::function<void()>& m_step;
    std::promise<void>& m_done;
};

class StepReceiver : public QObject {
public:
    bool event(QEvent* event) override {
        if (event->type() != StepEvent::stepType())
            return QObject::event(event);
        static_cast<StepEvent*>(event)->run();
        return true;
    }
};

} // namespace

UiThreadSteps::UiThreadSteps() : m_receiver(new StepReceiver) {}

UiThreadSteps::~UiThreadSteps() { detach(); }

void UiThreadSteps::run(const std::function<void()>& step) {
    std::promise<void> done;
    std::future<void> ran = done.get_future();
    bool onUiThread = false;
    {
        std::lock_guard lock(m_mutex);
        if (m_receiver == nullptr)
            return;
        onUiThread = QThread::currentThread() == m_receiver->thread();
        if (!onUiThread)
            QCoreApplication::postEvent(m_receiver, new StepEvent(step, done));
    }
    if (onUiThread)
        step();
    else
        ran.wait();
}

void UiThreadSteps::detach() {
    QObject* receiver = nullptr;
    {
        std::lock_guard lock(m_mutex);
        receiver = m_receiver;
        m_receiver = nullptr;
    }
    // Deleting the receiver drops the steps posted to it, which releases their callers.
    delete receiver;
}

} // namespace shell
