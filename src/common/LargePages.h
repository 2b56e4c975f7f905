#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace zev {

/// Room made for millions of values is touched page by page as they
/// arrive; on Linux the system is asked to back it with large pages, which
/// a machine that allows it on request then faults in 512 times less often.
/// Only advice: nothing changes where it is not taken.
inline void adviseLargePages(const void *data, std::size_t bytes)
{
#ifdef __linux__
    constexpr std::uintptr_t kLarge = 2 * 1024 * 1024;
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + kLarge - 1) & ~(kLarge - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(kLarge - 1);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
#endif
}

/// A vector of `count` copies of `value`, its room advised as above before
/// it is first touched.
template <typename T>
void assignLarge(std::vector<T> &values, std::size_t count, const T &value)
{
    values.clear();
    values.reserve(count);
    adviseLargePages(values.data(), count * sizeof(T));
    values.assign(count, value);
}

} // namespace zev
