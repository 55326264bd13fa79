#pragma once

#include "foundation/SharedHandle.h"
#include "foundation/StandardAllocator.h"

#include <memory>

namespace ovl {

/// The header of a string or an array, which owns the block of elements. It must not be changed while it is shared.
template <typename T>
struct SharedBlock : ReferenceCounted {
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
