#pragma once

#include <chrono>
#include <future>

namespace Tamvel::Utils::TaskHelper {

/// Whether the task is over and raised no error. One that was cancelled, by dropping its promise, raised none.
template <class T>
bool IsSuccessful(const std::shared_future<T>& task) {
    if (task.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    try {
        task.get();
        return true;
    } catch (const std::future_error& error) {
        return error.code() == std::future_errc::broken_promise;
    } catch (...) {
        return false;
    }
}

}  // namespace Tamvel::Utils::TaskHelper
