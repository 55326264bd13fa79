#pragma once

#include <atomic>
#include <utility>

namespace ovl {

/// The base of a block that `SharedHandle`s own jointly.
struct ReferenceCounted {
    mutable std::atomic<int> refCount = 1;
};

/// One of the joint owners of a `ReferenceCounted` block, which the last of them deletes. Unlike `std::shared_ptr` it
/// is one pointer wide, and its `IsUnique` is safe to write by. Null by default and after it has been moved from.
template <typename Data>
class SharedHandle {
public:
    constexpr SharedHandle() = default;

    /// Becomes the first owner of a block made with `new`.
    explicit SharedHandle(Data* fresh) noexcept : m_data(fresh) {}

    SharedHandle(SharedHandle&& x) noexcept : m_data(std::exchange(x.m_data, nullptr)) {}

    SharedHandle(const SharedHandle& x) noexcept : m_data(x.m_data)
    {
        if (m_data)
            m_data->refCount.fetch_add(1, std::memory_order_relaxed);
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

    explicit operator bool() const { return m_data != nullptr; }
    Data& operator*() const { return *m_data; }
    Data* operator->() const { return m_data; }

    /// Whether there is no other owner. Former owners in other threads have then finished with the block.
    bool IsUnique() const { return !m_data || m_data->refCount.load(std::memory_order_acquire) == 1; }

    friend bool operator==(const SharedHandle&, const SharedHandle&) = default;

private:
    // Out of line, it keeps callers small, and GCC from taking the second of two releases for a use after free.
    [[gnu::noinline]] static void Release(Data* data) noexcept
    {
        if (data->refCount.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete data;
    }

    Data* m_data = nullptr;
};

} // namespace ovl
