#pragma once

#include <atomic>
#include <utility>

namespace ovl {

/// One of the joint owners of a `Data` block, whose atomic `refCount` starts at 1. The last owner deletes the block.
/// Null only after it has been moved from.
template <typename Data>
class SharedHandle {
public:
    explicit SharedHandle(Data* fresh) noexcept : m_data(fresh) {}
    SharedHandle(SharedHandle&& x) noexcept : m_data(std::exchange(x.m_data, nullptr)) {}

    SharedHandle(const SharedHandle& x) noexcept : m_data(x.m_data)
    {
        if (m_data)
            ++m_data->refCount;
    }

    ~SharedHandle()
    {
        if (m_data)
            Release(m_data);
    }

    SharedHandle& operator=(SharedHandle x) noexcept
    {
        std::swap(m_data, x.m_data);
        return *this;
    }

    Data* operator->() const { return m_data; }
    bool IsShared() const { return m_data->refCount.load(std::memory_order_acquire) > 1; }

    friend bool operator==(const SharedHandle&, const SharedHandle&) = default;

private:
    // Out of line, it keeps callers small, and GCC from taking the second of two releases for a use after free.
    [[gnu::noinline]] static void Release(Data* data) noexcept
    {
        if (--data->refCount == 0)
            delete data;
    }

    Data* m_data;
};

} // namespace ovl
