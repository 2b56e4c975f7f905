#pragma once

#include <future>
#include <system_error>
#include <utility>

namespace zev {

/// Runs `work` on a thread of its own, for the other core while this thread
/// does its half; where the system gives no thread, it runs on this one
/// when its result is asked for. Either way the result is the same.
template <typename Work>
auto runAside(Work work) -> std::future<decltype(work())>
{
    try {
        return std::async(std::launch::async, work);
    } catch (const std::system_error &) {
        return std::async(std::launch::deferred, std::move(work));
    }
}

} // namespace zev
