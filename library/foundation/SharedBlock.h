#pragma once

#include "foundation/StandardAllocator.h"

#include <atomic>
#include <memory>

namespace ovl {

/// The reference-counted header of a string or an array, which owns the block of elements. Only the count may be
/// changed while it is shared.
template <typename T>
struct SharedBlock {
    std::atomic<int32> count = 1;
    T* begin = nullptr;
    T* end = nullptr;
    T* capacityEnd = nullptr;

    SharedBlock() = default;
    explicit SharedBlock(size_t capacity)
        : begin(std::allocator<T>().allocate(capacity)), end(begin), capacityEnd(begin + capacity)
    {
    }
    ~SharedBlock() { Deallocate(); }

    size_t Length() const { return size_t(end - begin); }
    size_t Capacity() const { return size_t(capacityEnd - begin); }

    bool IsUnique() const { return count.load(std::memory_order_acquire) <= 1; }
    void Attach() { count.fetch_add(1, std::memory_order_relaxed); }

    /// Gives up one reference; true if it was the last, and the caller must dispose of the header.
    [[nodiscard]] bool Detach() { return count.fetch_sub(1, std::memory_order_acq_rel) == 1; }

    /// Destroys the elements in index order and frees the block.
    void Deallocate() noexcept
    {
        std::destroy(begin, end);
        if (begin)
            std::allocator<T>().deallocate(begin, Capacity());
        begin = end = capacityEnd = nullptr;
    }
};

} // namespace ovl
