#include "platform/threads.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaObject>
#include <QPointer>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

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

// Receives the wake-up events on the user-interface thread. The event is made and read only inside
// Qt; our code never touches it, so nothing but the queue above carries data across threads.
class Dispatcher : public QObject {
public:
    bool event(QEvent* e) override
    {
        const bool handled = QObject::event(e);
        // Moving the object sends it an event on the worker that made it: only drain at home.
        if (isUiThread())
            drain();
        return handled;
    }
};

Dispatcher* dispatcher(QCoreApplication* app)
{
    static Dispatcher* d = [app] {
        auto* made = new Dispatcher;
        made->moveToThread(app->thread());
        return made;
    }();
    return d;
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
    static std::once_flag hooked;
    QCoreApplication* current = QCoreApplication::instance();
    if (!current)
        return;
    if (QThread::currentThread() == current->thread()) {
        fn();
        return;
    }
    std::call_once(hooked, [current] {
        QObject::connect(current, &QObject::destroyed, [] { abandon(); });
    });
    Task task{&fn, false};
    {
        std::lock_guard<std::mutex> lock(queueMutex);
        queue.push_back(&task);
    }
    QCoreApplication::postEvent(dispatcher(current), new QEvent(QEvent::User));
    std::unique_lock<std::mutex> lock(queueMutex);
    queueDone.wait(lock, [&task] { return task.done; });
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
