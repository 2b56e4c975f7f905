#pragma once

#include "RunAside.h"

#include <algorithm>
#include <cstddef>
#include <future>
#include <vector>

namespace zev {

/// Sorts a large vector in two halves, one on each core, and hands its
/// elements to `visit` in the order of the whole, walking the two halves
/// together (no merged copy is made). `before` must be a total order, so
/// the order visited is the one a single sort gives. Below `splitAt`
/// elements it is one sort on this thread.
template <typename T, typename Before, typename Visit>
void sortOnTwoCores(std::vector<T> &values, Before before, Visit visit, std::size_t splitAt = 64 * 1024)
{
    const std::size_t n = values.size();
    const std::size_t half = n >= splitAt ? n / 2 : n;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(half);
    std::future<void> second;
    if (half < n)
        second = runAside([&] { std::sort(middle, values.end(), before); });
    std::sort(values.begin(), middle, before);
    if (half < n)
        second.get();
    std::size_t first = 0;
    std::size_t other = half;
    for (std::size_t k = 0; k < n; ++k) {
        const bool fromFirst = other == n || (first < half && before(values[first], values[other]));
        visit(values[fromFirst ? first++ : other++]);
    }
}

} // namespace zev
