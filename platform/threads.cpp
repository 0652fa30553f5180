#include "platform/threads.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaObject>
#include <QThread>

#include <atomic>
#include <thread>

namespace platform {

namespace {
std::atomic<int> running{0};
}

void startThread(std::function<void()> routine)
{
    running.fetch_add(1);
    std::thread([routine = std::move(routine)] {
        routine();
        running.fetch_sub(1);
    }).detach();
}

bool isUiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

void onUi(const std::function<void()>& fn)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    if (QThread::currentThread() == app->thread()) {
        fn();
        return;
    }
    QMetaObject::invokeMethod(app, [&fn] { fn(); }, Qt::BlockingQueuedConnection);
}

int runningThreads() { return running.load(); }

bool waitThreadsIdle(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (running.load() > 0) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    QCoreApplication::processEvents();
    return true;
}

} // namespace platform
