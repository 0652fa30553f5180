#include "platform/threads.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSocketNotifier>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <sys/eventfd.h>

namespace platform {

namespace {

std::atomic<int> running{0};

// Work handed from workers to the user-interface thread. It passes through this queue and its
// std::mutex, not through the posted event, so every hand-off is a visible happens-before edge
// (also to ThreadSanitizer, which cannot see inside Qt's own locks).
struct Task {
    const std::function<void()>* fn = nullptr;
    bool done = false;
};

std::mutex queueMutex;
std::condition_variable queueDone;
std::deque<Task*> queue;

void drain()
{
    for (;;) {
        Task* task = nullptr;
        {
            std::lock_guard<std::mutex> lock(queueMutex);
            if (queue.empty())
                return;
            task = queue.front();
            queue.pop_front();
        }
        (*task->fn)();
        {
            std::lock_guard<std::mutex> lock(queueMutex);
            task->done = true;
        }
        queueDone.notify_all();
    }
}

// Wakes the user-interface thread through an eventfd that its socket notifier watches. No object
// crosses threads: a write and a read on one descriptor order the two threads, visibly also to
// ThreadSanitizer, which cannot see inside Qt's own event queue locks.
void abandon();

struct Wakeup {
    int fd = -1;
    QSocketNotifier* notifier = nullptr; // user-interface thread only
    std::atomic<bool> live{false};       // read by workers
};

Wakeup& wakeup()
{
    static Wakeup w;
    return w;
}

// Made on the user-interface thread, before the first worker starts.
void ensureWakeup()
{
    Wakeup& w = wakeup();
    if (w.notifier)
        return;
    w.fd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (w.fd < 0)
        return;
    w.notifier = new QSocketNotifier(w.fd, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(w.notifier, &QSocketNotifier::activated, [] {
        eventfd_t value = 0;
        ::eventfd_read(wakeup().fd, &value);
        drain();
    });
    w.live = true;
    QObject::connect(QCoreApplication::instance(), &QObject::destroyed, [] {
        wakeup().live = false;
        wakeup().notifier = nullptr;
        abandon();
    });
}

// When the application goes away with work still queued, the waiting workers are let go.
void abandon()
{
    std::lock_guard<std::mutex> lock(queueMutex);
    for (Task* t : queue)
        t->done = true;
    queue.clear();
    queueDone.notify_all();
}

} // namespace

void startThread(std::function<void()> routine)
{
    if (isUiThread())
        ensureWakeup();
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
    QCoreApplication* current = QCoreApplication::instance();
    if (!current)
        return;
    if (QThread::currentThread() == current->thread()) {
        fn();
        return;
    }
    if (!wakeup().live)
        return; // no user-interface thread is listening (it is gone, or never started a worker)
    Task task{&fn, false};
    {
        std::lock_guard<std::mutex> lock(queueMutex);
        queue.push_back(&task);
    }
    ::eventfd_write(wakeup().fd, 1);
    std::unique_lock<std::mutex> lock(queueMutex);
    queueDone.wait(lock, [&task] { return task.done; });
}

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
