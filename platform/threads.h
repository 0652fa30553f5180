#pragma once
// Worker threads and the one way a worker touches a control.
#include <functional>
#include <optional>
#include <type_traits>

namespace platform {

// Runs a routine once on a thread of its own; nobody keeps or waits for the thread.
void startThread(std::function<void()> routine);

bool isUiThread();

// Runs fn on the user-interface thread. From a worker it waits until fn has run, the way a window
// message sent from another thread waits; on the user-interface thread it runs fn at once.
// When the application is already gone, fn does not run.
void onUi(const std::function<void()>& fn);

// onUi that hands back fn's result (a default value when fn could not run).
template <class F>
auto onUiValue(F&& fn) -> std::invoke_result_t<F>
{
    using R = std::invoke_result_t<F>;
    std::optional<R> result;
    onUi([&] { result.emplace(fn()); });
    return result ? *result : R{};
}

// For tests and shutdown: handles events until no started thread runs, or the time is up.
bool waitThreadsIdle(int timeoutMs = 5000);

} // namespace platform
