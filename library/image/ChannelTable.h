#pragma once

#include "foundation/Types.h"

#include <algorithm>
#include <memory>
#include <new>
#include <utility>

namespace ovl {

/// Where pixel memory comes from: the host's heap, or that of the process. A block must go back to where it came from.
struct PixelHeap {
    bool isHost = false;

    /// Not cleared, and aligned to 16 bytes in the process; null for 0 bytes. Throws `std::bad_alloc`.
    void* Allocate(size_t bytes) const;

    template <typename T>
    T* AllocateArray(size_t count) const
    {
        if (count > PTRDIFF_MAX / sizeof(T))
            throw std::bad_alloc();
        return static_cast<T*>(Allocate(count * sizeof(T)));
    }

    /// Null is ignored. Throws `APIFunctionError` when the host refuses.
    void Deallocate(void* block) const;

    /// The same for destructors and smart pointers: false instead of the exception.
    bool operator()(void* block) const noexcept;

    [[noreturn]] static void ThrowRefusedDeallocation();
};

/// The samples of one channel, outside any image.
template <typename T>
using ChannelBuffer = std::unique_ptr<T[], PixelHeap>;

/// Owns a table of channels while no image does: see `NewChannels`, `TakeChannels` and `ImportData` of `GenericImage`.
template <typename T>
class ChannelTable {
public:
    /// `channels` arrays of `samples` samples, not cleared. With 0 samples the entries are null.
    ChannelTable(PixelHeap heap, int channels, size_t samples)
        : ChannelTable(heap, heap.AllocateArray<T*>(channels), channels)
    {
        std::fill_n(m_table, channels, nullptr);
        for (int c = 0; c < channels; ++c)
            m_table[c] = heap.AllocateArray<T>(samples);
    }

    /// Takes over a table, which may be null, and its arrays.
    ChannelTable(PixelHeap heap, T** table, int channels) : m_heap(heap), m_table(table), m_length(table ? channels : 0)
    {
    }

    ChannelTable(ChannelTable&& other) noexcept : m_heap(other.m_heap), m_length(other.m_length)
    {
        m_table = other.Release();
    }

    ~ChannelTable() { FreeAll(); }

    int Length() const { return m_length; }
    T* operator[](int channel) const { return m_table[channel]; }
    T** Get() const { return m_table; }

    /// An array, not cleared, that can replace a channel of this table.
    ChannelBuffer<T> NewChannel(size_t samples) const { return {m_heap.AllocateArray<T>(samples), m_heap}; }

    /// Puts `buffer` in the place of a channel and frees that.
    void Replace(int channel, ChannelBuffer<T> buffer)
    {
        m_heap.Deallocate(std::exchange(m_table[channel], buffer.release()));
    }

    /// Gives up the table and its arrays without freeing them.
    T** Release()
    {
        m_length = 0;
        return std::exchange(m_table, nullptr);
    }

    /// Frees everything now. Unlike the destructor it reports, at the end, a block that the host would not take back.
    void Free()
    {
        if (!FreeAll())
            PixelHeap::ThrowRefusedDeallocation();
    }

private:
    bool FreeAll() noexcept
    {
        bool accepted = true;
        for (int c = 0; c < m_length; ++c)
            accepted &= m_heap(m_table[c]);
        return m_heap(Release()) && accepted;
    }

    PixelHeap m_heap;
    T** m_table;
    int m_length;
};

} // namespace ovl
