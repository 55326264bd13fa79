#pragma once

#include "foundation/Types.h"

#include <bit>
#include <new>

namespace ovl {

/// The policy that sizes the blocks of strings and arrays. Blocks of more than 40 bytes fill a power of two together
/// with the heap's own bookkeeping, so a container that grows by one element at a time doubles its capacity.
struct StandardAllocator {
    /// The largest request in bytes; no heap can serve more, and no size computed from it wraps.
    static constexpr size_t maxRequest = size_t(1) << 62;

    /// When off, blocks of 64 KiB and more grow by pages instead of doubling.
    bool fastGrowth = true;

    /// The bytes to allocate for a request of `n` bytes, at most `maxRequest`.
    constexpr size_t BlockSize(size_t n) const
    {
        constexpr size_t overhead = 24, page = 4096;
        if (n == 0 || n == 40)
            return n;
        if (n < 40)
            return n / 8 * 8 + 8;
        const size_t total = n + overhead;
        return (fastGrowth || total < 65536 ? std::bit_ceil(total) : total / page * page + page) - overhead;
    }

    /// The number of elements that the block for `n` of them holds. Raises `std::bad_alloc` if there can be none.
    template <typename T>
    constexpr size_t Capacity(size_t n) const
    {
        if (n > maxRequest / sizeof(T))
            throw std::bad_alloc();
        return BlockSize(n * sizeof(T)) / sizeof(T);
    }
};

} // namespace ovl
