#pragma once

#include <utility>

namespace ovl {

/// Rearranges [begin, end) so that its `k`-th smallest element, counted from 0, stands at `begin + k`, and returns that
/// place, or `end` when there is no such element. Unlike `std::nth_element`, it is defined for ranges with NaNs.
/// The last argument only names the element type.
template <typename Iterator, typename T>
Iterator __ovl_quick_select__(Iterator begin, Iterator end, long k, T*)
{
    if (k < 0 || k >= end - begin)
        return end;

    const auto order = [](T& a, T& b) {
        if (a > b)
            std::swap(a, b);
    };
    const Iterator wanted = begin + k;
    Iterator left = begin, right = end - 1;
    while (right - left > 1) {
        // The median of three is the pivot; the other two stop the scans.
        std::swap(left[(right - left) / 2], left[1]);
        order(*left, *right);
        order(left[1], *right);
        order(*left, left[1]);
        const T pivot = left[1];
        Iterator up = left + 1, down = right;
        for (;;) {
            while (*++up < pivot) {
            }
            while (*--down > pivot) {
            }
            if (down < up)
                break;
            std::swap(*up, *down);
        }
        std::swap(left[1], *down);
        if (down >= wanted)
            right = down - 1;
        if (down <= wanted)
            left = up;
    }
    if (right - left == 1)
        order(*left, *right);
    return wanted;
}

} // namespace ovl
